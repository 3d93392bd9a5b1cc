#pragma once

#include <filesystem>

#include "engine/Platform.h"

namespace desktop {

// The package and the progress, as two directories. A writable file's folders are made when it is written.
// One that is a link is saved where the link points, so that it stays a link; one that is larger than any
// that the game keeps is damaged, and reads as an empty one.
class DiskFiles : public engine::Files {
public:
    DiskFiles(std::filesystem::path packageDirectory, std::filesystem::path dataDirectory);

    std::optional<engine::Bytes> ReadPackaged(std::string_view path) override;

    bool Exists(std::string_view name) override;
    std::optional<engine::Bytes> Read(std::string_view name) override;
    bool Write(std::string_view name, engine::ByteView bytes) override;
    void Sync(std::string_view name) override;
    bool Rename(std::string_view from, std::string_view to) override;
    std::string FullPath(std::string_view name) const override;

    // Where the first write that failed since the game started was to go, the one time that it is asked for.
    std::optional<std::string> TakeFirstFailedWrite();

private:
    std::filesystem::path package;
    std::filesystem::path data;
    bool writeHasFailed = false;
    std::optional<std::string> failedWrite;
};

// Keeps a second game out of a data directory, where the two would overwrite each other's progress. The
// system lets go of the lock however the process ends.
class DirectoryLock {
public:
    // Makes the directory if need be. Throws when it cannot be used or another game holds it.
    explicit DirectoryLock(const std::filesystem::path& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace desktop
