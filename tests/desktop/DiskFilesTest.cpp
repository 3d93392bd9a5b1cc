#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "data/SaveImage.h"
#include "desktop/DiskFiles.h"
#include "desktop/GameServices.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kGibibyte = std::uintmax_t{1} << 30;
constexpr std::uintmax_t kTebibyte = std::uintmax_t{1} << 40;
constexpr std::string_view kProgressFile = "vrdata.qvd";

// Of that size, and all of it a hole, so that even a tebibyte takes no room.
void MakeSparseFile(const fs::path& path, std::uintmax_t size) {
    fs::create_directories(path.parent_path());
    std::ofstream{path};
    fs::resize_file(path, size);
}

std::string TextOf(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

class DiskFilesTest : public testing::Test {
protected:
    ~DiskFilesTest() override { fs::remove_all(root); }

    const fs::path root = fs::temp_directory_path() / ("tank-files-" + std::to_string(getpid()));
    DiskFiles files{root / "package", root / "data"};
};

TEST_F(DiskFilesTest, AWriteReplacesTheWholeFileOrNothing) {
    const engine::Bytes kept{9};
    ASSERT_TRUE(files.Write("cloud/copy", engine::Bytes{1, 2, 3}));
    ASSERT_TRUE(files.Write("cloud/copy", kept));
    EXPECT_EQ(files.Read("cloud/copy"), kept);

    fs::create_symlink("/dev/full", root / "data/cloud/copy.tmp");
    EXPECT_FALSE(files.Write("cloud/copy", engine::Bytes{4, 5}));
    EXPECT_EQ(files.Read("cloud/copy"), kept);
    EXPECT_FALSE(files.Exists("cloud/copy.tmp"));
}

TEST_F(DiskFilesTest, WhatIsThereButUnreadableIsNotTakenForMissing) {
    fs::create_directories(root / "data/folder");
    fs::create_symlink("loop", root / "data/loop");
    for (const char* name : {"folder", "loop"}) {
        EXPECT_TRUE(files.Exists(name)) << name;
        EXPECT_FALSE(files.Read(name)) << name;
    }
    EXPECT_FALSE(files.Exists("missing"));
}

TEST_F(DiskFilesTest, AFileLargerThanAnyThatTheGameKeepsReadsAsAnEmptyOne) {
    for (const std::uintmax_t size : {std::uintmax_t{kSaveSize}, kSaveSize + std::uintmax_t{1}, kTebibyte}) {
        MakeSparseFile(root / "data" / kProgressFile, size);
        const std::optional<engine::Bytes> read = files.Read(kProgressFile);
        ASSERT_TRUE(read) << size;
        EXPECT_EQ(read->size(), size == kSaveSize ? size : 0) << size;
    }
}

TEST_F(DiskFilesTest, TheServicesTakeRecordsOrACloudCopyTooLargeForDamagedOnes) {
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
        EXPECT_TRUE(files.Write(name, saved)) << name;
        EXPECT_EQ(files.Read(name), saved) << name;
        EXPECT_EQ(TextOf(notes), "mine") << name;
    }

    // As a game that was killed between writing its draft and renaming it leaves one.
    std::ofstream(root / "data/vrdata.qvd.tmp") << "half";
    EXPECT_TRUE(files.Write(kProgressFile, saved));
    EXPECT_FALSE(files.Exists("vrdata.qvd.tmp"));
}

TEST_F(DiskFilesTest, ALinkedFileIsSavedWhereItPointsAndStaysALink) {
    const fs::path target = root / "elsewhere/progress.qvd";
    fs::create_directories(target.parent_path());
    std::ofstream(target) << "old";
    fs::create_directories(root / "data");
    fs::create_symlink("../elsewhere/progress.qvd", root / "data" / kProgressFile);

    const engine::Bytes saved{'n', 'e', 'w'};
    ASSERT_TRUE(files.Write(kProgressFile, saved));
    files.Sync(kProgressFile);
    EXPECT_TRUE(fs::is_symlink(root / "data" / kProgressFile));
    EXPECT_EQ(TextOf(target), "new");
    EXPECT_EQ(files.Read(kProgressFile), saved);
    EXPECT_FALSE(fs::exists(root / "elsewhere/progress.qvd.tmp"));
    EXPECT_FALSE(files.Exists("vrdata.qvd.tmp"));
}

TEST_F(DiskFilesTest, TheFirstWriteThatFailsIsToldOnce) {
    // Not even root can save where a folder that holds something takes the draft's name.
    fs::create_directories(root / "data/vrdata.qvd.tmp/kept");
    EXPECT_TRUE(files.Write("records.txt", engine::Bytes{1}));
    EXPECT_EQ(files.TakeFirstFailedWrite(), std::nullopt);

    EXPECT_FALSE(files.Write(kProgressFile, engine::Bytes{1}));
    EXPECT_EQ(files.TakeFirstFailedWrite(), files.FullPath(kProgressFile));
    EXPECT_FALSE(files.Write(kProgressFile, engine::Bytes{1}));
    EXPECT_EQ(files.TakeFirstFailedWrite(), std::nullopt);
}

TEST_F(DiskFilesTest, OnlyOneGameHoldsADirectory) {
    std::optional<DirectoryLock> first(std::in_place, root);
    EXPECT_THROW(DirectoryLock{root}, std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(DirectoryLock{root});
}

}  // namespace
}  // namespace desktop
