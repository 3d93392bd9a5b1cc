#include "desktop/DiskFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "data/SaveImage.h"
#include "host/Unicode.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// No file that the game keeps in its data directory is larger than its progress: the records are two lines.
constexpr std::uintmax_t kLargestDataFile = kSaveSize;

constexpr int kDraftFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
// What the umask leaves of it, as for any file that a program makes.
constexpr mode_t kNewFileMode = 0666;
// A draft takes these of the file that it replaces, so that a progress that its player keeps to themselves
// stays so.
constexpr mode_t kPermissionBits = 0777;
// Nobody else on the machine reads a player's progress, as the rule for the data home has it.
constexpr mode_t kFolderMode = 0700;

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
// not made by the game, and fails the save. It takes the mode of the file that it replaces, if any, and is
// flushed through its own descriptor when it must survive a power cut.
bool WriteDraft(const fs::path& draft, engine::ByteView bytes, const struct stat* replaced, bool flush) {
    int descriptor = open(draft.c_str(), kDraftFlags, kNewFileMode);
    struct stat found {};
    if (descriptor < 0 && errno == EEXIST && lstat(draft.c_str(), &found) == 0 && S_ISREG(found.st_mode) &&
        unlink(draft.c_str()) == 0) {
        descriptor = open(draft.c_str(), kDraftFlags, kNewFileMode);
    }
    if (descriptor < 0) return false;
    const bool written =
        WriteAll(descriptor, bytes) &&
        (replaced == nullptr || fchmod(descriptor, replaced->st_mode & kPermissionBits) == 0) &&
        (!flush || fsync(descriptor) == 0);
    // Closing is where some file systems tell that the bytes did not arrive.
    return close(descriptor) == 0 && written;
}

// The length of the character of more than one byte that the text begins with, as long as it is a character
// that shows: 0 for anything else, such as a byte of no character or a control character of the second range.
std::size_t Utf8Length(std::string_view text) {
    constexpr char32_t kLastControl = 0x9F;
    constexpr std::string_view kEncodedReplacement = "\xEF\xBF\xBD";
    const auto length = static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(text.front())));
    if (length < 2 || length > 4 || text.size() < length) return 0;
    // The decoder makes one replacement character of a malformed sequence, and more of a short one.
    const std::u32string character = DecodeUtf8(text.substr(0, length));
    const bool whole = character.size() == 1 &&
                       (character.front() != kReplacementCharacter || text.starts_with(kEncodedReplacement));
    return whole && character.front() > kLastControl ? length : 0;
}

