// Our deciphering must be at least as fast as OpenSSL's in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/Random.h"
#include "framework/SeedCryptography.h"
#include "support/OpenSslSeed.h"

namespace {

// As large as a background picture.
engine::Bytes MakeCiphertext() {
    engine::Bytes image(1 << 20);
    // The shift drops the lowest eight bits of each number, and the byte keeps the eight above
    // them.
    std::ranges::generate(image, [dice = engine::Random48()]() mutable { return dice.Next() >> 8; });
    engine::Bytes ciphertext;
    SeedCryptography::Encrypt(ciphertext, image);
    return ciphertext;
}

void CipherDecrypt(benchmark::State& state) {
    // The ciphertext is made before the loop, so encrypting it is not timed.
    const engine::Bytes ciphertext = MakeCiphertext();
    for ([[maybe_unused]] auto run : state) {
        // A new buffer for each run makes its allocation part of the measured time.
        engine::Bytes image;
        benchmark::DoNotOptimize(SeedCryptography::Decrypt(image, ciphertext));
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(ciphertext));
}
BENCHMARK(CipherDecrypt)->Unit(benchmark::kMillisecond);

void CipherDecryptOpenSsl(benchmark::State& state) {
    const engine::Bytes ciphertext = MakeCiphertext();
    const OpenSslSeed openSsl;
    if (!openSsl.available()) {
        // No return is needed: after SkipWithError the loop below runs no iterations, so Decrypt
        // is not called.
        state.SkipWithError("this OpenSSL has no SEED");
    }
    for ([[maybe_unused]] auto run : state) {
        benchmark::DoNotOptimize(openSsl.Decrypt(ciphertext));
    }
    // Both benchmarks count ciphertext bytes, which makes their throughput directly comparable.
    state.SetBytesProcessed(state.iterations() * std::ssize(ciphertext));
}
BENCHMARK(CipherDecryptOpenSsl)->Unit(benchmark::kMillisecond);

}  // namespace
