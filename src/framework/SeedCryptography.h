#pragma once

#include "engine/Bytes.h"
#include "framework/SEED_Engine.h"

// SEED in CBC mode with a zero initialisation vector, under the key that the game was built with.
class SeedCryptography {
public:
    static const SEED_Engine::Key pbUserKey;

    // Deciphers the whole blocks into the output and returns the length without the padding. Where the
    // padding is not valid, nothing counts as padding. The output keeps every deciphered byte.
    static int Decrypt(engine::Bytes& output, engine::ByteView ciphertext);
    // Pads with 1 to 16 bytes, and returns the padded length.
    static int Encrypt(engine::Bytes& output, engine::ByteView plaintext);
    static void XorBYTE(SEED_Engine::Block block,
                        std::span<const std::uint8_t, SEED_Engine::kBlockSize> other);
};
