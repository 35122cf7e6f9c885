// The transforms through their entry points, against double precision.
#include "tests/kernels/fft_reference.h"

namespace {

using namespace test;

// One transform with its input and exact result. The caller gives kind, order and direction; the
// other members are computed from those above them, so their order matters.
struct Case {
    Kind kind;
    int32_t order;
    Direction direction;
    size_t n = size_t{1} << order;
    bool forward = direction == Direction::forward;
    // Real input is n samples forward and n / 2 + 1 bins inverse: 8 and 10 floats for n = 8, 1 and
    // 2 floats for n = 1.
    Signal input = noise(kind == Kind::complex ? 2 * n : forward ? n : n / 2 * 2 + 2, order + 1);
    Exact expected = kind == Kind::complex ? exactTransform(input, direction) : exactRealTransform(input, n, direction);

    double scale(int32_t flag) const {
        if (flag == kDspFftScaleUnitary)
            return 1 / std::sqrt(n);
        // The forward and inverse flags apply 1 / n in their own direction and leave the other at
        // 1; the unitary flag applies 1 / sqrt(n) in both. For n = 16 that is 1/16 or 1/4.
        return flag == (forward ? kDspFftScaleForward : kDspFftScaleInverse) ? 1.0 / n : 1;
    }
};

struct Placement {
    size_t srcMisalignment = 0, dstMisalignment = 0;
    bool inPlace = false;
};

/// Runs transform(src, dst) in arrays of exactly the sizes that it needs.
template <class Transform>
Signal runPlaced(const Signal& input, size_t outputSize, Placement placement, Transform transform) {
    Signal padded = input;
    // In place, the array has to hold the larger of input and output. A real forward transform of
    // 8 samples writes 10 floats, and its inverse reads 10 and writes 8.
    if (placement.inPlace)
        padded.resize(std::max(input.size(), outputSize));
    Guarded<float> src(padded, placement.srcMisalignment);
    if (placement.inPlace) {
        EXPECT_EQ(transform(src.data(), src.data()), kDspOk);
        padded = src.values();
        // Cuts off what remains of a longer input, so that the result has the size of an
        // out-of-place one.
        padded.resize(outputSize);
        return padded;
    }
    Guarded<float> dst(outputSize, placement.dstMisalignment);
    EXPECT_EQ(transform(src.data(), dst.data()), kDspOk);
    EXPECT_TRUE(sameBits(src.values(), input)) << "the source has changed";
    return dst.values();
}

Signal run(const Case& c, Fft& fft, Placement placement, uint8_t* work) {
    return runPlaced(c.input, c.expected.size(), placement,
                     [&](const float* src, float* dst) { return fft.run(c.direction, src, dst, work); });
}

void expectPackedFormAgrees(const Case& c, Fft& fft, const Signal& result) {
    // The packed bodies are fetched per level and called directly. Their data is n floats in both
    // directions, so in place the array needs no extra room.
    const auto body = c.forward ? realBodies().forwardPacked : realBodies().inversePacked;
    for (const bool inPlace : {false, true}) {
        const Signal actual =
            runPlaced(c.forward ? c.input : packed(c.input, c.n), c.n, {.inPlace = inPlace},
                      [&](const float* src, float* dst) { return body(src, dst, fft.real, fft.work()); });
        // The packed form must agree bit for bit with the ordinary one: a forward result is packed
        // first, while an inverse result is plain samples in either form.
        EXPECT_TRUE(sameBits(actual, c.forward ? packed(result, c.n) : result));
    }
}

void expectPlacementMakesNoDifference(const Case& c, Fft& fft, const Signal& result) {
    // The numbers are byte offsets of source and destination. An offset of 1 puts the source off
    // even the alignment of a float; in place, the destination offset has no effect.
    for (const Placement placement : {Placement{.inPlace = true}, {4, 8}, {8, 0, true}, {1, 16}})
        EXPECT_TRUE(sameBits(run(c, fft, placement, fft.work()), result)) << "source at " << placement.srcMisalignment;
    EXPECT_TRUE(sameBits(run(c, fft, {.inPlace = true}, nullptr), result)) << "with a work buffer of its own";
}

double expectCorrect(const Case& c) {
    double worst = 0;
    // The exact result in the Case serves all four flags, as the scale is applied during the
    // comparison.
    for (const int32_t flag : {kDspFftScaleForward, kDspFftScaleInverse, kDspFftScaleUnitary, kDspFftScaleNone}) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << ", flag " << flag << (c.forward ? "" : ", inverse"));
        Fft fft(c.kind, c.order, flag);
        const Signal result = run(c, fft, {}, fft.work());
        const double error = relativeError(result, c.expected, c.scale(flag));
        EXPECT_LT(error, kFftTolerance);
        worst = std::max(worst, error);
        // Placement and packed form are compared with this result and not with the exact one, so a
        // single flag is enough. The unitary one scales in both directions.
        if (flag != kDspFftScaleUnitary)
            continue;
        expectPlacementMakesNoDifference(c, fft, result);
        if (c.kind == Kind::real)
            expectPackedFormAgrees(c, fft, result);
    }
    return worst;
}

