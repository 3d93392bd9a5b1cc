#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Bytes.h"

// A picture as the package holds it: one enciphered block with the payload's length, then the payload.
using PackedTexture = engine::Bytes;

class FileSystem {
public:
    // The package. A file that is missing reads as empty.
    static std::string LoadFile(std::string_view path);
    // The image file inside a packed texture; no bytes when that is missing or damaged.
    static engine::Bytes getImageData(std::string_view path);
    static PackedTexture PackImage(engine::ByteView image);
    static std::string_view getXMLStr(std::span<const std::string> strings, int index);
    static int getXMLStrLneth(std::span<const std::string> strings, int index);

    // The writable directory. A file that cannot be looked at may well be there.
    static bool FileExists(std::string_view name);
    static std::optional<engine::Bytes> LoadData(std::string_view name);
    // Replaces the file whole or not at all.
    static bool SaveData(std::string_view name, engine::ByteView bytes);

    // The fields of the progress image: little-endian ints, and flags stored inverted. Each moves the
    // position past its field. Outside the buffer nothing is written, and what is read is 0 or false.
    static constexpr int kHeaderSize = 16;
    static void SetHeader(std::span<std::uint8_t> buffer);
    static std::int32_t ByteToInt(engine::ByteView buffer, int position);
    static std::int32_t GetInt(engine::ByteView buffer, int& position);
    static void SetInt(std::int32_t value, std::span<std::uint8_t> buffer, int& position);
    static bool GetBool(engine::ByteView buffer, int& position);
    static void SetBool(bool value, std::span<std::uint8_t> buffer, int& position);
};
