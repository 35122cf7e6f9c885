#include "tests/support/guarded.h"
#include "tests/support/levels.h"
#include "tests/support/signals.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

using test::Guarded;
using test::Signal;

class Arithmetic : public test::LevelTest {};

struct Operation {
    const char* name;
    DspStatus (*run)(const float* a, const float* b, float* dst, int32_t len);
    float (*expected)(float a, float b, float dst);
};

constexpr Operation kOperations[] = {
    {"dspAddConstInPlace", [](auto*, auto*, auto* dst, int32_t len) { return dspAddConstInPlace(0.3f, dst, len); },
     [](float, float, float dst) { return dst + 0.3f; }},
    {"dspMulInPlace", [](auto* a, auto*, auto* dst, int32_t len) { return dspMulInPlace(a, dst, len); },
     [](float a, float, float dst) { return dst * a; }},
    {"dspMulConst", [](auto* a, auto*, auto* dst, int32_t len) { return dspMulConst(a, 0.3f, dst, len); },
     [](float a, float, float) { return a * 0.3f; }},
    {"dspMulConstInPlace", [](auto*, auto*, auto* dst, int32_t len) { return dspMulConstInPlace(0.3f, dst, len); },
     [](float, float, float dst) { return dst * 0.3f; }},
    {"dspAdd", dspAdd, [](float a, float b, float) { return a + b; }},
};

void expectExactResults(int32_t len, size_t misalignment) {
    const Signal a = test::noise(len, 1), b = test::noise(len, 2), before = test::noise(len, 3);
    for (const Operation& operation : kOperations) {
        Guarded<float> first(a), second(b, 4), dst(before, misalignment);
        Signal expected(len);
        for (int32_t i = 0; i < len; ++i)
            expected[i] = operation.expected(a[i], b[i], before[i]);
        EXPECT_EQ(operation.run(first.data(), second.data(), dst.data(), len), kDspOk);
        EXPECT_TRUE(dst.values() == expected) << operation.name << ", " << len << " elements at +" << misalignment;
    }
}

TEST_P(Arithmetic, IsExactAtEveryLengthAndAlignment) {
    for (int32_t len = 1; len <= 60; ++len)
        for (const size_t misalignment : {0, 1, 4, 8, 12, 28})
            expectExactResults(len, misalignment);
}

TEST_P(Arithmetic, IsExactOnArraysLargerThanTheCaches) {
    for (const size_t misalignment : {0, 2, 4})
        expectExactResults(270'001, misalignment);
}

TEST_P(Arithmetic, NeutralAndZeroConstantsDoNoArithmetic) {
    const Signal awkward{-0.0f, std::bit_cast<float>(0x7FA00001), -INFINITY, -2};
    const Signal zeros(4);
    const auto bits = [](float sample) { return std::bit_cast<uint32_t>(sample); };
    const auto sameBits = [&](const Signal& a, const Signal& b) { return std::ranges::equal(a, b, {}, bits, bits); };

    Signal data = awkward, out(4);
    dspAddConstInPlace(0, data.data(), 4);
    dspMulConstInPlace(1, data.data(), 4);
    dspMulConst(data.data(), 1, out.data(), 4);
    EXPECT_TRUE(sameBits(out, awkward));
    dspMulConst(data.data(), 0, out.data(), 4);
    EXPECT_TRUE(sameBits(out, zeros));
    dspMulConstInPlace(-0.0f, data.data(), 4);
    EXPECT_TRUE(sameBits(data, zeros));
}

TEST_P(Arithmetic, ReportsNullPointersBeforeBadLengthsAndWritesNothing) {
    Guarded<float> data(4);
    for (const Operation& operation : kOperations) {
        EXPECT_EQ(operation.run(data.data(), data.data(), nullptr, 0), kDspNullPointer) << operation.name;
        EXPECT_EQ(operation.run(data.data(), data.data(), data.data(), 0), kDspBadLength) << operation.name;
    }
    EXPECT_EQ(dspAdd(data.data(), nullptr, data.data(), 4), kDspNullPointer);
    EXPECT_TRUE(data.untouched());
}

FOR_EVERY_LEVEL(Arithmetic);

} // namespace
