#include "desktop/PngReader.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace desktop {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
constexpr std::size_t kChunkFrame = 12;  // Length and type before the data, checksum after.
constexpr std::size_t kHeaderLength = 13;
constexpr std::uint32_t kLargestSide = 16384;
constexpr std::size_t kMostInflation = 1032;  // A byte of deflate's stream holds no more than that.
constexpr int kChannelsOut = 4;
constexpr std::uint8_t kOpaque = 255;

enum class Colour : std::uint8_t { Truecolour = 2, Palette = 3, TruecolourAlpha = 6 };
enum class Filter : std::uint8_t { None, Sub, Up, Average, Paeth };

std::uint32_t BigEndian(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           bytes[3];
}

// The same rounding as everything else that the display premultiplies.
std::uint8_t Scaled(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    Colour colour = Colour::Truecolour;
    int channels = 0;
};

std::optional<Header> ReadHeader(engine::ByteView data) {
    if (data.size() != kHeaderLength) return std::nullopt;
    const Header header{BigEndian(&data[0]), BigEndian(&data[4]), static_cast<Colour>(data[9])};
    constexpr std::uint8_t kBitDepth = 8;
    const bool plain = data[8] == kBitDepth && data[10] == 0 && data[11] == 0 && data[12] == 0;
    const bool sized = header.width > 0 && header.width <= kLargestSide && header.height > 0 &&
                       header.height <= kLargestSide;
    if (!plain || !sized) return std::nullopt;
    switch (header.colour) {
        case Colour::Truecolour: return Header{header.width, header.height, header.colour, 3};
        case Colour::Palette: return Header{header.width, header.height, header.colour, 1};
        case Colour::TruecolourAlpha: return Header{header.width, header.height, header.colour, 4};
    }
    return std::nullopt;
}

using Rgba = std::array<std::uint8_t, kChannelsOut>;

// Premultiplied, as the pixels will be.
struct Palette {
    std::array<Rgba, 256> colours{};
    std::size_t size = 0;
};

bool ReadPalette(Palette& palette, engine::ByteView data) {
    if (data.empty() || data.size() % 3 != 0 || data.size() / 3 > palette.colours.size()) return false;
    palette.size = data.size() / 3;
    for (std::size_t i = 0; i < palette.size; ++i) {
        palette.colours[i] = {data[i * 3], data[i * 3 + 1], data[i * 3 + 2], kOpaque};
    }
    return true;
}

bool ReadTransparency(Palette& palette, engine::ByteView alphas) {
    if (alphas.size() > palette.size) return false;
    for (std::size_t i = 0; i < alphas.size(); ++i) {
        Rgba& colour = palette.colours[i];
        colour = {Scaled(colour[0], alphas[i]), Scaled(colour[1], alphas[i]), Scaled(colour[2], alphas[i]),
                  alphas[i]};
    }
    return true;
}

std::uint8_t PaethPredictor(int left, int above, int aboveLeft) {
    const int towardsLeft = std::abs(above - aboveLeft);
    const int towardsAbove = std::abs(left - aboveLeft);
    const int towardsCorner = std::abs(left + above - 2 * aboveLeft);
    if (towardsLeft <= towardsAbove && towardsLeft <= towardsCorner) return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(towardsAbove <= towardsCorner ? above : aboveLeft);
}

// Truecolour rows are undone a pixel at a time, its channels side by side in one vector: the filters that
// look to the left chain from one pixel to the next, but never from one channel to another. The vectors are
// the compiler's own, which become the processor's.
using Lanes = std::int16_t __attribute__((vector_size(16)));       // One pixel in the low four lanes.
using WideLanes = std::uint16_t __attribute__((vector_size(16)));  // Two pixels.
using LaneBytes = std::uint8_t __attribute__((vector_size(4)));

// Each channel of `kPixels` pixels into a lane of its own.
template <int kPixels>
WideLanes Widen(const std::uint8_t* bytes) {
#ifdef __SSE2__
    // Left to themselves, compilers widen these short vectors a lane at a time.
    __m128i packed{};
    if constexpr (kPixels == 1) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, bytes, sizeof pixel);
        packed = _mm_cvtsi32_si128(static_cast<int>(pixel));
    } else {
        std::uint64_t pair = 0;
        std::memcpy(&pair, bytes, sizeof pair);
        packed = _mm_cvtsi64_si128(static_cast<long long>(pair));
    }
    return std::bit_cast<WideLanes>(_mm_unpacklo_epi8(packed, _mm_setzero_si128()));
