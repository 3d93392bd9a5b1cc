#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace headless {

// A package and a writable directory in memory.
class MemoryFiles : public engine::Files {
public:
    using Directory = std::map<std::string, engine::Bytes, std::less<>>;

    void AddPackaged(std::string_view path, std::string_view content);

    std::optional<engine::Bytes> ReadPackaged(std::string_view path) override;
    engine::Presence LookUp(std::string_view name) override {
        return written.contains(name) ? engine::Presence::Present : engine::Presence::Absent;
    }
    std::optional<engine::Bytes> Read(std::string_view name) override;
    bool Write(std::string_view name, engine::ByteView bytes) override;
    void Sync(std::string_view name) override { synced.emplace_back(name); }
    bool Rename(std::string_view from, std::string_view to) override;
    std::string FullPath(std::string_view name) const override { return "memory/" + std::string(name); }

    Directory packaged;
    // When set, what `packaged` lacks is read from there.
    std::filesystem::path packageDir;
    std::set<std::string> packagedReads;  // All that was asked for, found or not.

    Directory written;
    // Hears of every write that succeeds, as it is made.
    std::function<void(std::string_view name, engine::ByteView bytes)> onWrite;
    std::vector<std::string> synced;
    int writeCount = 0;
    bool failReads = false;
    bool failWrites = false;
};

}  // namespace headless
