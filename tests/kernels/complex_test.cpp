#include "kernels/vector/bodies.h"
#include "tests/support/guarded.h"
#include "tests/support/levels.h"
#include "tests/support/signals.h"

#include <bit>

namespace {

using test::Guarded;
using test::Signal;
using Complex = std::complex<double>;

constexpr size_t kMisalignments[] = {0, 1, 4, 8, 12, 28};

DspComplex* asComplex(float* floats) { return reinterpret_cast<DspComplex*>(floats); }
Complex pairAt(const Signal& floats, size_t at) { return {floats[at], floats[at + 1]}; }

Signal interleaved(const Signal& re, const Signal& im) {
    Signal pairs;
    for (size_t i = 0; i < re.size(); ++i)
        pairs.insert(pairs.end(), {re[i], im[i]});
    return pairs;
}

Signal magnitudes(const Signal& re, const Signal& im, size_t misalignment = 0) {
    Guarded<float> src(interleaved(re, im), 8), dst(re.size(), misalignment);
    EXPECT_EQ(dspMagnitude(asComplex(src.data()), dst.data(), std::ssize(re)), kDspOk);
    return dst.values();
}

std::pair<Signal, Signal> polar(const Signal& re, const Signal& im, size_t misalignment = 0) {
    Guarded<float> x(re), y(im, 4), magnitude(re.size(), misalignment), phase(re.size(), misalignment);
    EXPECT_EQ(dspCartToPolar(x.data(), y.data(), magnitude.data(), phase.data(), std::ssize(re)), kDspOk);
    return {magnitude.values(), phase.values()};
}

class ComplexVectors : public test::LevelTest {
protected:
    static DspStatus mulPacked(const float* src, float* srcDst, int32_t len) {
        using namespace dsp;
        constexpr MulPackedBody* bodies[] = {dspMulPackedInPlace_L0, dspMulPackedInPlace_L0, dspMulPackedInPlace_L2,
                                             dspMulPackedInPlace_L2, dspMulPackedInPlace_L4, dspMulPackedInPlace_L5,
                                             dspMulPackedInPlace_L6};
        return bodies[level()](src, srcDst, len);
    }