#else
    WideLanes lanes{};
    for (std::size_t i = 0; i < kPixels * kChannelsOut; ++i)
        lanes[i] = bytes[i];
    return lanes;
#endif
}

// The lanes hold bytes.
template <int kPixels>
void Narrow(WideLanes lanes, std::uint8_t* bytes) {
#ifdef __SSE2__
    const __m128i packed = _mm_packus_epi16(std::bit_cast<__m128i>(lanes), _mm_setzero_si128());
    if constexpr (kPixels == 1) {
        const auto pixel = static_cast<std::uint32_t>(_mm_cvtsi128_si32(packed));
        std::memcpy(bytes, &pixel, sizeof pixel);
    } else {
        const auto pair = static_cast<std::uint64_t>(_mm_cvtsi128_si64(packed));
        std::memcpy(bytes, &pair, sizeof pair);
    }
#else
    for (std::size_t i = 0; i < kPixels * kChannelsOut; ++i)
        bytes[i] = static_cast<std::uint8_t>(lanes[i]);
#endif
}

Lanes LoadPixel(const std::uint8_t* bytes) {
    return std::bit_cast<Lanes>(Widen<1>(bytes));
}

void StorePixel(std::uint8_t* bytes, Lanes lanes) {
    Narrow<1>(std::bit_cast<WideLanes>(lanes), bytes);
}

template <typename Vector>
Vector Select(Vector mask, Vector chosen, Vector otherwise) {
    return (mask & chosen) | (~mask & otherwise);
}

Lanes Absolute(Lanes lanes) {
    const Lanes sign = lanes >> 15;
    return (lanes ^ sign) - sign;
}

template <Filter kFilter>
Lanes Predict(Lanes left, Lanes above, Lanes aboveLeft) {
    if constexpr (kFilter == Filter::None) return Lanes{};
    if constexpr (kFilter == Filter::Sub) return left;
    if constexpr (kFilter == Filter::Up) return above;
    if constexpr (kFilter == Filter::Average) return (left + above) >> 1;
    if constexpr (kFilter == Filter::Paeth) {
        const Lanes alongLeft = above - aboveLeft;
        const Lanes alongAbove = left - aboveLeft;
        const Lanes towardsLeft = Absolute(alongLeft);
        const Lanes towardsAbove = Absolute(alongAbove);
        const Lanes towardsCorner = Absolute(alongLeft + alongAbove);
        const Lanes notLeft = (towardsAbove < towardsLeft) | (towardsCorner < towardsLeft);
        return Select(notLeft, Select(towardsCorner < towardsAbove, aboveLeft, above), left);
    }
}

// Reads `kStep` bytes a pixel and writes four; a fourth byte is read past the last pixel of three. The row
// above is in the written form.
template <std::size_t kStep, Filter kFilter>
void UndoPixels(const std::uint8_t* row, const std::uint8_t* above, std::uint8_t* out, std::uint32_t width) {
    if constexpr (kFilter == Filter::None || kFilter == Filter::Sub || kFilter == Filter::Up) {
        // Sums of bytes, which wrap as the filters want without wider lanes.
        if constexpr (kStep == kChannelsOut && kFilter != Filter::Sub) {
            for (std::size_t i = 0; i < std::size_t{width} * kChannelsOut; ++i) {
                out[i] = static_cast<std::uint8_t>(row[i] + (kFilter == Filter::Up ? above[i] : 0));
            }
            return;
        }
        LaneBytes left{};
        for (std::uint32_t x = 0; x < width; ++x, row += kStep, above += kChannelsOut, out += kChannelsOut) {
            LaneBytes pixel;
            std::memcpy(&pixel, row, sizeof pixel);
            if constexpr (kFilter == Filter::Sub) pixel += left;
            if constexpr (kFilter == Filter::Up) {
                LaneBytes up;
                std::memcpy(&up, above, sizeof up);
                pixel += up;
            }
            std::memcpy(out, &pixel, sizeof pixel);
            left = pixel;
        }
    } else {
        Lanes left{};
        Lanes aboveLeft{};
        for (std::uint32_t x = 0; x < width; ++x, row += kStep, above += kChannelsOut, out += kChannelsOut) {
            const Lanes up = LoadPixel(above);
            left = (LoadPixel(row) + Predict<kFilter>(left, up, aboveLeft)) & 0xFF;
            StorePixel(out, left);
            aboveLeft = up;
        }
    }
}

