#include "desktop/DiskFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "data/SaveImage.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// No file that the game keeps in its data directory is larger than its progress: the records are two lines.
constexpr std::uintmax_t kLargestDataFile = kSaveSize;

constexpr int kDraftFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
// What the umask leaves of it, as for any file that a program makes.
constexpr mode_t kNewFileMode = 0666;

std::optional<engine::Bytes> ReadWhole(const fs::path& path,
                                       std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max()) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    // A file larger than it could ever be is damaged. It reads as an empty one, and nothing of it is read.
    if (size > largest) return engine::Bytes{};

    engine::Bytes bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteAll(int descriptor, engine::ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// The draft is always a new file, so that nothing that is already at its name, a link least of all, is
// written through. A plain file there is a draft that a killed game left, and makes way; anything else was
// not made by the game, and fails the save.
bool WriteDraft(const fs::path& draft, engine::ByteView bytes) {
    int descriptor = open(draft.c_str(), kDraftFlags, kNewFileMode);
    struct stat found {};
    if (descriptor < 0 && errno == EEXIST && lstat(draft.c_str(), &found) == 0 && S_ISREG(found.st_mode) &&
        unlink(draft.c_str()) == 0) {
        descriptor = open(draft.c_str(), kDraftFlags, kNewFileMode);
    }
    if (descriptor < 0) return false;
    const bool written = WriteAll(descriptor, bytes);
    return close(descriptor) == 0 && written;
}

bool Move(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

// A link stays a link: what is saved replaces the file that it names. One that names nothing is replaced.
fs::path Target(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(path, error)) return path;
    fs::path target = fs::canonical(path, error);
    return error ? path : target;
}

void Flush(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

DiskFiles::DiskFiles(fs::path packageDirectory, fs::path dataDirectory)
    : package(std::move(packageDirectory)), data(std::move(dataDirectory)) {}

std::optional<engine::Bytes> DiskFiles::ReadPackaged(std::string_view path) {
    return ReadWhole(package / path);
}

bool DiskFiles::Exists(std::string_view name) {
    // What cannot even be looked at counts as there, so that nobody writes over it.
    std::error_code error;
    return fs::symlink_status(data / name, error).type() != fs::file_type::not_found;
}

std::optional<engine::Bytes> DiskFiles::Read(std::string_view name) {
    return ReadWhole(data / name, kLargestDataFile);
}

bool DiskFiles::Write(std::string_view name, engine::ByteView bytes) {
    const fs::path target = Target(data / name);
    fs::path draft = target;
    draft += ".tmp";
    std::error_code error;
    // The game saves at every kill, so the folders are only looked after when the write fails.
    const auto replace = [&] { return WriteDraft(draft, bytes) && Move(draft, target); };
    if (replace() || (fs::create_directories(target.parent_path(), error) && replace())) return true;

    fs::remove(draft, error);
    if (!writeHasFailed) failedWrite = FullPath(name);
    writeHasFailed = true;
    return false;
}

void DiskFiles::Sync(std::string_view name) {
    // The file's new name is part of its directory, so that must reach the disk too.
    const fs::path target = Target(data / name);
    Flush(target);
    Flush(target.parent_path());
}

bool DiskFiles::Rename(std::string_view from, std::string_view to) {
    return Move(data / from, data / to);
}

std::string DiskFiles::FullPath(std::string_view name) const {
    return data / name;
}

std::optional<std::string> DiskFiles::TakeFirstFailedWrite() {
    return std::exchange(failedWrite, std::nullopt);
}

DirectoryLock::DirectoryLock(const fs::path& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    if (!error) {
        descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) error.assign(errno, std::generic_category());
    }
    if (error) throw std::system_error(error, "cannot keep the progress in " + directory.string());

    // A file system without locks is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error("another game is already running on " + directory.string());
    }
}

DirectoryLock::~DirectoryLock() {
    close(descriptor);
}

}  // namespace desktop
