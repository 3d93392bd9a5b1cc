#include "fuzz/Fuzzer.h"

#include <filesystem>
#include <fstream>
#include <iostream>

// The last argument is the corpus directory, which gets the seeds, or an input to run again.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The game rightly complains about nearly every input.
    std::cerr.rdbuf(nullptr);

    const std::filesystem::path corpus = (*argv)[*argc - 1];
    if (!std::filesystem::is_directory(corpus)) return 0;
    int number = 0;
    for (const engine::Bytes& seed : Seeds()) {
        std::ofstream(corpus / ("seed-" + std::to_string(++number)), std::ios::binary)
            << engine::AsText(seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz({data, size});
    return 0;
}
