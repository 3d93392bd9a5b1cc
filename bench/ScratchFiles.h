#pragma once

#include <unistd.h>

#include <filesystem>

#include "desktop/DiskFiles.h"

// The real package and a real data directory, which starts empty and is removed afterwards.
class ScratchFiles : public desktop::DiskFiles {
public:
    ScratchFiles() : DiskFiles(TANK_PACKAGE_DIR, Directory()) {
        std::filesystem::create_directories(Directory());
    }
    ~ScratchFiles() override { std::filesystem::remove_all(Directory()); }

private:
    static std::filesystem::path Directory() {
        return std::filesystem::temp_directory_path() / ("tank-bench-" + std::to_string(getpid()));
    }
};
