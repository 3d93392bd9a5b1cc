#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The SEED block cipher of RFC 4269.
class SEED_Engine {
public:
    static constexpr std::size_t kBlockSize = 16;

    using Key = std::array<std::uint8_t, 16>;
    using RoundKeys = std::array<std::uint32_t, 32>;
    using Block = std::span<std::uint8_t, kBlockSize>;

    static void SeedRoundKey(RoundKeys& roundKeys, const Key& key);
    static void SeedEncrypt(Block block, const RoundKeys& roundKeys);
    static void SeedDecrypt(Block block, const RoundKeys& roundKeys);
    // Deciphers every whole block on its own, much faster than one call for each.
    static void SeedDecryptBlocks(std::span<std::uint8_t> blocks, const RoundKeys& roundKeys);
};
