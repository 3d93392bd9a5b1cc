/*
 * Answers package reads from a map first and a real directory second, and keeps what the game
 * writes in another map, off the disk. The failure flags make calls on the writable side fail
 * without changing what is stored.
 */
#include "headless/MemoryFiles.h"

#include <fstream>

namespace headless {

void MemoryFiles::AddPackaged(std::string_view path, std::string_view content) {
    packaged[std::string(path)].assign(content.begin(), content.end());
}

std::optional<engine::Bytes> MemoryFiles::ReadPackaged(std::string_view path) {
    packagedReads.emplace(path);
    if (const auto found = packaged.find(path); found != packaged.end()) {
        return found->second;
    }
    // Without the test for an empty packageDir, the path would be looked up in the working
    // directory.
    if (packageDir.empty() || !std::filesystem::is_regular_file(packageDir / path)) {
        return std::nullopt;
    }
    engine::Bytes bytes(std::filesystem::file_size(packageDir / path));
    std::ifstream(packageDir / path, std::ios::binary)
        .read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    return bytes;
}

std::optional<engine::Bytes> MemoryFiles::Read(std::string_view name) {
    const auto found = written.find(name);
    if (failReads || found == written.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool MemoryFiles::Write(std::string_view name, engine::ByteView bytes) {
    if (failWrites) {
        return false;
    }
    written[std::string(name)].assign(bytes.begin(), bytes.end());
    ++writeCount;
    // Called after the store and the count, so the listener already finds the new content in
    // `written`.
    if (onWrite) onWrite(name, bytes);
    return true;
}

bool MemoryFiles::Rename(std::string_view from, std::string_view to) {
    if (failWrites || !written.contains(from)) {
        return false;
    }
    // Taken out before the target is touched, so renaming a file to its own name keeps its
    // content.
    engine::Bytes bytes = std::move(written.extract(written.find(from)).mapped());
    written[std::string(to)] = std::move(bytes);
    return true;
}

}  // namespace headless
