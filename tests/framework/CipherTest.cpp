/*
 * Checks the SEED block cipher against published vectors, then the buffer functions built on it
 * against OpenSSL and against hand-made padding. The first test drives the block functions with an
 * expanded key, the others go through SeedCryptography. Encrypt and Decrypt return a byte count,
 * and the caller of Decrypt has to cut its buffer to that count.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Random.h"
#include "framework/SeedCryptography.h"
#include "support/OpenSslSeed.h"

namespace {

std::array<std::uint8_t, 16> FromHex(const std::string& hex) {
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Two digits make one byte, so "5eba" starts with 0x5E, 0xBA. Fewer than 32 digits make
        // substr or stoi throw.
        bytes[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    }
    return bytes;
}

TEST(Cipher, ReproducesTheVectorsOfTheRfc) {
    const char* vectors[][3] = {
        {"00000000000000000000000000000000", "000102030405060708090a0b0c0d0e0f",
         "5ebac6e0054e166819aff1cc6d346cdb"},
        {"000102030405060708090a0b0c0d0e0f", "00000000000000000000000000000000",
         "c11f22f20140505084483597e4370f43"},
        {"4706480851e61be85d74bfb3fd956185", "83a2f8a288641fb9a4e9a5cc2f131c7d",
         "ee54d13ebcae706d226bc3142cd40d4a"},
        {"28dbc3bc49ffd87dcfa509b11d422be7", "b41e6be2eba84a148e2eed84593c5ec7",
         "9b9b7bfcd1813cb95d0b3618f40f5122"},
    };
    for (const auto& [key, plaintext, ciphertext] : vectors) {
        SEED_Engine::RoundKeys keys;
        SEED_Engine::SeedRoundKey(keys, FromHex(key));
        auto block = FromHex(plaintext);
        SEED_Engine::SeedEncrypt(block, keys);
        EXPECT_EQ(block, FromHex(ciphertext));
        SEED_Engine::SeedDecrypt(block, keys);
        EXPECT_EQ(block, FromHex(plaintext));
    }
}

TEST(Cipher, AgreesWithOpenSslAtEveryLength) {
    const OpenSslSeed openSsl;
    ASSERT_TRUE(openSsl.available());
    engine::Random48 dice;
    for (int length = 0; length < 200; ++length) {
        engine::Bytes plaintext(length);
        std::ranges::generate(plaintext, [&dice] { return dice.Next() >> 8; });
        engine::Bytes ciphertext;
        // Padding is added even to whole blocks: 15 bytes become 16, but 16 become 32.
        ASSERT_EQ(SeedCryptography::Encrypt(ciphertext, plaintext), (length / 16 + 1) * 16);
        ASSERT_EQ(openSsl.Decrypt(ciphertext), plaintext);

        engine::Bytes back;
        back.resize(SeedCryptography::Decrypt(back, ciphertext));
        ASSERT_EQ(back, plaintext);
    }
}

TEST(Cipher, StripsOnlyValidPadding) {
    // Only an ending of 2, 2 is valid padding and shortens 32 bytes to 30. A 0, a count above the
    // block size of 16, or a 2 preceded by a 3 leaves all 32.
    const int lastTwoBytesAndLength[][3] = {{0, 0, 32}, {17, 17, 32}, {255, 255, 32}, {3, 2, 32}, {2, 2, 30}};
    for (const auto& [beforeLast, last, length] : lastTwoBytesAndLength) {
        engine::Bytes bytes(32, static_cast<std::uint8_t>(beforeLast));
        bytes.back() = static_cast<std::uint8_t>(last);
        SeedCryptography::Encrypt(bytes, bytes);
        // Encrypting 32 bytes yields 48. Dropping the last block removes the real padding, so
        // Decrypt takes the two chosen bytes for the padding.
        bytes.resize(32);
        EXPECT_EQ(SeedCryptography::Decrypt(bytes, bytes), length) << last;
    }
}

}  // namespace
