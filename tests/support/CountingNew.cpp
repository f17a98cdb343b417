/*
 * Replaces the global allocation operators so that requests made through operator new are counted
 * before malloc or posix_memalign serves them. The throwing forms go through AllocateOrThrow and
 * the nothrow forms straight to Allocate, where the counting happens. The counter and the trap
 * switch are atomics shared by all threads. Direct calls to malloc are not counted.
 */
#include "tests/support/CountingNew.h"

#include <stdlib.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialised, so allocations made by static initialisers before main already find it
// ready. It is never reset: a stretch of code is measured by subtracting two readings.
std::atomic<long> gAllocations{0};
std::atomic<bool> gTrap{false};

// Every form of operator new comes here, so that none allocates past the count: the plain
// and array forms, the ones that return null instead of throwing, and the aligned ones that
// an over-aligned type's new calls.
void* Allocate(std::size_t size, std::size_t alignment) noexcept {
    // Counted before the attempt, so a request that fails counts too.
    ++gAllocations;
    if (gTrap) AllocationTrap();
    // malloc(0) may return null, which AllocateOrThrow would take for exhausted memory.
    if (size == 0) size = 1;
    // malloc already aligns to max_align_t. Where that is 16, a request aligned to 64 goes on to
    // posix_memalign.
    if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
    void* p = nullptr;
    // posix_memalign reports failure by its return code, so p is handed out only on 0.
    return ::posix_memalign(&p, alignment, size) == 0 ? p : nullptr;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    if (void* p = Allocate(size, alignment)) return p;
    throw std::bad_alloc();
}

constexpr std::size_t kPlain = alignof(std::max_align_t);

}  // namespace

// C linkage gives a breakpoint a plain name; noinline and the empty asm keep the compiler from
// dropping calls to an empty function.
extern "C" __attribute__((noinline)) void AllocationTrap() {
    asm volatile("");
}

namespace testing_support {

long AllocationCount() {
    return gAllocations.load();
}

// The switch covers the whole process, so allocations on other threads trap as well.
void TrapAllocations(bool on) {
    gTrap = on;
}

}  // namespace testing_support

void* operator new(std::size_t size) {
    return AllocateOrThrow(size, kPlain);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size, kPlain);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, kPlain);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, kPlain);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(alignment));
}

// malloc and posix_memalign both give back to free, whatever the form.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
// The size is ignored, as free needs only the pointer.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
