/*
 * Builds small PNG files in memory and checks that PngReader gives the same pixels as SDL_image,
 * or leaves the file alone when it is damaged or of another kind. Png::Encode writes the file,
 * ByTheLibrary and ByTheReader each turn it into a Decoded with premultiplied alpha, and the tests
 * compare the two. The same comparison runs over the pictures of the package. One reader takes
 * many files in a row, so whatever it keeps from one must not show in the next.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <libdeflate.h>

#include <array>
#include <filesystem>
#include <string_view>

#include "desktop/PngReader.h"
#include "desktop/Sdl.h"
#include "desktop/SdlDisplay.h"
#include "framework/FileSystem.h"
#include "support/FakePlatform.h"

namespace desktop {
namespace {

enum Colour : std::uint8_t { kTruecolour = 2, kPalette = 3, kTruecolourAlpha = 6 };
constexpr int kFilterCount = 5;
constexpr int kWidth = 7;
constexpr int kHeight = 2 * kFilterCount;  // Each filter twice, once below each other filter.
constexpr std::size_t kPixelCount = std::size_t{kWidth} * kHeight;

// PNG stores numbers with the highest byte first: the width of 7 becomes 0, 0, 0, 7.
void AppendBigEndian(engine::Bytes& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AppendChunk(engine::Bytes& file, std::string_view type, engine::ByteView data) {
    AppendBigEndian(file, static_cast<std::uint32_t>(data.size()));
    engine::Bytes typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    file.insert(file.end(), typed.begin(), typed.end());
    // The checksum covers the type and the data but not the length, which is why those two are
    // joined first.
    AppendBigEndian(file, static_cast<std::uint32_t>(libdeflate_crc32(0, typed.data(), typed.size())));
}

int Predicted(int filter, int left, int above, int aboveLeft) {
    switch (filter) {
        case 1: return left;
        case 2: return above;
        // Summed as int, so that nothing is cut off: 200 and 100 give 150, where a sum in one byte
        // would give 22.
        case 3: return (left + above) / 2;
        case 4: {
            const int estimate = left + above - aboveLeft;
            const int towardsLeft = std::abs(estimate - left);
            const int towardsAbove = std::abs(estimate - above);
            const int towardsCorner = std::abs(estimate - aboveLeft);
            // Ties go to the left, then above, then the corner, and a decoder has to break them
            // alike. With left 0, above 3 and corner 2 the estimate is 1: left and corner are both
            // 1 away, and left wins.
            if (towardsLeft <= towardsAbove && towardsLeft <= towardsCorner) return left;
            return towardsAbove <= towardsCorner ? above : aboveLeft;
        }
        default: return 0;
    }
}

struct Png {
    Colour colour = kTruecolourAlpha;
    std::uint8_t bitDepth = 8;
    std::uint8_t interlace = 0;
    engine::Bytes palette{};       // Three bytes a colour.
    engine::Bytes transparency{};  // The tRNS chunk, when not empty.
    bool unknownFilter = false;    // On the first row.

    int Channels() const { return colour == kTruecolourAlpha ? 4 : colour == kTruecolour ? 3 : 1; }

    // Rows of samples, every filter in turn; the file says eight bits, whatever the header claims.
    engine::Bytes Encode(const engine::Bytes& samples) const {
        const std::size_t rowLength = std::size_t{kWidth} * Channels();
        engine::Bytes filtered;
        for (std::size_t y = 0; y < std::size_t{kHeight}; ++y) {
            // Rows 0 to 4 take filters 0, 1, 2, 3, 4 and rows 5 to 9 take 1, 2, 3, 4, 0.
            const auto filter = static_cast<int>((y + y / kFilterCount) % kFilterCount);
            // The unknown filter is 5, one more than the last there is; the bytes of the row stay
            // those of filter 0.
            filtered.push_back(static_cast<std::uint8_t>(y == 0 && unknownFilter ? kFilterCount : filter));
            for (std::size_t i = 0; i < rowLength; ++i) {
                // In the first pixel or row the neighbour's index wraps below zero, so inside is
                // tested before anything is read, and such a neighbour counts as 0.
                const auto at = [&](std::size_t row, std::size_t column, bool inside) {
                    return inside ? int{samples[row * rowLength + column]} : 0;
                };
                const std::size_t step = Channels();
                const int left = at(y, i - step, i >= step);
                const int above = at(y - 1, i, y > 0);
                const int aboveLeft = at(y - 1, i - step, y > 0 && i >= step);
                // Kept modulo 256: a sample of 5 predicted as 250 is stored as 11, and 250 + 11
                // wraps back to 5.
                filtered.push_back(static_cast<std::uint8_t>(samples[y * rowLength + i] -
                                                             Predicted(filter, left, above, aboveLeft)));
            }
        }
        // Samples in no order barely shrink, so there is room for more than the input; libdeflate
        // returns 0 when the result does not fit.
        engine::Bytes compressed(filtered.size() + 64);
        libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
        compressed.resize(libdeflate_zlib_compress(compressor, filtered.data(), filtered.size(),
                                                   compressed.data(), compressed.size()));
        libdeflate_free_compressor(compressor);

        engine::Bytes file{137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
        engine::Bytes header;
        AppendBigEndian(header, std::uint32_t{kWidth});
        AppendBigEndian(header, std::uint32_t{kHeight});
        header.insert(header.end(), {bitDepth, colour, 0, 0, interlace});
        AppendChunk(file, "IHDR", header);
        // The order of the chunks counts: the palette comes before its transparency, and both
        // before the picture data.
        if (!palette.empty()) AppendChunk(file, "PLTE", palette);
        if (!transparency.empty()) AppendChunk(file, "tRNS", transparency);
        // In two, as a writer with a small buffer leaves it.
        const auto half = static_cast<std::ptrdiff_t>(compressed.size() / 2);
        AppendChunk(file, "IDAT", {compressed.begin(), compressed.begin() + half});
        AppendChunk(file, "IDAT", {compressed.begin() + half, compressed.end()});
        AppendChunk(file, "IEND", {});
        return file;
    }
};

// Every value of a byte turns up, in no order that a filter would predict.
engine::Bytes Samples(std::size_t count, std::uint32_t limit = 256) {
    engine::Bytes samples;
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i < count; ++i) {
        state = state * 1103515245 + 12345;
        // Taken from the upper bits, as the lowest bits of such a generator repeat after a few
        // steps. The values run from 0 to limit - 1.
        samples.push_back(static_cast<std::uint8_t>((state >> 16) % limit));
    }
    return samples;
}

struct Decoded {
    engine::Bytes pixels;
    bool opaque = true;
    bool operator==(const Decoded&) const = default;
};

// What the general decoder makes of the file, premultiplied as the display keeps it.
Decoded ByTheLibrary(const engine::Bytes& file) {
    SurfaceHandle surface(IMG_Load_RW(StreamOf(file), SDL_TRUE));
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    // Four bytes a pixel leave no padding at the end of a row, so the rows can be copied as one
    // block.
    Decoded decoded{{bytes, bytes + std::size_t{4} * surface->w * surface->h}};
    for (std::size_t i = 0; i < decoded.pixels.size(); i += 4) {
        const int alpha = decoded.pixels[i + 3];
        decoded.opaque = decoded.opaque && alpha == 255;
        for (std::size_t c = i; c < i + 3; ++c) {
            // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and gives 101, not 100.
            // Alpha 255 leaves the value as it is.
            decoded.pixels[c] = static_cast<std::uint8_t>((decoded.pixels[c] * alpha + 127) / 255);
        }
    }
    return decoded;
}

std::optional<Decoded> ByTheReader(PngReader& reader, const engine::Bytes& file) {
    const std::optional<PngReader::Picture> picture = reader.Read(file);
    if (!picture) return std::nullopt;
    return Decoded{{picture->pixels, picture->pixels + std::size_t{4} * picture->width * picture->height},
                   picture->opaque};
}

Png Paletted(std::size_t colours, std::size_t transparent) {
    Png png{.colour = kPalette, .palette = Samples(colours * 3)};
    // Through every kind of alpha: none, some and all.
    for (std::size_t i = 0; i < transparent; ++i)
        png.transparency.push_back(static_cast<std::uint8_t>(i * 37));
    return png;
}

TEST(PngReaderTest, ReadsEveryFilterOfEveryKindAsTheGeneralDecoderDoes) {
    struct Case {
        std::string_view kind;
        Png png;
        engine::Bytes samples;
    };
    // Few values, so that the filter that picks among its neighbours meets every tie.
    engine::Bytes opaqueAlpha = Samples(kPixelCount * 4, 4);
    for (std::size_t i = 3; i < opaqueAlpha.size(); i += 4)
        opaqueAlpha[i] = 255;
    const std::array cases{
        Case{"truecolour", {.colour = kTruecolour}, Samples(kPixelCount * 3)},
        Case{"truecolour of few values", {.colour = kTruecolour}, Samples(kPixelCount * 3, 4)},
        Case{"with alpha", {.colour = kTruecolourAlpha}, Samples(kPixelCount * 4)},
        Case{"with alpha, all opaque and of few values", {.colour = kTruecolourAlpha}, opaqueAlpha},
        Case{"palette", Paletted(200, 0), Samples(kPixelCount, 200)},
        Case{"palette with transparency", Paletted(16, 9), Samples(kPixelCount, 16)},
    };
    PngReader reader;
    for (const Case& each : cases) {
        const engine::Bytes file = each.png.Encode(each.samples);
        // A reader that gives the file up returns nothing, which does not equal a picture, so that
        // fails here too.
        EXPECT_EQ(ByTheReader(reader, file), ByTheLibrary(file)) << each.kind;
    }
}

// The reader is there for speed alone: the game must look the same with it, and every picture must take it.
TEST(PngReaderTest, ReadsEveryPictureOfThePackageAsTheGeneralDecoderDoes) {
    FakePlatform platform;
    platform.files.packageDir = TANK_PACKAGE_DIR;
    PngReader reader;
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(platform.files.packageDir)) {
        if (entry.path().extension() != ".qvi") continue;
        const std::string path = entry.path().lexically_relative(platform.files.packageDir).generic_string();
        const engine::Bytes file = FileSystem::getImageData(path);
        EXPECT_EQ(ByTheReader(reader, file), ByTheLibrary(file)) << path;
        ++count;
    }
    // Without this, a folder with no pictures in it would pass.
    EXPECT_GT(count, 500);
}

TEST(PngReaderTest, LeavesDamagedAndOtherKindsOfFilesToTheGeneralDecoder) {
    const engine::Bytes whole = Png{}.Encode(Samples(kPixelCount * 4));
    // The last chunk takes 12 bytes, so the cut also takes the checksum of the data chunk before
    // it and 14 bytes of its data.
    engine::Bytes cut(whole.begin(), whole.end() - 30);
    engine::Bytes shortChunk = whole;
    shortChunk[8] = 0x7F;  // The header's length, beyond the file.
    engine::Bytes huge = whole;
    // 16384 x 16384 pixels in a few hundred bytes; the reader skips the checksums that would tell.
    for (const std::size_t side : {16, 20}) {
        // Width and height start at bytes 16 and 20, after the signature and the chunk's length
        // and type; 0x40 and 0 in their low halves make 16384. At four bytes a pixel that would be
        // a gibibyte.
        huge[side + 2] = 0x40;
        huge[side + 3] = 0;
    }
    engine::Bytes sixteenBits = Png{.bitDepth = 16}.Encode(Samples(kPixelCount * 4));
    // For truecolour, tRNS names one colour in 16-bit samples, here 1, 2, 3, that counts as
    // transparent.
    Png keyed{.colour = kTruecolour, .transparency = {0, 1, 0, 2, 0, 3}};

    const std::array<std::pair<std::string_view, engine::Bytes>, 10> files{{
        {"cut short", cut},
        {"far larger than its data", huge},
        {"an unknown filter", Png{.unknownFilter = true}.Encode(Samples(kPixelCount * 4))},
        {"a chunk longer than the file", shortChunk},
        {"sixteen bits", sixteenBits},
        {"interlaced", Png{.interlace = 1}.Encode(Samples(kPixelCount * 4))},
        {"a colour key", keyed.Encode(Samples(kPixelCount * 3))},
        {"an index beyond the palette", Paletted(4, 0).Encode(Samples(kPixelCount, 5))},
        {"a palette picture without one", Png{.colour = kPalette}.Encode(Samples(kPixelCount, 1))},
        {"not a picture", engine::Bytes(40, 'x')},
    }};
    PngReader reader;
    for (const auto& [kind, file] : files)
        EXPECT_FALSE(reader.Read(file)) << kind;
    // The files that it gave up must leave the reader fit for the next one.
    EXPECT_TRUE(reader.Read(whole)) << "after them all";
}

TEST(PngReaderTest, TheDisplayDrawsWhatTheReaderLeaves) {
    Png keyed{.colour = kTruecolour, .transparency = {0, 1, 0, 2, 0, 3}};
    SdlDisplay display{{100, 100}, SdlDisplay::Mode::OffScreen};
    // The reader gives up a file of this kind in the test above, so the texture has to come from
    // the general decoder.
    const engine::TexturePtr texture = display.Decode(keyed.Encode(Samples(kPixelCount * 3)), "keyed");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width, kWidth);
}

}  // namespace
}  // namespace desktop
