/*
 * Enciphers and deciphers buffers in 16-byte blocks, each chained to the ciphertext block before
 * it. Both directions work in a buffer of their own and move it to the output last, so the input
 * may be a view of the output.
 */
#include "framework/SeedCryptography.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kBlockSize = SEED_Engine::kBlockSize;

SEED_Engine::RoundKeys MakeRoundKeys() {
    SEED_Engine::RoundKeys keys;
    SEED_Engine::SeedRoundKey(keys, SeedCryptography::pbUserKey);
    return keys;
}

template <typename Bytes>
auto BlockAt(Bytes& bytes, std::size_t offset) {
    return std::span(bytes).subspan(offset).template first<kBlockSize>();
}

// The last byte gives the count, and that many bytes at the end must all equal it: 3, 3, 3 counts
// as three, but 5, 3, 3 as none. The limit is tested first, so that last() is not asked for more
// than a block.
std::size_t PaddingOf(engine::ByteView plaintext) {
    const std::size_t count = plaintext.empty() ? 0 : plaintext.back();
    const auto isPadding = [count](std::uint8_t byte) { return byte == count; };
    return count <= kBlockSize && std::ranges::all_of(plaintext.last(count), isPadding) ? count : 0;
}

}  // namespace

const SEED_Engine::Key SeedCryptography::pbUserKey{TANK_TEXTURE_KEY};

int SeedCryptography::Decrypt(engine::Bytes& output, engine::ByteView ciphertext) {
    // An incomplete block at the end is dropped: 37 bytes become 32.
    ciphertext = ciphertext.first(ciphertext.size() / kBlockSize * kBlockSize);
    engine::Bytes plaintext(ciphertext.begin(), ciphertext.end());
    // Unlike enciphering, this chains on the ciphertext alone, so the blocks need not wait their turn.
    SEED_Engine::SeedDecryptBlocks(plaintext, MakeRoundKeys());
    // The first block is left as it is, since XOR with a zero vector changes nothing. The mask
    // comes from the ciphertext because the previous block in plaintext is already deciphered.
    for (std::size_t at = kBlockSize; at < plaintext.size(); at += kBlockSize) {
        XorBYTE(BlockAt(plaintext, at), BlockAt(ciphertext, at - kBlockSize));
    }
    output = std::move(plaintext);
    return static_cast<int>(output.size() - PaddingOf(output));
}

int SeedCryptography::Encrypt(engine::Bytes& output, engine::ByteView plaintext) {
    // 20 bytes get 12 more, and 32 get a full 16, so the last byte is a padding count whatever the
    // length.
    const std::size_t padding = kBlockSize - plaintext.size() % kBlockSize;
    engine::Bytes blocks(plaintext.size() + padding, static_cast<std::uint8_t>(padding));
    std::ranges::copy(plaintext, blocks.begin());
    const SEED_Engine::RoundKeys keys = MakeRoundKeys();
    for (std::size_t at = 0; at < blocks.size(); at += kBlockSize) {
        // The previous block must already be enciphered here, which is why the blocks go strictly
        // in order.
        if (at > 0) XorBYTE(BlockAt(blocks, at), BlockAt(blocks, at - kBlockSize));
        SEED_Engine::SeedEncrypt(BlockAt(blocks, at), keys);
    }
    output = std::move(blocks);
    return static_cast<int>(output.size());
}

void SeedCryptography::XorBYTE(SEED_Engine::Block block, std::span<const std::uint8_t, kBlockSize> other) {
    // Through a copy, which cannot overlap the block, this is a single vector instruction.
    std::array<std::uint8_t, kBlockSize> mask{};
    std::ranges::copy(other, mask.begin());
    for (std::size_t i = 0; i < kBlockSize; ++i) {
        block[i] ^= mask[i];
    }
}