bool Move(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

bool IsFolder(const fs::path& path) {
    struct stat found {};
    return stat(path.c_str(), &found) == 0 && S_ISDIR(found.st_mode);
}

// Makes the folder and those above it that are missing. True when it is there.
bool MakeFolders(const fs::path& folder) {
    if (mkdir(folder.c_str(), kFolderMode) == 0) return true;
    if (errno != ENOENT) return IsFolder(folder);
    const fs::path parent = folder.parent_path();
    if (parent.empty() || parent == folder || !MakeFolders(parent)) return false;
    return mkdir(folder.c_str(), kFolderMode) == 0 || IsFolder(folder);
}

// Opens the folder and locks it; -1 when it cannot be opened, and `taken` false when another game holds it.
int LockFolder(const fs::path& folder, bool& taken) {
    taken = true;
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A file system without locks is no reason not to play.
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        taken = false;
        close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

std::string ShownPath(const fs::path& path) {
    // The escapes of C, so that a name with a line break in it reads as one line, and any name as itself.
    constexpr std::string_view kNamed = "\n\t\r\\";
    constexpr std::string_view kLetters = "ntr\\";
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::error_code error;
    const std::string whole = fs::absolute(path, error).native();
    std::string_view rest = error ? path.native() : whole;
    std::string shown;
    while (!rest.empty()) {
        if (const std::size_t length = Utf8Length(rest); length > 0) {
            shown += rest.substr(0, length);
            rest.remove_prefix(length);
            continue;
        }
        const auto byte = static_cast<unsigned char>(rest.front());
        rest.remove_prefix(1);
        if (const std::size_t named = kNamed.find(static_cast<char>(byte)); named != std::string_view::npos) {
            shown += {'\\', kLetters[named]};
        } else if (byte < 0x20 || byte >= 0x7F) {
            shown += {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
        } else {
            shown += static_cast<char>(byte);
        }
    }
    return shown;
}

DiskFiles::DiskFiles(fs::path packageDirectory, fs::path dataDirectory, DirectoryLock* dataLock)
    : package(std::move(packageDirectory)), data(std::move(dataDirectory)), lock(dataLock) {}

std::optional<engine::Bytes> DiskFiles::ReadPackaged(std::string_view path) {
    return ReadWhole(package / path);
}

engine::Presence DiskFiles::LookUp(std::string_view name) {
    struct stat found {};
    if (lstat(Place(name).c_str(), &found) == 0) return engine::Presence::Present;
    // Only the system's own "not found" says that nothing is there.
    return errno == ENOENT ? engine::Presence::Absent : engine::Presence::Unknown;
}

std::optional<engine::Bytes> DiskFiles::Read(std::string_view name) {
    return ReadWhole(Place(name), kLargestDataFile);
}

bool DiskFiles::Write(std::string_view name, engine::ByteView bytes) {
    const fs::path place = Place(name);
    const std::optional<fs::path> target =
        lock == nullptr || lock->Holds() ? SavedPlace(place) : std::nullopt;
    if (target && Replace(*target, bytes, false)) {
        if (linkSetAside == place) linkSetAside.reset();
        const auto [last, added] = unflushed.try_emplace(std::string(name));
        last->second.assign(bytes.begin(), bytes.end());
        return true;
    }
    // The cloud's popup says when an upload fails, and the records say it on stderr.
    if (name == kProgressFile && !std::exchange(writeHasFailed, true)) failedWrite = FullPath(name);
    return false;
}

void DiskFiles::Sync(std::string_view name) {
    const auto last = unflushed.find(name);
    if (last == unflushed.end()) return;
    const engine::Bytes bytes = std::move(last->second);
    unflushed.erase(last);
    // The game saves at every kill, far too often to wait for the disk each time, so the last save is made
    // once more, flushed before its rename. Nothing is opened by name but the new draft, and a folder:
    // whatever another program may have put at the file's name is never opened, so it cannot hold the game
    // up.
    const std::optional<fs::path> target =
        lock == nullptr || lock->Holds() ? SavedPlace(Place(name)) : std::nullopt;
    if (!target || !Replace(*target, bytes, true)) return;
    // The file's new name is part of its folder, so that must reach the disk too.
    const int folder = open(target->parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

bool DiskFiles::Rename(std::string_view from, std::string_view to) {
    // A linked file is set aside beside the file that it names, and the link stays for the one saved in its
    // place.
    const fs::path link = Place(from);
    const std::optional<fs::path> target = LinkTarget(link);
    const fs::path source = target.value_or(link);
    const fs::path destination = Place(to);
    if (!Move(source, destination)) return false;
    if (target) {
        linkSetAside = link;
        targetSetAside = *target;
    }
    if (from == kProgressFile) setAside = ShownPath(destination);
    return true;
}

std::string DiskFiles::FullPath(std::string_view name) const {
    return ShownPath(Place(name));
}

std::optional<std::string> DiskFiles::TakeFirstFailedWrite() {
    return std::exchange(failedWrite, std::nullopt);
}

std::optional<std::string> DiskFiles::TakeSetAsideProgress() {
    return std::exchange(setAside, std::nullopt);
}

// The file that a link names, as long as it is there, or as it was when it was set aside. Nothing for what is
// no link, or names nothing.
std::optional<fs::path> DiskFiles::LinkTarget(const fs::path& link) const {
    std::error_code error;
    if (!fs::is_symlink(link, error)) return std::nullopt;
    fs::path target = fs::canonical(link, error);
    if (!error) return target;
    return link == linkSetAside ? std::optional(targetSetAside) : std::nullopt;
}

// Where a name lies, for every look, read, write and rename alike. A name made from the progress's own, such
// as a copy set aside, lies beside the file that a linked progress names. Every other name lies in the data
// directory, whatever links stand at the names that it starts with.
fs::path DiskFiles::Place(std::string_view name) const {
    const std::string_view made = name.starts_with(kProgressFile) ? name.substr(kProgressFile.size()) : "";
    if (made.starts_with('.')) {
        if (std::optional<fs::path> target = LinkTarget(data / kProgressFile)) return *target += made;
    }
    return data / name;
}

// Where a save of what lies at the place goes: the file itself, or the one that a link names. Nothing when
// what would be replaced is no regular file, such as a device node, or a link names nothing.
std::optional<fs::path> DiskFiles::SavedPlace(const fs::path& path) const {
    struct stat found {};
    if (lstat(path.c_str(), &found) != 0 || S_ISREG(found.st_mode)) return path;
    const std::optional<fs::path> target = LinkTarget(path);
    if (!target) return std::nullopt;
    // One set aside is made again; one that is there must be a regular file.
    return stat(target->c_str(), &found) != 0
               ? (errno == ENOENT && path == linkSetAside ? target : std::nullopt)
           : S_ISREG(found.st_mode) ? target
                                    : std::nullopt;
}

bool DiskFiles::Replace(const fs::path& target, engine::ByteView bytes, bool flush) {
    fs::path draft = target;
    draft += ".tmp";
    struct stat found {};
    const struct stat* replaced = stat(target.c_str(), &found) == 0 ? &found : nullptr;
    // The game saves at every kill, so the folders are only looked after when the write fails.
    const auto replace = [&] { return WriteDraft(draft, bytes, replaced, flush) && Move(draft, target); };
    if (replace() || (MakeFolders(target.parent_path()) && replace())) return true;
    std::error_code error;
    fs::remove(draft, error);
    return false;
}

DirectoryLock::DirectoryLock(const fs::path& directory) : folder(directory) {
    bool taken = true;
    if (MakeFolders(folder)) descriptor = LockFolder(folder, taken);
    if (!taken) throw std::runtime_error("another game is already running on " + ShownPath(folder));
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(),
                                "cannot keep the progress in " + ShownPath(folder));
    }
}

DirectoryLock::~DirectoryLock() {
    close(descriptor);
}

bool DirectoryLock::Holds() {
    struct stat locked {};
    struct stat there {};
    if (fstat(descriptor, &locked) == 0 && stat(folder.c_str(), &there) == 0 &&
        locked.st_dev == there.st_dev && locked.st_ino == there.st_ino) {
        return true;
    }
    bool taken = true;
    const int again = MakeFolders(folder) ? LockFolder(folder, taken) : -1;
    if (again < 0) return false;
    close(descriptor);
    descriptor = again;
    return true;
}

}  // namespace desktop
