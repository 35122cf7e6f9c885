#include "kernels/runtime/allocation.h"
#include "tests/support/levels.h"

#include <cstdlib>
#include <cstring>

namespace {

class Allocation : public test::LevelTest {
protected:
    static inline size_t requestedBytes;
    static inline uint8_t* allocation;
    static inline void* released;

    Allocation() {
        requestedBytes = 0;
        dsp::dspAllocator.allocate = [](size_t bytes) -> void* {
            requestedBytes = bytes;
            return allocation;
        };
        dsp::dspAllocator.release = [](void* address) { released = address; };
    }

    ~Allocation() override { dsp::dspAllocator = original_; }

private:
    dsp::DspAllocator original_ = dsp::dspAllocator;
};

TEST_P(Allocation, AlignsInsideTheAllocationAndFindsItAgain) {
    alignas(64) static uint8_t arena[4096];
    for (int offset = 0; offset < 64; ++offset) {
        allocation = arena + offset;
        auto* block = reinterpret_cast<uint8_t*>(dspAllocComplex(256));
        EXPECT_EQ(requestedBytes, 2116u);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 64, 0u);
        EXPECT_GE(block, allocation + 4);
        EXPECT_LE(block, allocation + 67);
        dspFree(block);
        EXPECT_EQ(released, allocation);
    }
}

TEST_P(Allocation, RefusesEmptyAndOverflowingRequestsAndPassesFailureOn) {
    EXPECT_EQ(dspAllocFloat(0), nullptr);
    EXPECT_EQ(dspAllocFloat(-5), nullptr);
    EXPECT_EQ(dspAllocFloat((1 << 30) + 1), nullptr);
    EXPECT_EQ(dspAllocComplex((1 << 29) + 1), nullptr);
    EXPECT_EQ(dspAllocBytes(INT32_MAX - 10), nullptr);
    EXPECT_EQ(requestedBytes, 0u);

    allocation = nullptr;
    EXPECT_EQ(dspAllocBytes(1), nullptr);
    EXPECT_EQ(requestedBytes, 69u);
    dspFree(nullptr);
}

FOR_EVERY_LEVEL(Allocation);

} // namespace
