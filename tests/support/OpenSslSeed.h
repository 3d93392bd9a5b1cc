/*
 * Decrypts SEED-CBC through OpenSSL with the game's key and a zero initial vector. Callers check
 * available() first, because the cipher is null where OpenSSL does not offer it.
 */
#pragma once

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <array>
#include <memory>

#include "framework/SeedCryptography.h"

// OpenSSL's SEED-CBC under the game's key: the yardstick for our cipher's results and for its speed.
class OpenSslSeed {
public:
    bool available() const { return cipher != nullptr; }

    // No bytes when the ciphertext or its padding is not valid.
    engine::Bytes Decrypt(engine::ByteView ciphertext) const {
        constexpr std::array<std::uint8_t, SEED_Engine::kBlockSize> kZeroVector{};
        // OpenSSL may write up to a block more than the input size during an update.
        engine::Bytes plaintext(ciphertext.size() + SEED_Engine::kBlockSize);
        int length = 0;
        int rest = 0;
        // The final call checks the padding. For 20 bytes of text in 32 of ciphertext, the update
        // yields 16 and the final call 4.
        const bool valid = EVP_DecryptInit(context.get(), cipher.get(), SeedCryptography::pbUserKey.data(),
                                           kZeroVector.data()) &&
                           EVP_DecryptUpdate(context.get(), plaintext.data(), &length, ciphertext.data(),
                                             static_cast<int>(ciphertext.size())) &&
                           EVP_DecryptFinal(context.get(), plaintext.data() + length, &rest);
        plaintext.resize(valid ? length + rest : 0);
        return plaintext;
    }

private:
    template <typename T, typename Result = void>
    using Owned = std::unique_ptr<T, Result (*)(T*)>;

    // SEED lives in the legacy provider, so this member must come before the cipher fetch. The 1
    // keeps the default provider available.
    Owned<OSSL_PROVIDER, int> legacy{OSSL_PROVIDER_try_load(nullptr, "legacy", 1), OSSL_PROVIDER_unload};
    Owned<EVP_CIPHER> cipher{EVP_CIPHER_fetch(nullptr, "SEED-CBC", nullptr), EVP_CIPHER_free};
    Owned<EVP_CIPHER_CTX> context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};
