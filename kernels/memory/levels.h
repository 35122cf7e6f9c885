// How the levels differ in the memory operations.
#pragma once

#include "kernels/runtime/cache.h"
#include "kernels/simd/vectors.h"

#include <cstddef>

namespace dsp::memory {
namespace {

inline constexpr size_t kKilobyte = 1024;
inline constexpr size_t kMegabyte = 1024 * kKilobyte;

/// When an operation is so large that it writes past the caches.
struct StreamRule {
    enum Reach { aboveCache, fromCache, aboveHalfCache, fromHalfCache };

    size_t aboveBytes; ///< up to here the cache size is not even asked for
    Reach reach;
    int32_t (*cacheBytes)();

    bool applies(size_t bytes) const {
        const size_t cache = bytes > aboveBytes ? cacheBytes() : 0;
        if (cache == 0)
            return false;
        const size_t limit = reach == aboveHalfCache || reach == fromHalfCache ? cache / 2 : cache;
        return reach == fromCache || reach == fromHalfCache ? bytes >= limit : bytes > limit;
    }
};

inline int32_t anyCacheBytes() {
    int32_t size = 0;
    dspCacheSize(&size);
    return size;
}

struct Level0 : Sse {
    static constexpr StreamRule kStreamFill{kMegabyte, StreamRule::aboveCache, largeCacheBytes};
    static constexpr StreamRule kStreamZero{512 * kKilobyte, StreamRule::fromCache, largeCacheBytes};
    static constexpr StreamRule kStreamCopy{128 * kKilobyte, StreamRule::fromHalfCache, largeCacheBytes};
    static constexpr size_t kFillStepBytes = 64;
    static constexpr size_t kCopyStepBytes = 64;
    /// A streaming copy first touches its source at this distance, a stretch at a time. 0: it does not.
    static constexpr size_t kReadAheadStride = 32;
    static constexpr bool kCopiesByPageOffset = false;
};

struct Level2 : Level0 {
    static constexpr StreamRule kStreamCopy{128 * kKilobyte, StreamRule::aboveHalfCache, largeCacheBytes};
    static constexpr size_t kCopyStepBytes = 128;
    static constexpr size_t kReadAheadStride = 0;
};

struct Level4 : Level0 {
    static constexpr StreamRule kStreamCopy{kMegabyte - 1, StreamRule::fromHalfCache, largeCacheBytes};
    static constexpr size_t kReadAheadStride = 64;
    static constexpr bool kCopiesByPageOffset = true;
};

/// Long copies are left to the processor's string instruction.
struct Level5 : Avx {
    static constexpr StreamRule kStreamFill{2 * kMegabyte, StreamRule::aboveCache, anyCacheBytes};
    static constexpr StreamRule kStreamZero = kStreamFill;
    static constexpr size_t kFillStepBytes = 256;
    static constexpr size_t kCopyStepBytes = 64;
};

struct Level6 : Level5 {};

} // namespace
} // namespace dsp::memory
