/*
 * Checks CResample and its low-pass tables for the factors 2, 3, 4 and 6. The tables are measured
 * against the figures in kDesigns; then both directions, each in two forms, are compared with
 * plain zero-stuffing or sample-dropping around a direct convolution. The input goes in as uneven
 * blocks through streamed(), so history and phase must carry over from call to call.
 */
#include "framework/resampler.h"

#include "framework/resampler_tables.h"
#include "tests/framework/convolution.h"
#include "tests/support/allocations.h"

#include <gtest/gtest.h>

#include <climits>
#include <numeric>

namespace tessaron {
namespace {

using namespace test;

// What one factor's low-pass must achieve: the deviation is a linear gain around 1, the stop band
// an upper limit in decibels. The tap values pin the table itself.
struct Design {
    int factor;
    std::span<const float> taps;
    double passbandDeviation;
    double stopbandDb;
    double centreTap;
    double tapSum;
    std::array<float, 4> firstTaps;
};

const Design kDesigns[] = {
    {2, kAntiAliasTaps2, 4e-7, -136, 0.4208983, 0.9999998, {-1e-8f, -6e-8f, -8e-8f, 3e-8f}},
    {3, kAntiAliasTaps3, 3.5e-5, -118, 0.2941736, 0.9999675, {6.9e-7f, -5.6e-7f, -3.4e-6f, -7.13e-6f}},
    {4, kAntiAliasTaps4, 4.6e-4, -96, 0.2239090, 0.9995536, {1.285e-5f, 1.121e-5f, 5.18e-6f, -1.222e-5f}},
    {6, kAntiAliasTaps6, 0.0170, -85, 0.1490161, 1.0163921, {-7.074e-5f, -1.3466e-4f, -2.4248e-4f, -3.8313e-4f}},
};

// The counts add up to kStreamLength, and streamed() relies on that to read the whole input and no
// more. They include an empty block and lengths that the factors do not divide.
constexpr unsigned kRaggedBlocks[] = {1, 0, 10, 2048, 7, 700, 2};
constexpr size_t kStreamLength = 2768;

/// Feeds `resample(in, out, count, outCount)` the input in ragged blocks.
template <class Resample>
Signal streamed(const Signal& input, const Resample& resample) {
    // Six is the largest factor, so interpolated output fits as well.
    Signal output(6 * input.size());
    size_t read = 0;
    size_t written = 0;
    for (const unsigned count : kRaggedBlocks) {
        // A call that leaves the count unset, say for the empty block, would move the write
        // position by 99 and spoil the result.
        unsigned outCount = 99;
        EXPECT_EQ(resample(&input[read], &output[written], count, &outCount), CResample::kOk);
        read += count;
        written += outCount;
    }
    output.resize(written);
    return output;
}

void expectSame(const Signal& actual, const Signal& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_LT(largestDifference(actual, expected), 3e-6);
}

class Resampler : public testing::TestWithParam<Design> {
protected:
    void SetUp() override { resampler.setFactor(factor); }

