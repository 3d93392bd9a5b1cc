/*
 * Puts small pictures and string tables into the in-memory package, so that tests can load them by
 * path without real files.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/FileSystem.h"
#include "headless/MemoryFiles.h"
#include "support/FakeImage.h"

inline void AddPicture(headless::MemoryFiles& files, std::string_view path, int width = 4, int height = 4) {
    files.packaged[std::string(path)] = FileSystem::PackImage(FakeImage(width, height));
}

inline void AddStringTable(headless::MemoryFiles& files, std::string_view path,
                           const std::vector<std::string>& texts) {
    /* Texts keep their order and go in unescaped, so they must not contain characters such as & or
       <. */
    std::string xml = "<plist><dict><key>tank</key><array>";
    for (const std::string& text : texts) {
        xml += "<string>" + text + "</string>";
    }
    files.AddPackaged(path, xml + "</array></dict></plist>");
}
