/*
 * Feeds made-up CPUID answers to the cache and feature detection and checks what is read from
 * them. Each row describes a processor, which a fake then plays while the cache sizes are queried;
 * the last test instead asks the real processor and compares the answers with the compiler's
 * built-in checks.
 */
#include "tests/kernels/fake_processor.h"

#include <gtest/gtest.h>

namespace {

using namespace dsp;
using test::FakeProcessor;

/// Leaf 4 for a cache of eight ways with lines of 64 bytes.
CpuidWords cacheParameters(uint32_t type, uint32_t kilobytes) { return {type, 7 << 22 | 63, 2 * kilobytes - 1, 0}; }

TEST(CacheSize, FollowsWhatTheProcessorReports) {
    // The expected answer is the 8192 KB entry. The larger type 2 entry is an instruction cache
    // and does not count, and the empty entry ends the list, so the 16384 KB behind it must not be
    // found.
    const std::vector caches{
        cacheParameters(1, 32), cacheParameters(2, 65536), cacheParameters(3, 8192), cacheParameters(3, 256),
        CpuidWords{},           cacheParameters(3, 16384)};
    // The two sizes can differ: largeBytes stays at the descriptor's 4 MB even where the
    // parameters give 8 MB or are absent, and it is 0 for a cache of only 384 KB.
    const struct {
        const char* what;
        FakeProcessor::Description processor;
        DspStatus status;
        int32_t bytes, largeBytes;
    } cases[] = {
        {"another vendor", {.vendor = "SomeoneElse!", .descriptors = {0x4901}}, kDspCacheUnknownProcessor, 0, 0},
        {"too few leaves", {.highestLeaf = 1, .descriptors = {0x4901}}, kDspCacheUnknownProcessor, 0, 0},
        {"the largest descriptor", {.descriptors = {0x7D2C01, 0, 0x30, 0x49000000}}, kDspOk, 4 << 20, 4 << 20},
        {"the largest known cache", {.descriptors = {1, 0xEC43}}, kDspOk, 24 << 20, 24 << 20},
        {"a word without descriptors", {.descriptors = {0x4301, 0x80000049}}, kDspOk, 512 << 10, 512 << 10},
        {"a small cache", {.highestLeaf = 3, .descriptors = {0x413D01}}, kDspOk, 384 << 10, 0},
        {"first-level caches only", {.descriptors = {0x302C01}}, kDspCacheNotDescribed, 0, 0},
        {"several queries needed", {.descriptors = {0x4902}}, kDspCacheNotDescribed, 0, 0},
        {"parameters", {.highestLeaf = 4, .descriptors = {0x4901}, .caches = caches}, kDspOk, 8 << 20, 4 << 20},
        {"no parameters", {.highestLeaf = 4, .descriptors = {0x4901}}, kDspCacheNotDescribed, 0, 4 << 20},
    };
    for (const auto& row : cases) {
        const FakeProcessor processor(row.processor);
        // Starting from -1 shows that a failing query still stores 0.
        int32_t bytes = -1;
        EXPECT_EQ(dspCacheSize(&bytes), row.status) << row.what;
        EXPECT_EQ(bytes, row.bytes) << row.what;
        EXPECT_EQ(largeCacheBytes(), row.largeBytes) << row.what;
    }
    EXPECT_EQ(dspCacheSize(nullptr), kDspNullPointer);
}

TEST(CpuFeatures, DecodeTheIdentificationWords) {
    const FakeProcessor processor(
        {.highestLeaf = 4, .version = {0x000306C3, 2 << 16, 0, 1 << 28}, .caches = {{3 << 26}}});
    // 0x000306C3 reads from the right as stepping 3, model 12, family 6 and, in bits 16 to 19,
    // extended model 3. The 3 in the top bits of leaf 4 is the number of cores less one, hence 4.
    const CpuFeatures features = dspCpuFeatures(FakeProcessor::cpuid);
    EXPECT_EQ(std::tuple(features.family, features.extendedModel, features.model, features.stepping),
              std::tuple(6u, 3u, 12u, 3u));
    EXPECT_EQ(features.coresPerPackage, 4u);
    EXPECT_TRUE(features.hyperThreading);
    EXPECT_FALSE(features.longMode);
}

TEST(CpuFeatures, AgreeWithTheCompilersOnThisProcessor) {
    const CpuFeatures features = dspCpuFeatures();
    EXPECT_TRUE(dspCpuidAvailable() && features.timeStampCounter && features.mmx && features.sse && features.sse2);
    EXPECT_EQ(features.sse3, __builtin_cpu_supports("sse3") != 0);
    EXPECT_EQ(features.ssse3, __builtin_cpu_supports("ssse3") != 0);
    EXPECT_EQ(features.sse41, __builtin_cpu_supports("sse4.1") != 0);
    EXPECT_EQ(features.sse42, __builtin_cpu_supports("sse4.2") != 0);
    EXPECT_EQ(features.avx, __builtin_cpu_supports("avx") != 0);
}

} // namespace
