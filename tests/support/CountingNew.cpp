/*
 * Replaces the global allocation operators with malloc and free, so that each pass through
 * operator new adds to one atomic counter, which a program can read before and after the work it
 * measures.
 */
#include "tests/support/CountingNew.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> gAllocations{0};
std::atomic<bool> gTrap{false};
}  // namespace

extern "C" __attribute__((noinline)) void AllocationTrap() {
    asm volatile("");
}

namespace testing_support {

long AllocationCount() {
    return gAllocations.load();
}

void TrapAllocations(bool on) {
    gTrap = on;
}

}  // namespace testing_support

void* operator new(std::size_t size) {
    ++gAllocations;
    if (gTrap) AllocationTrap();
    // malloc(0) may return null, which would pass for a failure here, so a request for 0 bytes
    // asks for 1.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
