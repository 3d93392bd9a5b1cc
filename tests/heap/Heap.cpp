/*
 * Replaces the program's operator new and delete with malloc and free, so that requests pass one
 * counter and one size limit.
 */
#include "heap/Heap.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t allocations = 0;
std::size_t limit = 0;

}  // namespace

std::size_t HeapAllocations() {
    return allocations;
}

void LimitAllocations(std::size_t bytes) {
    limit = bytes;
}

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    // Each request is judged alone, not the sum: at a limit of 100, one of 101 bytes fails.
    if (limit != 0 && size > limit) return nullptr;
    // malloc(0) may return null, which would look like a failure.
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size) {
    void* memory = operator new(size, std::nothrow);
    return memory ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
