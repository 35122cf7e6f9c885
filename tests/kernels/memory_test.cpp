/*
 * Checks the fills, copies and moves of each level byte for byte, then the sizes at which they
 * turn to streaming stores. A table indexed by the level supplies the functions to call, and
 * guarded or larger buffers at chosen offsets show whether exactly the requested bytes were
 * written. Sizes past the caches are tried under a fake processor that reports a chosen cache, so
 * the outcome does not hang on the machine that runs the tests.
 */
#include "kernels/memory/bodies.h"
#include "kernels/memory/levels.h"
#include "tests/kernels/fake_processor.h"
#include "tests/support/guarded.h"
#include "tests/support/levels.h"

#include <bit>
#include <random>

namespace {

using namespace dsp;
using test::FakeProcessor;
using test::Guarded;
using Bytes = std::vector<uint8_t>;

struct Bodies {
    ZeroBody* zero;
    MoveBody* move;
    ZeroBytesBody* zeroBytes;
    CopyBytesBody* copyBytes;
    Fill64Kernel* fill64;
    Fill128Kernel* fill128;
};

// The index is the level itself. Row 1 is empty, so its pointers are null and no test may run at
// level 1. Level 3 brings only its own byte functions and shares the rest with level 2.
constexpr Bodies kBodies[] = {
    {dspZero_L0, dspMove_L0, dspZeroBytes_L0, dspCopyBytes_L0, dspFill64Kernel_L0, dspFill128Kernel_L0},
    {},
    {dspZero_L2, dspMove_L2, dspZeroBytes_L2, dspCopyBytes_L2, dspFill64Kernel_L2, dspFill128Kernel_L2},
    {dspZero_L2, dspMove_L2, dspZeroBytes_L3, dspCopyBytes_L3, dspFill64Kernel_L2, dspFill128Kernel_L2},
    {dspZero_L4, dspMove_L4, dspZeroBytes_L4, dspCopyBytes_L4, dspFill64Kernel_L4, dspFill128Kernel_L4},
    {dspZero_L5, dspMove_L5, dspZeroBytes_L5, dspCopyBytes_L5, dspFill64Kernel_L5, dspFill128Kernel_L5},
    {dspZero_L6, dspMove_L6, dspZeroBytes_L6, dspCopyBytes_L6, dspFill64Kernel_L6, dspFill128Kernel_L6},
};

// The generator starts from its default seed on each call, so equal counts give equal bytes and a
// failure can be repeated.
Bytes randomBytes(size_t count) {
    std::minstd_rand generator;
    Bytes bytes(count);
    std::ranges::generate(bytes, [&] { return static_cast<uint8_t>(generator() >> 8); });
    return bytes;
}

float* asFloats(uint8_t* bytes) { return reinterpret_cast<float*>(bytes); }

class Memory : public test::LevelTest {
protected:
    const Bodies& bodies = kBodies[level()];

    template <class Pattern>
    static void expectFilled(Pattern pattern, size_t bytes, size_t misalignment, auto fill) {
        // Rounds up to whole patterns: 17 bytes become two patterns of 16 bytes, and 1 byte
        // becomes one.
        const auto count = static_cast<int32_t>((bytes + sizeof pattern - 1) / sizeof pattern);
        Guarded<Pattern> dst(count, misalignment);
        fill(pattern, dst.data(), count);
        // Compares bytes, not values, because the float pattern used below is a NaN and would not
        // equal itself.
        EXPECT_EQ(std::memcmp(dst.values().data(), std::vector(count, pattern).data(), count * sizeof pattern), 0)
            << count << " patterns of " << sizeof pattern << " bytes at +" << misalignment;
    }

