#pragma once

#include "engine/Bytes.h"

// The start of a PNG file: all that the headless display reads of one.
inline engine::Bytes FakeImage(int width, int height) {
    engine::Bytes bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (const int side : {width, height}) {
        for (const int shift : {24, 16, 8, 0}) {
            bytes.push_back(static_cast<std::uint8_t>(side >> shift));
        }
    }
    return bytes;
}
