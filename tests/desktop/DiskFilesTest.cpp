/*
 * Checks how DiskFiles, DirectoryLock and ShownPath behave on a real disk, in a temporary folder.
 * A write makes a draft, named after the file with .tmp added, and puts it in the file's place, so
 * many of the tests upset one of those steps with a link, a fifo, a folder or a lost directory and
 * then look at what is left. They look with std::filesystem as well as through DiskFiles, so that
 * its mapping of names is checked from outside. A failed write or a set-aside copy is remembered
 * until it is taken, so the order of the calls matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "data/SaveImage.h"
#include "desktop/DiskFiles.h"
#include "desktop/GameServices.h"

// Every lock fails as it does on a file system that keeps none, while this is set.
bool noLocks = false;

extern "C" int __real_flock(int descriptor, int operation);   // NOLINT: the linker's names
// With the linker's wrap option, calls to flock come here and __real_flock is the system's own. A
// failure is reported as flock does it, by -1 and errno.
extern "C" int __wrap_flock(int descriptor, int operation) {  // NOLINT
    if (!noLocks) return __real_flock(descriptor, operation);
    errno = ENOLCK;
    return -1;
}

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kGibibyte = std::uintmax_t{1} << 30;
constexpr std::uintmax_t kTebibyte = std::uintmax_t{1} << 40;
constexpr std::string_view kProgressFile = "vrdata.qvd";

// Of that size, and all of it a hole, so that even a tebibyte takes no room.
void MakeSparseFile(const fs::path& path, std::uintmax_t size) {
    fs::create_directories(path.parent_path());
    // resize_file needs a file that exists, so an empty one is made first.
    std::ofstream{path};
    fs::resize_file(path, size);
}

fs::perms ModeOf(const fs::path& path) {
    // Follows links: for a link this is the mode of the file that it names.
    return fs::status(path).permissions();
}

std::string TextOf(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

class DiskFilesTest : public testing::Test {
protected:
    // remove_all takes links away without following them, so what they name outside the folder is
    // left alone.
    ~DiskFilesTest() override { fs::remove_all(root); }

    // The process number keeps test runs at the same time out of each other's folders. Declared
    // before files, whose paths are made from it.
    const fs::path root = fs::temp_directory_path() / ("tank-files-" + std::to_string(getpid()));
    DiskFiles files{root / "package", root / "data"};
};

TEST_F(DiskFilesTest, AWriteReplacesTheWholeFileOrNothing) {
    const engine::Bytes kept{9};
    ASSERT_TRUE(files.Write("cloud/copy", engine::Bytes{1, 2, 3}));
    ASSERT_TRUE(files.Write("cloud/copy", kept));
    EXPECT_EQ(files.Read("cloud/copy"), kept);

    // /dev/full answers every write with "no space left". So whether the link is refused or
    // followed, this write fails; the kept copy must stay, and nothing may be left under the
    // draft's name.
    fs::create_symlink("/dev/full", root / "data/cloud/copy.tmp");
    EXPECT_FALSE(files.Write("cloud/copy", engine::Bytes{4, 5}));
    EXPECT_EQ(files.Read("cloud/copy"), kept);
    EXPECT_EQ(files.LookUp("cloud/copy.tmp"), engine::Presence::Absent);
}

TEST_F(DiskFilesTest, WhatIsThereButUnreadableIsNotTakenForMissing) {
    fs::create_directories(root / "data/folder");
    // A link that names itself: it is there, but following it never ends, so it cannot be read.
    fs::create_symlink("loop", root / "data/loop");
    for (const char* name : {"folder", "loop"}) {
        EXPECT_EQ(files.LookUp(name), engine::Presence::Present) << name;
        EXPECT_FALSE(files.Read(name)) << name;
    }
    EXPECT_EQ(files.LookUp("missing"), engine::Presence::Absent);
    // Longer than any name can be, below a file, or through a loop: the system cannot even look, and only a
    // look that finds nothing says that nothing is there.
    std::ofstream(root / "data/file");
    // These fail with ENAMETOOLONG, ENOTDIR and ELOOP, where a name that is simply missing gives
    // ENOENT.
    for (const std::string& name :
         {std::string(NAME_MAX + 1, 'x'), std::string("file/inside"), std::string("loop/inside")}) {
        EXPECT_EQ(files.LookUp(name), engine::Presence::Unknown) << name;
    }
}

TEST_F(DiskFilesTest, OnlyALinkAtTheProgressItselfPlacesTheNamesMadeFromItBesideWhatItNames) {
    const fs::path data = root / "data";
    fs::create_directories(root / "elsewhere");
    fs::create_directories(data);
    // The name vrdata is only the beginning of the progress's name. If it were taken for the name
    // that the others are made from, the refused copy would follow this link instead of staying in
    // data.
    fs::create_symlink(root / "elsewhere", data / "vrdata");
    std::ofstream(data / kProgressFile) << "mine";
    EXPECT_EQ(files.LookUp(kProgressFile), engine::Presence::Present);
    EXPECT_EQ(files.Read(kProgressFile), (engine::Bytes{'m', 'i', 'n', 'e'}));
    EXPECT_EQ(files.FullPath("vrdata.qvd.refused"), data / "vrdata.qvd.refused");
    ASSERT_TRUE(files.Rename(kProgressFile, "vrdata.qvd.refused"));
    EXPECT_EQ(TextOf(data / "vrdata.qvd.refused"), "mine");
    EXPECT_TRUE(fs::is_empty(root / "elsewhere"));
}

TEST_F(DiskFilesTest, AFileLargerThanAnyThatTheGameKeepsReadsAsAnEmptyOne) {
    // The largest save is still read whole. One byte more gives an empty result, not none, so that
    // a caller sees a damaged file and not a missing one. Reading the tebibyte before looking at
    // its size would run out of memory.
    for (const std::uintmax_t size : {std::uintmax_t{kSaveSize}, kSaveSize + std::uintmax_t{1}, kTebibyte}) {
        MakeSparseFile(root / "data" / kProgressFile, size);
        const std::optional<engine::Bytes> read = files.Read(kProgressFile);
        ASSERT_TRUE(read) << size;
        EXPECT_EQ(read->size(), size == kSaveSize ? size : 0) << size;
    }
}

TEST_F(DiskFilesTest, TheServicesTakeRecordsOrACloudCopyTooLargeForDamagedOnes) {
    // Three gibibytes are 3221225472 bytes, more than the 2147483647 that a 32-bit int holds, so a
    // length cut down to an int would turn negative.
    for (const std::uintmax_t size : {kSaveSize + std::uintmax_t{1}, kTebibyte, 3 * kGibibyte}) {
        MakeSparseFile(root / "data" / kRecordsFile, size);
        MakeSparseFile(root / "data" / kCloudCopyFile, size);
        GameServices services(files);
        EXPECT_EQ(services.Records().bestScores, PlayerRecords{}.bestScores) << size;

        // No copy at all, which the game says it could not load.
        services.BeginDownload();
        for (int frame = 0; frame < 10; ++frame) {
            services.Tick();
        }
        EXPECT_EQ(services.DownloadLength(), 0) << size;
    }
}

TEST_F(DiskFilesTest, ADraftIsAlwaysANewFileAndNeverWrittenThroughALink) {
    const fs::path notes = root / "notes.txt";
    const engine::Bytes saved{1, 2, 3};
    fs::create_directories(root / "data/cloud");
    for (const std::string name : {"vrdata.qvd", "records.txt", "cloud/vrdata.qvd"}) {
        std::ofstream(notes) << "mine";
        fs::create_symlink(notes, root / "data" / (name + ".tmp"));
        files.Write(name, saved);  // Refused or not, it goes nowhere through the link.
        // The second write must succeed: whatever the first one met, it left no link in the
        // draft's way.
        EXPECT_TRUE(files.Write(name, saved)) << name;
        EXPECT_EQ(files.Read(name), saved) << name;
        EXPECT_EQ(TextOf(notes), "mine") << name;
    }

    // As a game that was killed between writing its draft and renaming it leaves one.
    std::ofstream(root / "data/vrdata.qvd.tmp") << "half";
    EXPECT_TRUE(files.Write(kProgressFile, saved));
    EXPECT_EQ(files.LookUp("vrdata.qvd.tmp"), engine::Presence::Absent);
}

TEST_F(DiskFilesTest, ALinkedFileIsSavedWhereItPointsAndStaysALink) {
    const fs::path target = root / "elsewhere/progress.qvd";
    fs::create_directories(target.parent_path());
    std::ofstream(target) << "old";
    fs::create_directories(root / "data");
    // A relative link counts from the folder that holds it, here data. Renaming a draft onto the
    // link itself would put a plain file in its place and leave the target old.
    fs::create_symlink("../elsewhere/progress.qvd", root / "data" / kProgressFile);

    const engine::Bytes saved{'n', 'e', 'w'};
    ASSERT_TRUE(files.Write(kProgressFile, saved));
    files.Sync(kProgressFile);
    EXPECT_TRUE(fs::is_symlink(root / "data" / kProgressFile));
    EXPECT_EQ(TextOf(target), "new");
    EXPECT_EQ(files.Read(kProgressFile), saved);
    EXPECT_FALSE(fs::exists(root / "elsewhere/progress.qvd.tmp"));
    EXPECT_EQ(files.LookUp("vrdata.qvd.tmp"), engine::Presence::Absent);
}

TEST_F(DiskFilesTest, AFlushKeepsTheLastSaveAsItWasAndNeverOpensWhatIsPutAtItsName) {
    const fs::path progress = root / "data" / kProgressFile;
    constexpr fs::perms kPlayerAlone = fs::perms::owner_read | fs::perms::owner_write;
    ASSERT_TRUE(files.Write(kProgressFile, engine::Bytes{1}));
    fs::permissions(progress, kPlayerAlone);
    // Replaces a file whose mode has been set by hand, so the mode must be carried over to the new
    // file.
    ASSERT_TRUE(files.Write(kProgressFile, engine::Bytes{1, 2}));
    files.Sync(kProgressFile);
    EXPECT_EQ(files.Read(kProgressFile), (engine::Bytes{1, 2}));
    EXPECT_EQ(ModeOf(progress), kPlayerAlone);
    EXPECT_EQ(files.LookUp("vrdata.qvd.tmp"), engine::Presence::Absent);

    // Opened to be flushed, a fifo would hold the game up until something wrote to it.
    ASSERT_TRUE(files.Write(kProgressFile, engine::Bytes{3}));
    fs::remove(progress);
    ASSERT_EQ(mkfifo(progress.c_str(), 0600), 0);
    // The fifo has taken the name since the write; reaching the next line shows that the flush did
    // not open it and wait.
    files.Sync(kProgressFile);
    EXPECT_TRUE(fs::is_fifo(progress));
}

TEST_F(DiskFilesTest, TheFirstWriteThatFailsIsToldOnce) {
    // Not even root can save where a folder that holds something takes the draft's name.
    fs::create_directories(root / "data/vrdata.qvd.tmp/kept");
    EXPECT_TRUE(files.Write("records.txt", engine::Bytes{1}));
    EXPECT_EQ(files.TakeFirstFailedWrite(), std::nullopt);

    EXPECT_FALSE(files.Write(kProgressFile, engine::Bytes{1}));
    EXPECT_EQ(files.TakeFirstFailedWrite(), files.FullPath(kProgressFile));
    // A second failure is not told, although the first has already been taken.
    EXPECT_FALSE(files.Write(kProgressFile, engine::Bytes{1}));
    EXPECT_EQ(files.TakeFirstFailedWrite(), std::nullopt);
}

TEST_F(DiskFilesTest, OnlyARegularFileIsReplacedAndALinkToAnythingElseFailsTheSave) {
    struct Node {
        std::string_view kind;
        mode_t type;
    };
    const fs::path nodes = root / "nodes";
    fs::create_directories(nodes);
    fs::create_directories(root / "data/cloud");
    for (const std::string_view name : {kProgressFile, kRecordsFile, kCloudCopyFile}) {
        for (const Node node : {Node{"fifo", S_IFIFO}, Node{"device", S_IFCHR}, Node{"nothing", 0}}) {
            // The length of the name keeps the nodes apart, as in fifo10 for the progress. Two
            // names of one length would clash, since mknod fails on a name that is taken.
            const fs::path named = nodes / (std::string(node.kind) + std::to_string(name.size()));
            // The machine's own empty device, made here; only root may.
            if (node.type != 0 && mknod(named.c_str(), node.type | 0666, makedev(1, 3)) != 0) {
                ASSERT_EQ(node.type, S_IFCHR) << "a fifo can always be made";
                continue;
            }
            const fs::path link = root / "data" / name;
            fs::create_symlink(named, link);
            EXPECT_FALSE(files.Write(name, engine::Bytes{1})) << name << " to " << node.kind;
            struct stat found {};
            // lstat looks at the node itself: it must still be of its own type, and where the link
            // named nothing, nothing may have been made, which counts as 0.
            EXPECT_EQ(lstat(named.c_str(), &found) == 0 ? found.st_mode & S_IFMT : 0, node.type) << node.kind;
            EXPECT_EQ(fs::read_symlink(link), named) << name;
            fs::remove(link);
        }
    }
    // Nor is a fifo that takes the file's own place.
    ASSERT_EQ(mkfifo((root / "data" / kRecordsFile).c_str(), 0600), 0);
    EXPECT_FALSE(files.Write(kRecordsFile, engine::Bytes{1}));
    EXPECT_TRUE(fs::is_fifo(root / "data" / kRecordsFile));
}

TEST_F(DiskFilesTest, OnlyTheProgressIsToldOfAndARecordThatFailsIsSaidOnStderr) {
    // Not even root can save where a folder that holds something takes the draft's name.
    for (const std::string_view name : {kRecordsFile, kCloudCopyFile, kProgressFile}) {
        fs::create_directories(root / "data" / (std::string(name) + ".tmp/kept"));
    }
    testing::internal::CaptureStderr();
    GameServices services(files);
    services.SubmitScore(0, 5);
    // The cloud copy fails too, yet leaves nothing to be taken: that is kept for the progress.
    EXPECT_FALSE(files.Write(kCloudCopyFile, engine::Bytes{1}));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("records.txt"));
    EXPECT_EQ(files.TakeFirstFailedWrite(), std::nullopt);

    EXPECT_FALSE(files.Write(kProgressFile, engine::Bytes{1}));
    EXPECT_EQ(files.TakeFirstFailedWrite(), files.FullPath(kProgressFile));
}

TEST_F(DiskFilesTest, ALinkedFileIsSetAsideBesideWhatItNamesAndALinkThatNamesNothingFailsTheSave) {
    const fs::path target = root / "elsewhere/progress.qvd";
    const fs::path link = root / "data" / kProgressFile;
    fs::create_directories(target.parent_path());
    fs::create_directories(link.parent_path());
    fs::create_symlink(target, link);
    std::ofstream(target.parent_path() / "progress.qvd.refused") << "first";
    std::ofstream(target) << "damaged";

    // As the game numbers the copies that it sets aside.
    EXPECT_EQ(files.LookUp("vrdata.qvd.refused"), engine::Presence::Present);
    // The first name is taken, so 2 is the next. Both are looked up beside the target, as
    // progress.qvd.refused and progress.qvd.refused2.
    EXPECT_EQ(files.LookUp("vrdata.qvd.refused2"), engine::Presence::Absent);
    // Moves the target and not the link, which names nothing until the next save.
    ASSERT_TRUE(files.Rename(kProgressFile, "vrdata.qvd.refused2"));
    const fs::path aside = target.parent_path() / "progress.qvd.refused2";
    EXPECT_EQ(TextOf(aside), "damaged");
    EXPECT_EQ(files.FullPath("vrdata.qvd.refused2"), aside);
    EXPECT_EQ(files.TakeSetAsideProgress(), aside);
    EXPECT_EQ(files.TakeSetAsideProgress(), std::nullopt);

    // The new game is saved where the old one was, and the link stays.
    const engine::Bytes saved{1, 2};
    // The link names nothing because Rename moved the file away, and the save makes the file anew.
    // Below, where the file is removed from outside, the same link makes the save fail.
    EXPECT_TRUE(files.Write(kProgressFile, saved));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(files.Read(kProgressFile), saved);

    // But once a file has been there, a link that names nothing fails the save, and is kept.
    fs::remove(target);
    EXPECT_FALSE(files.Write(kProgressFile, saved));
    EXPECT_EQ(fs::read_symlink(link), target);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(files.TakeFirstFailedWrite(), files.FullPath(kProgressFile));
}

TEST_F(DiskFilesTest, ADraftTakesTheModeOfTheFileItReplacesAndAFolderMadeIsThePlayersAlone) {
    const fs::perms own = fs::perms::owner_read | fs::perms::owner_write;
    const fs::perms shared = own | fs::perms::group_read;
    ASSERT_TRUE(files.Write(kCloudCopyFile, engine::Bytes{1}));
    EXPECT_EQ(ModeOf(root / "data"), fs::perms::owner_all);
    EXPECT_EQ(ModeOf(root / "data/cloud"), fs::perms::owner_all);

    const fs::path target = root / "elsewhere/records.txt";
    fs::create_directories(target.parent_path());
    std::ofstream{target};
    fs::permissions(target, shared);
    fs::create_symlink(target, root / "data" / kRecordsFile);
    ASSERT_TRUE(files.Write(kProgressFile, engine::Bytes{1}));
    fs::permissions(root / "data" / kProgressFile, own);
    // The draft is a new file, so unless the mode is copied, 0600 and 0640 would be lost. Through
    // the link it is the target's mode that counts.
    for (const std::string_view name : {kProgressFile, kRecordsFile}) {
        ASSERT_TRUE(files.Write(name, engine::Bytes{2})) << name;
    }
    EXPECT_EQ(ModeOf(root / "data" / kProgressFile), own);
    EXPECT_EQ(ModeOf(target), shared);

    DirectoryLock lock(root / "home/share/tank");
    EXPECT_EQ(ModeOf(root / "home"), fs::perms::owner_all);
    EXPECT_EQ(ModeOf(root / "home/share/tank"), fs::perms::owner_all);
}

TEST_F(DiskFilesTest, ASaveThatMakesTheDataDirectoryAgainLocksItAgain) {
    const fs::path directory = root / "data";
    DirectoryLock lock(directory);
    DiskFiles locked(root / "package", directory, &lock);
    ASSERT_TRUE(locked.Write(kProgressFile, engine::Bytes{1}));

    fs::remove_all(directory);
    // A lock belongs to what was opened, not to its name, so the removed directory takes its lock
    // with it and another game can lock the one now made under that name.
    std::optional<DirectoryLock> other(std::in_place, directory);
    // While another holds the directory the save must fail and leave no progress in it.
    EXPECT_FALSE(locked.Write(kProgressFile, engine::Bytes{2}));
    EXPECT_FALSE(fs::exists(directory / kProgressFile));
    other.reset();

    fs::remove_all(directory);
    // With no other holder, the write makes the directory again and locks it, which the refused
    // lock below shows.
    EXPECT_TRUE(locked.Write(kProgressFile, engine::Bytes{3}));
    EXPECT_THROW(DirectoryLock{directory}, std::runtime_error);
}

TEST(ShownPath, NamesTheWholePathAndWritesOutWhatWouldNotShowAsItself) {
    // A backslash in the path is doubled, so that one which is part of a name cannot be mistaken
    // for the start of a written-out byte.
    const struct {
        std::string_view path;
        std::string_view shown;
    } cases[] = {
        {"/data/진행 🎮/vrdata.qvd", "/data/진행 🎮/vrdata.qvd"},
        {"/\xef\xbf\xbd", "/\xef\xbf\xbd"},  // The replacement character itself is one.
        {"/a\nb\tc\rd\\e", "/a\\nb\\tc\\rd\\\\e"},
        {"/\x01\x1f\x7f", "/\\x01\\x1f\\x7f"},
        // No character, cut short, too long a form, a surrogate, and a control character of the second range.
        {"/\xff\xe1\x84/\xc0\xaf\xed\xa0\x80\xc2\x85",
         "/\\xff\\xe1\\x84/\\xc0\\xaf\\xed\\xa0\\x80\\xc2\\x85"},
    };
    for (const auto& [path, shown] : cases) {
        EXPECT_EQ(ShownPath(path), shown) << path;
    }
    // A relative path is shown whole, from the current directory on.
    EXPECT_EQ(ShownPath("rel/vrdata.qvd"), (fs::current_path() / "rel/vrdata.qvd").string());
}

TEST_F(DiskFilesTest, AFileSystemWithoutLocksIsNoReasonNotToPlay) {
    noLocks = true;
    std::optional<DirectoryLock> lock;
    EXPECT_NO_THROW(lock.emplace(root / "data"));
    // Set back before the assertion that may leave the test, or the tests after this one would run
    // without locks.
    noLocks = false;
    ASSERT_TRUE(lock);
    DiskFiles locked(root / "package", root / "data", &*lock);
    EXPECT_TRUE(locked.Write(kProgressFile, engine::Bytes{1}));
}

TEST_F(DiskFilesTest, OnlyOneGameHoldsADirectory) {
    std::optional<DirectoryLock> first(std::in_place, root);
    // A flock belongs to one opening, so a second one is refused even within the same process.
    EXPECT_THROW(DirectoryLock{root}, std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(DirectoryLock{root});
}

}  // namespace
}  // namespace desktop
