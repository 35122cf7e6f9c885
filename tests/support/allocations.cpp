#include "tests/support/allocations.h"

#include <cstddef>

namespace {
thread_local int allocationCount = 0;
} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier): the names are the sanitizers' and the C library's
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

extern "C" [[gnu::visibility("default")]] void __sanitizer_malloc_hook(const volatile void*, size_t) {
    ++allocationCount;
}

#elif !defined(_WIN32)

// A program's own definitions take the place of the C library's in everything that it loads.
#pragma GCC visibility push(default)
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name): the C library's names are reserved ones.
void* malloc(size_t bytes) noexcept { return ++allocationCount, __libc_malloc(bytes); }
void* calloc(size_t count, size_t size) noexcept { return ++allocationCount, __libc_calloc(count, size); }
void* realloc(void* block, size_t bytes) noexcept { return ++allocationCount, __libc_realloc(block, bytes); }
void* aligned_alloc(size_t unit, size_t bytes) noexcept { return ++allocationCount, __libc_memalign(unit, bytes); }
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
}
#pragma GCC visibility pop

#endif
// NOLINTEND(bugprone-reserved-identifier)

int test::allocationsDuring(const std::function<void()>& work) {
    const int before = allocationCount;
    work();
    return allocationCount - before;
}
