#include <gtest/gtest.h>
#include <unistd.h>

#include "desktop/DiskFiles.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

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

TEST_F(DiskFilesTest, OnlyOneGameHoldsADirectory) {
    std::optional<DirectoryLock> first(std::in_place, root);
    EXPECT_THROW(DirectoryLock{root}, std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(DirectoryLock{root});
}

}  // namespace
}  // namespace desktop
