#pragma once

#include "headless/MemoryFiles.h"

// The pictures of the real package, each cut down to the header that gives its size. A game that starts
// thousands of times would otherwise do little but decipher pixels that nobody looks at.
headless::MemoryFiles::Directory LightPictures();