template <std::size_t kStep>
bool UndoPixels(Filter filter, const std::uint8_t* row, const std::uint8_t* above, std::uint8_t* out,
                std::uint32_t width) {
    switch (filter) {
        case Filter::None: UndoPixels<kStep, Filter::None>(row, above, out, width); return true;
        case Filter::Sub: UndoPixels<kStep, Filter::Sub>(row, above, out, width); return true;
        case Filter::Up: UndoPixels<kStep, Filter::Up>(row, above, out, width); return true;
        case Filter::Average: UndoPixels<kStep, Filter::Average>(row, above, out, width); return true;
        case Filter::Paeth: UndoPixels<kStep, Filter::Paeth>(row, above, out, width); return true;
    }
    return false;
}

// A row of palette indices, undone in place.
bool UndoIndices(Filter filter, std::uint8_t* row, const std::uint8_t* above, std::size_t length) {
    switch (filter) {
        case Filter::None: return true;
        case Filter::Sub:
            for (std::size_t i = 1; i < length; ++i)
                row[i] += row[i - 1];
            return true;
        case Filter::Up:
            for (std::size_t i = 0; i < length; ++i)
                row[i] += above[i];
            return true;
        case Filter::Average:
            row[0] += above[0] / 2;
            for (std::size_t i = 1; i < length; ++i)
                row[i] += (row[i - 1] + above[i]) / 2;
            return true;
        case Filter::Paeth:
            row[0] += above[0];
            for (std::size_t i = 1; i < length; ++i)
                row[i] += PaethPredictor(row[i - 1], above[i], above[i - 1]);
            return true;
    }
    return false;
}

// The same as Scaled(), lane by lane: a division by 255, exact for every product of two bytes plus 127.
WideLanes Premultiplied(WideLanes pixels) {
    const WideLanes alpha = __builtin_shufflevector(pixels, pixels, 3, 3, 3, 3, 7, 7, 7, 7);
    const WideLanes scale = Select(WideLanes{0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF}, WideLanes{} + kOpaque, alpha);
    const WideLanes product = pixels * scale + 127;
    return (product + 1 + (product >> 8)) >> 8;
}

// Done once the row below has been undone against it: premultiplies, or fills in the alpha.
void Finish(Colour colour, std::uint8_t* out, std::uint32_t width, bool& opaque) {
    if (colour == Colour::Truecolour) {
        for (std::uint32_t x = 0; x < width; ++x, out += kChannelsOut)
            out[3] = kOpaque;
        return;
    }
    std::uint8_t alphas = kOpaque;
    std::uint32_t x = 0;
    // Two pixels at a time, without a branch on each.
    for (; x + 2 <= width; x += 2, out += 2 * kChannelsOut) {
        alphas &= out[3] & out[7];
        Narrow<2>(Premultiplied(Widen<2>(out)), out);
    }
    if (x < width) {
        alphas &= out[3];
        for (int channel = 0; channel < 3; ++channel)
            out[channel] = Scaled(out[channel], out[3]);
    }
    opaque = opaque && alphas == kOpaque;
}

// Returns false for a colour outside the palette.
bool LookUp(const Palette& palette, const std::uint8_t* row, std::uint8_t* out, std::uint32_t width,
            bool& opaque) {
    for (std::uint32_t x = 0; x < width; ++x, out += kChannelsOut) {
        if (row[x] >= palette.size) return false;
        const Rgba& colour = palette.colours[row[x]];
        std::ranges::copy(colour, out);
        opaque = opaque && colour[3] == kOpaque;
    }
    return true;
}

