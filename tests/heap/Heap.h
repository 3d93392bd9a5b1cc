#pragma once

#include <cstddef>

// How often operator new has been called. A program that asks has that operator replaced.
std::size_t HeapAllocations();
// From now on a request for more bytes than this fails, as on a phone with little memory; 0 for no limit.
void LimitAllocations(std::size_t bytes);