    static void expectProductsWithConstant(int32_t len, size_t misalignment) {
        const Signal input = test::noise(2 * len);
        Guarded<float> src(input), dst(2 * len, misalignment);
        Signal expected;
        for (int32_t i = 0; i < len; ++i) {
            const Complex product = pairAt(input, 2 * i) * Complex(0.75, -0.625);
            expected.insert(expected.end(), {static_cast<float>(product.real()), static_cast<float>(product.imag())});
        }
        dspMulComplexConst(asComplex(src.data()), {0.75, -0.625}, asComplex(dst.data()), len);
        dspMulComplexConst(asComplex(src.data()), {0.75, -0.625}, asComplex(src.data()), len);
        EXPECT_LT(test::largestDifference(dst.values(), expected), 2e-7) << len << " values at +" << misalignment;
        EXPECT_TRUE(src.values() == dst.values()) << len << " values in place";
    }
};

TEST_P(ComplexVectors, MagnitudesAndPhasesAreAccurateAtEveryLengthAlignmentAndScale) {
    for (int32_t len = 1; len <= 60; ++len)
        for (const size_t misalignment : kMisalignments) {
            const double scale = std::pow(10.0, len / 2 - 13);
            const Signal re = test::noise(len, len, scale), im = test::noise(len, 100 + len, scale);
            const Signal fromPairs = magnitudes(re, im, misalignment);
            const auto [magnitude, phase] = polar(re, im, misalignment);
            for (int32_t i = 0; i < len; ++i) {
                const Complex value(re[i], im[i]);
                ASSERT_NEAR(fromPairs[i] / std::abs(value), 1, 4e-7) << i << " of " << len << " at +" << misalignment;
                ASSERT_NEAR(magnitude[i] / std::abs(value), 1, 4e-7) << i << " of " << len << " at +" << misalignment;
                ASSERT_NEAR(phase[i], std::arg(value), 4e-7) << i << " of " << len << " at +" << misalignment;
            }
        }
}

TEST_P(ComplexVectors, MagnitudesAreExactWhereTheEstimateFails) {
    const Signal im(8);
    const Signal estimates = polar(Signal(8, 5), im).first;
    for (const float awkward : {0.0f, 1e-20f, 1e30f, -INFINITY, NAN}) {
        Signal re(8, 5);
        re[6] = awkward;
        const float exact = std::sqrt(awkward * awkward);
        const Signal block = magnitudes(re, im), split = polar(re, im).first;
        for (const float result : {block[6], split[6]})
            EXPECT_TRUE(result == exact || (std::isnan(result) && std::isnan(exact))) << awkward << " gave " << result;
        EXPECT_EQ(block[0], 5) << "a block is exact as a whole";
        EXPECT_EQ(split[7], estimates[7]) << "a split value does not depend on its neighbours";
    }
}

TEST_P(ComplexVectors, PhasesKeepTheSignsOfZerosAndTheBitsOfLevel0) {
    const Signal re{1, 1, -1, -1, 0, 0, -0.0f, -0.0f, 0, -0.0f}, im{0, -0.0f, 0, -0.0f, 0, -0.0f, 0, -0.0f, 1, -1};
    const Signal phase = polar(re, im).second;
    for (size_t i = 0; i < re.size(); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(phase[i]), std::bit_cast<uint32_t>(std::atan2(im[i], re[i]))) << i;

    const Signal x = test::noise(500, 1), y = test::noise(500, 2);
    Signal baseline(500);
    dsp::dspPhaseSplit_L0(x.data(), y.data(), baseline.data(), 500);
    EXPECT_TRUE(polar(x, y).second == baseline);
}

TEST_P(ComplexVectors, MultiplyByAConstantInPlaceOrNot) {
    for (const size_t misalignment : kMisalignments)
        for (int32_t len = 1; len <= 20; ++len)
            expectProductsWithConstant(len, misalignment);
    expectProductsWithConstant(70'001, 8);
}

TEST_P(ComplexVectors, PackedSpectraMultiplyRealBinsAndPairsExactly) {
    for (int32_t len = 1; len <= 40; ++len) {
        const Signal a = test::noise(len, 1), b = test::noise(len, 2);
        const int32_t realBins = 2 - len % 2;
        Signal expected;
        for (int32_t i = 0; i < realBins; ++i)
            expected.push_back(a[i] * b[i]);
        for (int32_t i = realBins; i < len; i += 2)
            expected.insert(expected.end(), {a[i] * b[i] - a[i + 1] * b[i + 1], a[i] * b[i + 1] + a[i + 1] * b[i]});
        Guarded<float> src(a), srcDst(b, len % 5);
        EXPECT_EQ(mulPacked(src.data(), srcDst.data(), len), kDspOk);
        EXPECT_EQ(srcDst.values(), expected);
    }
}

TEST_P(ComplexVectors, ReportNullPointersBeforeBadLengths) {
    Guarded<float> guarded(2);
    float* data = guarded.data();
    EXPECT_EQ(dspMagnitude(nullptr, data, 0), kDspNullPointer);
    EXPECT_EQ(dspMagnitude(asComplex(data), data, 0), kDspBadLength);
    EXPECT_EQ(dspMagnitudeSplit(data, nullptr, data, 1), kDspNullPointer);
    EXPECT_EQ(dspCartToPolar(data, data, data, data, -1), kDspBadLength);
    EXPECT_EQ(dspMulComplexConst(asComplex(data), {}, nullptr, 1), kDspNullPointer);
    EXPECT_EQ(mulPacked(data, data, 0), kDspBadLength);
    EXPECT_TRUE(guarded.untouched());

    const float re = -2, im = 0;
    EXPECT_EQ(dspCartToPolar(&re, &im, data, nullptr, 1), kDspNullPointer);
    EXPECT_EQ(dspCartToPolar(&re, &im, nullptr, data + 1, 1), kDspNullPointer);
    EXPECT_LT(test::largestDifference(guarded.values(), Signal{2, std::numbers::pi_v<float>}), 1e-6);
}

FOR_EVERY_LEVEL(ComplexVectors);

} // namespace