    void expectFills(size_t bytes, size_t misalignment) const {
        // The bits are those of a signalling NaN. Arithmetic on the value would quieten it to
        // 0x7FE12345, so only a fill that moves the bits untouched passes.
        expectFilled(std::bit_cast<float>(0x7FA12345), bytes, misalignment, dspFill);
        expectFilled(0.0f, bytes, misalignment, [&](float, float* dst, int32_t len) { bodies.zero(dst, len); });
        expectFilled(uint8_t{0}, bytes, misalignment, [&](int, void* dst, int32_t n) { bodies.zeroBytes(dst, n); });
        expectFilled(uint64_t{0x0102030405060708}, bytes, misalignment, bodies.fill64);
        // No two bytes of the pattern are alike, so swapped halves or a start in mid-pattern show
        // up.
        expectFilled(Bits128{0x0102030405060708, 0x1112131415161718}, bytes, misalignment, bodies.fill128);
    }

    void expectCopies(int32_t bytes, size_t srcMisalignment, size_t dstMisalignment) const {
        SCOPED_TRACE(testing::Message() << bytes << " bytes from +" << srcMisalignment << " to +" << dstMisalignment);
        const Bytes original = randomBytes(bytes);
        Guarded<uint8_t> src(original, srcMisalignment), dst(bytes, dstMisalignment), floats(bytes, dstMisalignment);
        bodies.copyBytes(src.data(), dst.data(), bytes);
        EXPECT_TRUE(dst.values() == original);
        // dspCopy counts floats, so it can only take part when the bytes divide by 4.
        if (bytes % 4 == 0) {
            dspCopy(asFloats(src.data()), asFloats(floats.data()), bytes / 4);
            // Copying an array onto itself must leave it as it was.
            dspCopy(asFloats(floats.data()), asFloats(floats.data()), bytes / 4);
            EXPECT_TRUE(floats.values() == original);
        }
    }
};

TEST_P(Memory, FillsAndCopiesExactlyTheBytesAskedFor) {
    // Each length up to 72 is tried, then steps of 13. As 13 is odd, the later lengths still run
    // through all remainders modulo 32.
    for (int32_t bytes = 1; bytes < 600; bytes += bytes < 72 ? 1 : 13)
        for (const size_t misalignment : {0, 1, 2, 4, 8, 12, 16, 31}) {
            expectFills(bytes, misalignment);
            expectCopies(bytes, 0, misalignment);
            expectCopies(bytes, misalignment, misalignment);
        }
}

TEST_P(Memory, WritesTheSameBytesPastTheCaches) {
    // The fake cache makes these sizes large on any machine. The 52 bytes on top are less than a
    // line of 64, so a tail remains after the whole lines.
    const FakeProcessor oneMegabyteCache({.descriptors = {0x4401}});
    expectFills((2 << 20) + 52, 2);
    expectCopies((1 << 20) + 52, 5, 4);
}

// Level 4 copies from the end unless the source lies just above the destination in its page.
TEST_P(Memory, CopiesAlikeWhateverThePageOffsets) {
    constexpr int32_t kPage = 4096, kBytes = 3 * kPage + 72, kSrcStart = 4 * kPage;
    const Bytes original = randomBytes(kBytes);
    // Each distance is the source's offset in its page less the destination's. A negative one
    // moves the destination up instead: 3936 - 4096 = -160 puts it 160 bytes into its page with
    // the source at the start of another.
    for (const int32_t distance : {0, 16, 160, 176, 3936 - kPage, 3952 - kPage, 8, 1}) {
        Bytes area = randomBytes(10 * kPage);
        // The bytes from the start of the area to the next page boundary: an address ending in
        // 0x010 gives 4080, an aligned one 0.
        const size_t pageStart = -reinterpret_cast<uintptr_t>(area.data()) % kPage;
        uint8_t* dst = area.data() + pageStart + std::max(-distance, 0);
        uint8_t* src = area.data() + pageStart + kSrcStart + std::max(distance, 0);
        std::ranges::copy(original, src);
        Bytes expected = area;
        std::ranges::copy(original, expected.begin() + (dst - area.data()));
        bodies.copyBytes(src, dst, kBytes);
        // Comparing the whole area also catches bytes written around the destination and changes
        // to the source.
        EXPECT_TRUE(area == expected) << distance;
    }
}

TEST_P(Memory, MovesOverlappingRegionsInBothDirections) {
    constexpr int32_t kCentre = 200;
    for (const int32_t len : {1, 2, 3, 4, 7, 8, 9, 16, 17, 33, 100, 8191, 8192}) {
        // The margin of 200 bytes on either side is as wide as the largest shift, so the moved
        // region stays inside the buffer.
        const Bytes original = randomBytes(4 * len + 2 * kCentre);
        for (const int32_t shift : {-200, -33, -16, -4, -1, 0, 1, 4, 16, 33, 200}) {
            Bytes expected = original;
            // Reads from the untouched original, so the expected bytes do not depend on the
            // direction of copying.
            std::copy_n(original.data() + kCentre, 4 * len, expected.data() + kCentre + shift);
            Guarded<uint8_t> data(original);
            bodies.move(asFloats(data.data() + kCentre), asFloats(data.data() + kCentre + shift), len);
            EXPECT_TRUE(data.values() == expected) << len << " floats by " << shift << " bytes";
        }
    }
}

TEST_P(Memory, ReportsNullPointersBeforeBadLengthsAndWritesNothing) {
    Guarded<float> data(4);
    EXPECT_EQ(dspFill(1, nullptr, 0), kDspNullPointer);
    EXPECT_EQ(dspFill(1, data.data(), 0), kDspBadLength);
    EXPECT_EQ(dspCopy(nullptr, data.data(), 0), kDspNullPointer);
    EXPECT_EQ(dspCopy(data.data(), data.data(), -1), kDspBadLength);
    EXPECT_EQ(bodies.zero(nullptr, 4), kDspNullPointer);
    EXPECT_EQ(bodies.zeroBytes(data.data(), 0), kDspBadLength);
    EXPECT_TRUE(data.untouched());
}

FOR_EVERY_LEVEL(Memory);

TEST(StreamingStores, BeginAtEachOperationsThreshold) {
    using namespace dsp::memory;
    constexpr uint32_t kSmallCache = 0x4301, kLargeCache = 0x4901; // 512 KB and 4 MB
    // firstStreamed is the smallest size that streams, which shows whether a limit is itself
    // included: level 0 zeroing streams only above 512 KB with the small cache (0x80001), but at
    // exactly 4 MB with the large one (0x400000).
    const struct {
        StreamRule rule;
        uint32_t descriptors;
        size_t firstStreamed;
    } cases[] = {
        {Level0::kStreamFill, kSmallCache, 0x100001}, {Level0::kStreamFill, kLargeCache, 0x400001},
        {Level0::kStreamZero, kSmallCache, 0x80001},  {Level0::kStreamZero, kLargeCache, 0x400000},
        {Level0::kStreamCopy, kSmallCache, 0x40000},  {Level2::kStreamCopy, kSmallCache, 0x40001},
        {Level4::kStreamCopy, kSmallCache, 0x100000}, {Level4::kStreamCopy, kLargeCache, 0x200000},
        {Level5::kStreamFill, kSmallCache, 0x200001}, {Level6::kStreamZero, kLargeCache, 0x400001},
    };
    for (const auto& row : cases) {
        const FakeProcessor processor({.descriptors = {row.descriptors}});
        EXPECT_FALSE(row.rule.applies(row.firstStreamed - 1)) << row.firstStreamed;
        EXPECT_TRUE(row.rule.applies(row.firstStreamed)) << row.firstStreamed;
    }
    // With no cache described there is no limit to compare with, and even 1 GB must not stream.
    const FakeProcessor unknownCaches({});
    EXPECT_FALSE(Level0::kStreamFill.applies(1 << 30));
}

} // namespace
