#pragma once

#include <cstddef>

// How often operator new has been called. A program that asks has that operator replaced.
std::size_t HeapAllocations();
