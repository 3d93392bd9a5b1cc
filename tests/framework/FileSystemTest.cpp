/*
 * Covers the packed image format, the fields of the progress file and the cutting of UTF-8 text.
 * Packed files are built both by hand and by PackImage and read back through FileSystem or the
 * layer, so that the reader is not tested only against its own writer. Damaged variants come from
 * one sound file by changing a single property each.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "framework/SeedCryptography.h"
#include "framework/Utf8.h"
#include "support/DrawingPlatform.h"

namespace {

using engine::Bytes;
using testing::ElementsAre;

// Made without PackImage, and with a length field of our choosing.
Bytes PackedWithLength(std::uint32_t length) {
    Bytes header(16, 0xEE);
    for (int i = 0; i < 4; ++i) {
        // The length sits in bytes 5 to 8 of the header, lowest byte first: 32 is stored as 20 00
        // 00 00 in hex. The other bytes are filler that the reader must ignore.
        header[5 + i] = static_cast<std::uint8_t>(length >> 8 * i);
    }
    Bytes file;
    Bytes payload;
    SeedCryptography::Encrypt(file, header);
    SeedCryptography::Encrypt(payload, FakeImage(30, 20));
    // Encrypting the 16 header bytes adds a whole block of padding, which the format does not
    // have, so only the first block is kept.
    file.resize(16);
    std::ranges::copy(payload, std::back_inserter(file));
    return file;
}

struct PackedTextureTest : testing::Test, DrawingPlatform {};

TEST_F(PackedTextureTest, GivesBackTheImageAndIgnoresWhatFollows) {
    files.packaged["by-hand"] = PackedWithLength(32);
    files.packaged["by-hand"].resize(100, 0x55);
    EXPECT_EQ(FileSystem::getImageData("by-hand"), FakeImage(30, 20));

    // The image itself ends in sixteen bytes of 16, which look like a padding block. Stripping
    // padding twice would return 80 bytes instead of 96.
    files.packaged["sealed"] = FileSystem::PackImage(Bytes(96, 16));
    EXPECT_EQ(files.packaged["sealed"].size(), 16U + 112);
    EXPECT_EQ(FileSystem::getImageData("sealed"), Bytes(96, 16));
}

TEST_F(PackedTextureTest, ADamagedOneKeepsItsIndexAndIsNamedOnce) {
    const Bytes sound = PackedWithLength(32);
    Bytes garbled = sound;
    // Flips one bit in the first encrypted block behind the header, leaving all lengths right.
    garbled[16] ^= 1;
    files.packaged = {
        {"empty", {}},
        {"stub", {sound.begin(), sound.begin() + 15}},
        {"short", {sound.begin(), sound.end() - 1}},
        {"garbled", garbled},
        {"zero", PackedWithLength(0)},
        {"odd", PackedWithLength(31)},
        {"long", PackedWithLength(0x7FFFFFF0)},
        {"negative", PackedWithLength(0xFFFFFFF0)},
        {"sound", sound},
    };
    for (const std::string name :
         {"missing", "empty", "stub", "short", "garbled", "zero", "odd", "long", "negative"}) {
        TextureList list;
        testing::internal::CaptureStderr();
        layer.Load_Texture(list, name);
        layer.Load_Texture(list, name);
        layer.Load_Texture(list, "sound");
        // Two loads of the same bad name print one line, yet each takes an index, so the sound
        // image lands at 2.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "tank: cannot read " + name + "\n");
        EXPECT_FALSE(list[0]) << name;
        ASSERT_TRUE(list[2]);
        EXPECT_EQ(list[2]->width, 30);
    }
}

TEST(ProgressFields, AreLittleEndianAndInvertedAndStayInsideTheBuffer) {
    Bytes image(8, 0xAA);
    int position = 0;
    FileSystem::SetInt(-2, image, position);
    FileSystem::SetBool(true, image, position);
    FileSystem::SetBool(false, image, position);
    FileSystem::SetInt(1, image, position);
    // The int and two flags fill six bytes, with true stored as 0 and false as 1. The last int
    // needs four bytes where two are left, so it is not written at all.
    EXPECT_THAT(image, ElementsAre(0xFE, 0xFF, 0xFF, 0xFF, 0, 1, 0xAA, 0xAA));

    position = 0;
    EXPECT_EQ(FileSystem::GetInt(image, position), -2);
    EXPECT_TRUE(FileSystem::GetBool(image, position));
    EXPECT_FALSE(FileSystem::GetBool(image, position));
    EXPECT_EQ(FileSystem::GetInt(image, position), 0);
    EXPECT_FALSE(FileSystem::GetBool(image, position));
}

TEST(CutUtf8, NeverEndsInsideACharacter) {
    EXPECT_EQ(CutUtf8("a전차", 7), "a전차");
    // The text takes 1 + 3 + 3 = 7 bytes. A limit of 6 would split the last character, so the cut
    // falls back to 4.
    EXPECT_EQ(CutUtf8("a전차", 6), "a전");
    EXPECT_EQ(CutUtf8("a전차", 4), "a전");
    EXPECT_EQ(CutUtf8("전차", 2), "");
}

}  // namespace
