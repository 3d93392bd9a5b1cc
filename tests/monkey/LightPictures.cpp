/*
 * Walks the package directory, decrypts the start of each .qvi file and packs that piece again as
 * a small picture of its own.
 */
#include "monkey/LightPictures.h"

#include <array>
#include <fstream>

#include "framework/FileSystem.h"
#include "framework/SeedCryptography.h"

headless::MemoryFiles::Directory LightPictures() {
    headless::MemoryFiles::Directory pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TANK_PACKAGE_DIR)) {
        if (entry.path().extension() != ".qvi") continue;

        // The array begins as zeros, so a file that ends early leaves zeros at the end.
        std::array<char, 2 * SEED_Engine::kBlockSize> start{};
        std::ifstream(entry.path(), std::ios::binary)
            .seekg(SEED_Engine::kBlockSize)
            .read(start.data(), start.size());
        engine::Bytes header;
        SeedCryptography::Decrypt(header, engine::AsBytes({start.data(), start.size()}));
        // The key is the path within the package, without the directory in front.
        pictures[entry.path().lexically_relative(TANK_PACKAGE_DIR)] = FileSystem::PackImage(header);
    }
    return pictures;
}