    const int factor = GetParam().factor;
    const Signal input = noise(kStreamLength);
    CResample resampler;
};

TEST_P(Resampler, TheLowPassMeetsItsDesign) {
    const Design& design = GetParam();
    EXPECT_TRUE(std::equal(design.taps.begin(), design.taps.end(), design.taps.rbegin()));
    EXPECT_NEAR(design.taps[127], design.centreTap, 1e-7);
    EXPECT_NEAR(std::accumulate(design.taps.begin(), design.taps.end(), 0.0), design.tapSum, 1e-7);
    EXPECT_TRUE(std::ranges::equal(design.taps.first(4), design.firstTaps));
    // At this rate the pass band ends at 0.425 of the lower rate and the stop band runs from its
    // half up to half the higher rate. For factor 3 that is 500 to 1500 Hz of 3000.
    const double rateHz = 1000 * factor; // the lower rate is 1000 Hz
    for (int hz = 0; hz <= 425; ++hz)
        ASSERT_NEAR(std::abs(spectrumAt(design.taps, hz, rateHz)), 1, design.passbandDeviation) << hz;
    for (int hz = 500; hz <= 500 * factor; ++hz)
        ASSERT_LT(responseDb(design.taps, hz, rateHz), design.stopbandDb) << hz;
}

TEST_P(Resampler, InterpolationIsZeroStuffingAndTheLowPass) {
    Signal stuffed(input.size() * factor);
    // The taps sum to about 1, so the gain makes up for the zeros: with factor 3, 0.5 becomes 1.5,
    // 0, 0, whose mean is 0.5 again.
    for (size_t i = 0; i < input.size(); ++i)
        stuffed[i * factor] = input[i] * static_cast<float>(factor);
    const Signal expected = convolved(stuffed, GetParam().taps);

    for (const auto interpolate : {&CResample::interpolate, &CResample::interpolateStepwise}) {
        expectSame(streamed(input,
                            [&](const float* in, float* out, unsigned count, unsigned* outCount) {
                                return (resampler.*interpolate)(in, out, count, UINT_MAX, outCount);
                            }),
                   expected);
        // The second form must start from silence like the first to give the same output.
        resampler.reset();
    }
}

TEST_P(Resampler, DecimationIsTheLowPassAndDroppingSamples) {
    const Signal lowPassed = convolved(input, GetParam().taps);
    Signal expected;
    // Sample 0 is kept, so the count rounds up: factor 3 makes 923 of the 2768 samples.
    for (size_t i = 0; i < input.size(); i += factor)
        expected.push_back(lowPassed[i]);

    for (const auto decimate : {&CResample::decimate, &CResample::decimateStepwise}) {
        expectSame(streamed(input,
                            [&](const float* in, float* out, unsigned count, unsigned* outCount) {
                                resampler.setFactor(factor); // must not disturb the stream
                                return (resampler.*decimate)(in, out, count, outCount);
                            }),
                   expected);
        // Changing the factor and returning clears the stream, as the second pass must match the
        // same output from its first sample.
        resampler.setFactor(5);
        resampler.setFactor(factor);
    }
}

TEST_P(Resampler, AllocatesNothingOnceReserved) {
    CResample reserved;
    reserved.reserve(1200);
    Signal output(1200);
    unsigned count = 0;
    const auto work = [&] {
        // Setting the factor is part of the measured work, so after reserve it must not allocate
        // either.
        reserved.setFactor(factor);
        reserved.interpolate(input.data(), output.data(), 1200 / factor, 1200, &count);
        reserved.decimate(input.data(), output.data(), 1200, &count);
    };
    EXPECT_EQ(allocationsDuring(work), 0);
}

INSTANTIATE_TEST_SUITE_P(, Resampler, testing::ValuesIn(kDesigns),
                         [](const auto& test) { return "Factor" + std::to_string(test.param.factor); });

TEST(ResamplerCapacity, AShortOutputDropsInputsButKeepsTheirSpacing) {
    const Signal input = noise(100);
    // Room for 100 outputs at factor 3 takes 34 inputs, the last of them only in part, and inputs
    // 34 to 49 are dropped. The expected stream is therefore the first 34 followed by the second
    // block.
    Signal used(input.begin(), input.begin() + 34);
    used.insert(used.end(), input.begin() + 50, input.end());
    CResample resampler;
    resampler.setFactor(3);
    Signal expected(250);
    unsigned count = 0;
    resampler.interpolate(used.data(), expected.data(), used.size(), expected.size(), &count);

    for (const auto interpolate : {&CResample::interpolate, &CResample::interpolateStepwise}) {
        resampler.reset();
        Signal output(250);
        (resampler.*interpolate)(input.data(), output.data(), 50, 100, &count);
        EXPECT_EQ(count, 100u);
        (resampler.*interpolate)(&input[50], &output[100], 50, 150, &count);
        expectSame(output, expected);
    }
}

} // namespace
} // namespace tessaron
