#include "desktop/DiskFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "data/SaveImage.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// No file that the game keeps in its data directory is larger than its progress: the records are two lines.
constexpr std::uintmax_t kLargestDataFile = kSaveSize;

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

bool WriteWhole(const fs::path& path, engine::ByteView bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    file.close();
    return file.good();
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
    const std::string draft = std::string(name) + ".tmp";
    std::error_code error;
    // The game saves at every kill, so the folders are only looked after when the write fails.
    const auto replace = [&] { return WriteWhole(data / draft, bytes) && Rename(draft, name); };
    if (replace() || (fs::create_directories((data / name).parent_path(), error) && replace())) return true;

    fs::remove(data / draft, error);
    return false;
}

void DiskFiles::Sync(std::string_view name) {
    // The file's new name is part of its directory, so that must reach the disk too.
    Flush(data / name);
    Flush((data / name).parent_path());
}

bool DiskFiles::Rename(std::string_view from, std::string_view to) {
    std::error_code error;
    fs::rename(data / from, data / to, error);
    return !error;
}

std::string DiskFiles::FullPath(std::string_view name) const {
    return data / name;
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