void expectCorrect(Kind kind, int32_t firstOrder, int32_t lastOrder) {
    double worst = 0;
    // Each Case lives for one turn, so the data of one size is gone before the next, larger size
    // is built.
    for (int32_t order = firstOrder; order <= lastOrder; ++order)
        for (const Direction direction : kDirections)
            worst = std::max(worst, expectCorrect({kind, order, direction}));
    testing::Test::RecordProperty("worstError", testing::PrintToString(worst));
}

using Transforms = LevelTest;
FOR_EVERY_LEVEL(Transforms);

TEST_P(Transforms, Real) { expectCorrect(Kind::real, 0, 15); }
TEST_P(Transforms, Complex) { expectCorrect(Kind::complex, 0, 14); }

// The smallest size that takes the blocked path, the tiles and the two-level recombination.
TEST_P(Transforms, BlockedRoundTrip) {
    const int32_t order = level() == 0 || level() == 3 ? 19 : 20;
    Fft fft(Kind::real, order, kDspFftScaleInverse);
    const Signal input = noise(size_t{1} << order);
    // The two extra floats hold bin n / 2 of the half spectrum. The inverse runs in place, and the
    // comparison below covers the first n floats.
    Guarded<float> data(input.size() + 2, 8);
    ASSERT_EQ(fft.run(Direction::forward, input.data(), data.data(), fft.work()), kDspOk);
    ASSERT_EQ(fft.run(Direction::inverse, data.data(), data.data(), fft.work()), kDspOk);
    // Two transforms in a row may add up their errors, hence twice the tolerance. The inverse
    // scale of 1 / n brings the signal back to its own size.
    EXPECT_LT(relativeError(data.values(), {input.begin(), input.end()}), 2 * kFftTolerance);
}

using SlowTransforms = LevelTest;
FOR_EVERY_LEVEL(SlowTransforms);

TEST_P(SlowTransforms, Real) { expectCorrect(Kind::real, 16, 20); }
TEST_P(SlowTransforms, Complex) { expectCorrect(Kind::complex, 15, 20); }

/// Two impulses: bin k of their transform is the sum of two roots of unity.
struct TwoImpulses {
    // Comes first because second is computed from it. It must exceed 5'432'101, so that both
    // impulses lie inside; 2^24 = 16'777'216 does.
    int64_t n;
    int64_t first = 5'432'101, second = n - 1'234'566;

    double spectrumError(const std::complex<float>* bins) const {
        const Complex firstStep = rootOfUnity(first, n), secondStep = rootOfUnity(second, n);
        Complex a, b;
        double error = 0;
        for (int64_t k = 0; k < n; ++k, a *= firstStep, b *= secondStep) {
            // The running products gather rounding errors, so both are set afresh every 4096 bins,
            // starting at k = 0.
            if (k % 4096 == 0) {
                // The product is reduced modulo n in integers. For second it can reach about
                // 1.8e16 at n = 2^27, which fits 64 bits but is more than a double holds exactly.
                a = rootOfUnity(first * k % n, n);
                b = rootOfUnity(second * k % n, n);
            }
            error += std::norm(Complex(bins[k]) - a - b);
        }
        // The exact spectrum has energy 2n, since each of the two unit impulses adds 1 in each of
        // the n bins. The quotient is thus a relative RMS error, and in signalError the energy is
        // 2.
        return std::sqrt(error / (2.0 * n));
    }

    double signalError(const std::complex<float>* values) const {
        double error = 0;
        for (int64_t i = 0; i < n; ++i)
            error += std::norm(Complex(values[i]) - (i == first || i == second ? 1.0 : 0.0));
        return std::sqrt(error / 2);
    }
};

TEST_P(SlowTransforms, SecondBlockedDepth) {
    const int32_t order = level() >= 5 ? 27 : level() == 2 || level() == 4 ? 26 : 24;
    Fft fft(Kind::complex, order, kDspFftScaleInverse);
    // Makes sure that the order chosen for this level reaches the second depth at all; otherwise
    // the test could pass without running it.
    ASSERT_NE(fft.record().outerTwiddles[1].bytes, 0u);
    const TwoImpulses impulses{int64_t{1} << order};
    Guarded<std::complex<float>> data(impulses.n, 8);
    std::fill_n(data.data(), impulses.n, 0);
    data.data()[impulses.first] = data.data()[impulses.second] = 1;

    auto* floats = reinterpret_cast<float*>(data.data());
    // Both transforms run in place on one array. The impulses make the exact values easy to
    // compute bin by bin, so no second array of this size is needed.
    ASSERT_EQ(fft.run(Direction::forward, floats, floats, fft.work()), kDspOk);
    EXPECT_LT(impulses.spectrumError(data.data()), kFftTolerance);
    ASSERT_EQ(fft.run(Direction::inverse, floats, floats, fft.work()), kDspOk);
    EXPECT_LT(impulses.signalError(data.data()), kFftTolerance);
}

} // namespace