// Walks the chunks: reads the header and the palette, and gathers the compressed pixels.
std::optional<Header> ReadChunks(engine::ByteView file, Palette& palette, engine::Bytes& compressed) {
    constexpr std::size_t kLengthSize = 4;
    constexpr std::size_t kTypeSize = 4;
    std::optional<Header> header;
    compressed.clear();
    bool seenPalette = false;
    bool seenTransparency = false;
    bool pixelsBegun = false;
    bool ended = false;
    for (std::size_t at = kSignature.size(); !ended && file.size() - at >= kChunkFrame;) {
        const std::uint32_t length = BigEndian(&file[at]);
        if (length > file.size() - at - kChunkFrame) return std::nullopt;
        const std::string_view type(reinterpret_cast<const char*>(&file[at + kLengthSize]), kTypeSize);
        const engine::ByteView data = file.subspan(at + kLengthSize + kTypeSize, length);
        at += kChunkFrame + length;
        if (!header) {
            if (type != "IHDR" || !(header = ReadHeader(data))) return std::nullopt;
        } else if (type == "IDAT") {
            compressed.insert(compressed.end(), data.begin(), data.end());
            pixelsBegun = true;
        } else if (type == "PLTE") {
            // Each of these comes once, before the pixels, or the file is the general decoder's to judge.
            if (pixelsBegun || std::exchange(seenPalette, true)) return std::nullopt;
            // A suggested palette for a truecolour picture means nothing here.
            if (header->colour == Colour::Palette && !ReadPalette(palette, data)) return std::nullopt;
        } else if (type == "tRNS") {
            if (pixelsBegun || std::exchange(seenTransparency, true)) return std::nullopt;
            // Only a palette's transparency is read here; a colour key is the general decoder's.
            if (header->colour != Colour::Palette || !ReadTransparency(palette, data)) return std::nullopt;
        } else if (type == "IEND") {
            ended = true;
        } else if (std::isupper(static_cast<unsigned char>(type[0])) != 0) {
            return std::nullopt;  // A chunk that changes how the picture reads.
        }
    }
    if (!ended || (header->colour == Colour::Palette && palette.size == 0)) return std::nullopt;
    return header;
}

// Undoes the inflated rows, each led by its filter, into `pixels`. Whether every pixel is opaque; nothing
// for a damaged row.
std::optional<bool> UndoRows(const Header& header, const Palette& palette, engine::Bytes& rows,
                             engine::Bytes& pixels, engine::Bytes& zeros) {
    const std::size_t rowLength = std::size_t{header.width} * header.channels;
    const std::size_t outLength = std::size_t{header.width} * kChannelsOut;
    pixels.resize(outLength * header.height);
    // Above the first row, the filters see zeros.
    if (zeros.size() < outLength) zeros.resize(outLength);
    const std::uint8_t* above = zeros.data();
    bool opaque = true;
    for (std::uint32_t y = 0; y < header.height; ++y) {
        const auto filter = static_cast<Filter>(rows[y * (rowLength + 1)]);
        std::uint8_t* row = &rows[y * (rowLength + 1) + 1];
        std::uint8_t* out = &pixels[y * outLength];
        bool undone = false;
        switch (header.colour) {
            case Colour::Palette:
                undone = UndoIndices(filter, row, above, rowLength) &&
                         LookUp(palette, row, out, header.width, opaque);
                above = row;
                break;
            case Colour::Truecolour: undone = UndoPixels<3>(filter, row, above, out, header.width); break;
            case Colour::TruecolourAlpha:
                undone = UndoPixels<4>(filter, row, above, out, header.width);
                break;
        }
        if (!undone) return std::nullopt;
        if (header.colour == Colour::Palette) continue;
        if (y > 0) Finish(header.colour, out - outLength, header.width, opaque);
        above = out;
    }
    if (header.colour != Colour::Palette) {
        Finish(header.colour, &pixels[outLength * (header.height - 1)], header.width, opaque);
    }
    return opaque;
}

}  // namespace

void PngReader::Release::operator()(libdeflate_decompressor* decompressor) const {
    libdeflate_free_decompressor(decompressor);
}

PngReader::PngReader() : inflater(libdeflate_alloc_decompressor()) {}

std::optional<PngReader::Picture> PngReader::Read(engine::ByteView file) {
    if (!inflater || file.size() < kSignature.size() ||
        !std::ranges::equal(file.first(kSignature.size()), kSignature)) {
        return std::nullopt;
    }
    Palette palette;
    const std::optional<Header> header = ReadChunks(file, palette, compressed);
    if (!header) return std::nullopt;

    // Each row of the file starts with its filter.
    const std::size_t fileRows = (std::size_t{header->width} * header->channels + 1) * header->height;
    // A short file that claims a huge picture must not get the memory for one.
    if (fileRows / kMostInflation > compressed.size()) return std::nullopt;
    rows.resize(fileRows + 1);  // The last pixel of three bytes is read as four.
    if (libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), rows.data(),
                                   fileRows, nullptr) != LIBDEFLATE_SUCCESS) {
        return std::nullopt;
    }

    const std::optional<bool> opaque = UndoRows(*header, palette, rows, pixels, zeros);
    if (!opaque) return std::nullopt;
    return Picture{static_cast<int>(header->width), static_cast<int>(header->height), *opaque, pixels.data()};
}

}  // namespace desktop
