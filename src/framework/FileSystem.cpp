/*
 * Reads files from the package, reads and writes those in the writable directory, and converts
 * fields to and from bytes. A packed texture is built by PackImage and taken apart by
 * getImageData, which agree on one enciphered block that carries the payload's length at byte 5.
 * The field methods advance a position that the caller keeps. Nothing in the buffer marks a field,
 * so fields must be read in the order in which they were written.
 */
#include "framework/FileSystem.h"

#include <algorithm>
#include <array>

#include "engine/Platform.h"
#include "framework/Enums.h"
#include "framework/SeedCryptography.h"

namespace {

constexpr std::size_t kBlockSize = SEED_Engine::kBlockSize;
constexpr int kPayloadLengthAt = 5;

constexpr std::array<std::uint8_t, FileSystem::kHeaderSize> kProgressHeader{'Q', 'A', 'V', 'R', 'I', 'M',
                                                                            'O', 'S', 1,   0,   0,   'A'};

constexpr int kIntSize = 4;

engine::Files& Files() {
    return engine::CurrentPlatform().files;
}

bool Holds(engine::ByteView buffer, int position, int size) {
    // Subtracting from the signed length avoids overflow in position + size and gives a negative
    // limit for a buffer that is too short. With 16 bytes and a size of 4, position 12 is the last
    // that fits.
    return position >= 0 && position <= std::ssize(buffer) - size;
}

}  // namespace

std::string FileSystem::LoadFile(std::string_view path) {
    const std::optional<engine::Bytes> file = Files().ReadPackaged(path);
    return file ? std::string(engine::AsText(*file)) : std::string();
}

engine::Bytes FileSystem::getImageData(std::string_view path) {
    const std::string content = LoadFile(path);
    const engine::ByteView file = engine::AsBytes(content);
    if (file.size() < kBlockSize) return {};
    engine::Bytes header;
    SeedCryptography::Decrypt(header, file.first(kBlockSize));
    const std::int32_t length = ByteToInt(header, kPayloadLengthAt);
    const engine::ByteView rest = file.subspan(kBlockSize);
    // Zero, a broken block or more than the file holds is refused before the call to first(),
    // whose count must lie within the span. A header too short to hold the length has read as 0
    // and stops here too.
    if (length <= 0 || length % kBlockSize != 0 || length > std::ssize(rest)) return {};
    engine::Bytes image;
    // Decrypt runs before the resize, and its result cuts the buffer to the number of bytes it
    // reports.
    image.resize(SeedCryptography::Decrypt(image, rest.first(length)));
    return image;
}

PackedTexture FileSystem::PackImage(engine::ByteView image) {
    engine::Bytes payload;
    // The payload is enciphered first because the header records its enciphered length, not the
    // image's.
    const int length = SeedCryptography::Encrypt(payload, image);
    // One byte short of a block, which the padding fills up.
    std::array<std::uint8_t, kBlockSize - 1> header{};
    int position = kPayloadLengthAt;
    SetInt(length, header, position);

    PackedTexture file;
    SeedCryptography::Encrypt(file, header);
    file.insert(file.end(), payload.begin(), payload.end());
    return file;
}

std::string_view FileSystem::getXMLStr(std::span<const std::string> strings, int index) {
    return AnyIndex(index).IsInside(strings) ? std::string_view(strings[index]) : "";
}

int FileSystem::getXMLStrLneth(std::span<const std::string> strings, int index) {
    return static_cast<int>(getXMLStr(strings, index).size());
}

bool FileSystem::FileExists(std::string_view name) {
    return Files().LookUp(name) != engine::Presence::Absent;
}

std::optional<engine::Bytes> FileSystem::LoadData(std::string_view name) {
    return Files().Read(name);
}

bool FileSystem::SaveData(std::string_view name, engine::ByteView bytes) {
    return Files().Write(name, bytes);
}

void FileSystem::SetHeader(std::span<std::uint8_t> buffer) {
    if (Holds(buffer, 0, kHeaderSize)) std::ranges::copy(kProgressHeader, buffer.begin());
}

std::int32_t FileSystem::ByteToInt(engine::ByteView buffer, int position) {
    if (!Holds(buffer, position, kIntSize)) return 0;
    std::uint32_t value = 0;
    for (int i = 0; i < kIntSize; ++i) {
        // Widening to unsigned first keeps a high byte of 128 or more from shifting into a sign
        // bit. The bytes 10 27 00 00 in hex give 10000.
        value |= std::uint32_t{buffer[position + i]} << 8 * i;
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t FileSystem::GetInt(engine::ByteView buffer, int& position) {
    const std::int32_t value = ByteToInt(buffer, position);
    position += kIntSize;
    return value;
}

void FileSystem::SetInt(std::int32_t value, std::span<std::uint8_t> buffer, int& position) {
    if (Holds(buffer, position, kIntSize)) {
        for (int i = 0; i < kIntSize; ++i) {
            buffer[position + i] = static_cast<std::uint8_t>(value >> 8 * i);
        }
    }
    position += kIntSize;
}

bool FileSystem::GetBool(engine::ByteView buffer, int& position) {
    // A zero byte is true, so a zero-filled buffer reads as true flags, while a position outside
    // the buffer reads as false.
    const bool value = Holds(buffer, position, 1) && buffer[position] == 0;
    ++position;
    return value;
}

void FileSystem::SetBool(bool value, std::span<std::uint8_t> buffer, int& position) {
    if (Holds(buffer, position, 1)) buffer[position] = value ? 0 : 1;
    ++position;
}
