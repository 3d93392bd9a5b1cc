#pragma once

#include <filesystem>
#include <map>

#include "engine/Platform.h"

namespace desktop {

// The one data file whose loss the window tells of: the others are told of where they are used.
inline constexpr std::string_view kProgressFile = "vrdata.qvd";

class DirectoryLock;

// How a path is named to the player, on a card or on stderr: in full, with whatever would not show as itself,
// such as a line break or a byte of no character, written out as an escape.
std::string ShownPath(const std::filesystem::path& path);

// The package and the progress, as two directories. A writable file's folders are made when it is written.
// One that is a link is saved where the link points, so that it stays a link, and its draft lies beside the
// file that it names; so do the copies of a linked progress that are set aside. Only a regular file is ever
// replaced: a link to anything else, or to nothing, fails the save. One that is larger than any that the game
// keeps is damaged, and reads as an empty one.
class DiskFiles : public engine::Files {
public:
    // With a lock, nothing is written while another game holds the data directory.
    DiskFiles(std::filesystem::path packageDirectory, std::filesystem::path dataDirectory,
              DirectoryLock* dataLock = nullptr);
    DiskFiles(const DiskFiles&) = delete;
    DiskFiles& operator=(const DiskFiles&) = delete;

    std::optional<engine::Bytes> ReadPackaged(std::string_view path) override;

    engine::Presence LookUp(std::string_view name) override;
    std::optional<engine::Bytes> Read(std::string_view name) override;
    bool Write(std::string_view name, engine::ByteView bytes) override;
    void Sync(std::string_view name) override;
    bool Rename(std::string_view from, std::string_view to) override;
    std::string FullPath(std::string_view name) const override;

    // Where the first write of the progress that failed since the game started was to go, the one time that
    // it is asked for.
    std::optional<std::string> TakeFirstFailedWrite();
    // Where the progress that could not be read was set aside, the one time that it is asked for.
    std::optional<std::string> TakeSetAsideProgress();

private:
    std::optional<std::filesystem::path> LinkTarget(const std::filesystem::path& link) const;
    std::filesystem::path Place(std::string_view name) const;
    std::optional<std::filesystem::path> SavedPlace(const std::filesystem::path& path) const;
    bool Replace(const std::filesystem::path& target, engine::ByteView bytes, bool flush);

    std::filesystem::path package;
    std::filesystem::path data;
    DirectoryLock* lock;
    bool writeHasFailed = false;
    std::optional<std::string> failedWrite;
    std::optional<std::string> setAside;
    // A linked file set aside leaves its link naming nothing, until the next save puts a file there again.
    std::optional<std::filesystem::path> linkSetAside;
    std::filesystem::path targetSetAside;
    // The last save of each file since it was flushed.
    std::map<std::string, engine::Bytes, std::less<>> unflushed;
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

    // True while the directory is the one that is locked. One that was removed, or put back by anybody, is
    // made and locked again if no other game holds it.
    bool Holds();

private:
    std::filesystem::path folder;
    int descriptor = -1;
};

}  // namespace desktop
