/*
 * Runs the FIR filter against a plain convolution summed in double precision. Random taps and
 * noise go through a state built in a buffer that the test supplies. Since that state remembers
 * past samples between calls, a stream cut into calls of uneven length has to match one uncut
 * convolution, both in place and into a separate array. The other tests find where transforms take
 * over from the direct form, replace taps and history on a live state, and pin down state sizes,
 * the order of refusals and errors passed up from a transform.
 */
#include "kernels/fft/bodies.h"
#include "kernels/fir/state.h"
#include "tests/support/guarded.h"
#include "tests/support/levels.h"
#include "tests/support/signals.h"

#include <numeric>

namespace {

using test::Guarded;
using test::Signal;

// Of outputs whose RMS is near 1/3.
constexpr double kTolerance = 2e-6;

// Dividing by the square root of the length keeps the output's RMS about the same for 1 tap as for
// 4096, whose taps are scaled by 1/64, so one tolerance serves them all.
Signal randomTaps(int32_t tapsLen, uint32_t seed = 7) { return test::noise(tapsLen, seed, 1 / std::sqrt(tapsLen)); }

Signal convolved(const Signal& taps, const Signal& input) {
    Signal output(input.size());
    for (size_t k = 0; k < input.size(); ++k) {
        double sum = 0;
        // Stopping at m = k treats the samples before the stream as zeros, which is what a filter
        // initialised without a history must do too.
        for (size_t m = 0; m < taps.size() && m <= k; ++m)
            sum += double{taps[m]} * input[k - m];
        output[k] = static_cast<float>(sum);
    }
    return output;
}

int32_t stateSize(int32_t tapsLen) {
    int32_t size = 0;
    EXPECT_EQ(dspFirStateSize(tapsLen, &size), kDspOk);
    return size;
}

/// A state in a buffer of exactly the reported size, at the address that wastes the most on alignment.
struct Filter {
    Guarded<uint8_t> buffer;
    FirState* state = nullptr;

    // The guarded copy of the taps dies with this statement, so later runs fail if the state keeps
    // a pointer to the caller's taps instead of their values.
    explicit Filter(const Signal& taps, const float* history = nullptr) : buffer(stateSize(std::ssize(taps)), 1) {
        EXPECT_EQ(dspFirInit(&state, Guarded(taps, 2).data(), std::ssize(taps), history, buffer.data()), kDspOk);
    }

    Signal run(const Signal& input, bool inPlace = false, size_t misalignment = 0) {
        // The destination gets half the source's misalignment, so that the two arrays differ in
        // alignment whenever the offset is not zero.
        Guarded<float> src(input, misalignment), separate(input.size(), misalignment / 2);
        Guarded<float>& dst = inPlace ? src : separate;
        EXPECT_EQ(dspFirFilter(src.data(), dst.data(), std::ssize(input), state), kDspOk);
        return dst.values();
    }
};

void expectStreamEqualsConvolution(int32_t tapsLen, const std::vector<int32_t>& calls) {
    const Signal taps = randomTaps(tapsLen), input = test::noise(std::reduce(calls.begin(), calls.end()));
    const Signal expected = convolved(taps, input);
    for (const bool inPlace : {false, true}) {
        Filter filter(taps);
        int32_t done = 0;
        for (const int32_t len : calls) {
            // The misalignment follows the position in the stream: after calls of 1, 2 and 3
            // samples, done is 6, so the source is offset by 12 and a separate destination by 6.
            const Signal output = filter.run({&input[done], &input[done] + len}, inPlace, 2 * (done % 16));
            ASSERT_LT(test::largestDifference(output, std::span(expected).subspan(done)), kTolerance)
                << tapsLen << " taps, " << len << " samples" << (inPlace ? " in place" : "");
            done += len;
        }
    }
}

class Fir : public test::LevelTest {};
class SlowFir : public test::LevelTest {};

// Calls grow from 1 to 80 samples, so each filter sees calls shorter than, as long as and longer
// than its taps, up to the 63 that still use the direct form alone.
TEST_P(Fir, ShortCallsOfEveryLengthContinueOneConvolution) {
    std::vector<int32_t> calls(80);
    std::iota(calls.begin(), calls.end(), 1);
    for (const int32_t tapsLen : {1, 2, 3, 4, 5, 10, 31, 32, 33, 34, 35, 63})
        expectStreamEqualsConvolution(tapsLen, calls);
}

// With 64 taps, separate arrays use transforms from 512 samples up, so 512, 7, 511, 579 switches
// back and forth; in place only the call of 5000 is long enough. The remembered samples must
// survive each switch.
TEST_P(Fir, LongCallsChangeBetweenThePathsWithoutASeam) {
    expectStreamEqualsConvolution(1, {4225});
    expectStreamEqualsConvolution(64, {512, 7, 511, 579, 580, 1, 5000, 100});
    expectStreamEqualsConvolution(256, {769, 770, 100, 600});
    expectStreamEqualsConvolution(600, {512, 3, 599, 600});
}

TEST_P(SlowFir, LongFiltersEqualTheConvolution) {
    for (const int32_t tapsLen : {1024, 4096})
        expectStreamEqualsConvolution(tapsLen, {2048, 300, 2048, 1, 13000, 511});
}

TEST_P(Fir, TakesTheFftPathForLongCallsOfLongFilters) {
    // Transforms leave traces of rounding where the direct form gives exact zeros.
    const auto usesFft = [](int32_t tapsLen, int32_t len, bool inPlace) {
        // The response to an impulse fills only the first tapsLen outputs, so anything but zero
        // from index tapsLen on betrays a transform.
        const Signal output = Filter(randomTaps(tapsLen)).run(test::impulse(len), inPlace);
        return test::rms(std::span(output).subspan(tapsLen)) > 0;
    };
    const int32_t block = level() >= 5 ? 4224 : 4096;
    EXPECT_TRUE(usesFft(64, 512, false));
    EXPECT_FALSE(usesFft(64, 511, false));
    EXPECT_FALSE(usesFft(63, 512, false));
    // In place, transforms begin only at block + 512 samples: 4736 from level 5 up, 4608 below.
    EXPECT_TRUE(usesFft(64, block + 512, true));
    EXPECT_FALSE(usesFft(64, block + 511, true));
}

TEST_P(Fir, HistoryIsGivenNewestFirstAndOutlivesAChangeOfTaps) {
    for (const int32_t tapsLen : {2, 40, 100})
        for (const int32_t len : {200, 600}) {
            const Signal oldTaps = randomTaps(tapsLen, 1), taps = randomTaps(tapsLen, 2);
            const Signal stream = test::noise(tapsLen + len), input(stream.begin() + tapsLen, stream.end());
            const Signal expected = convolved(taps, stream);
            // Reversed, the history starts with stream[tapsLen - 1], the sample just before the
            // input, and ends with stream[0]. The first output reaches back only to stream[1],
            // which is why the last entry may be NAN.
            Signal history(stream.rend() - tapsLen, stream.rend());
            history.back() = NAN; // too old to count
            const auto error = [&](Filter& filter) {
                return test::largestDifference(filter.run(input), test::tail(expected, len));
            };

            Filter filter(oldTaps, history.data());
            EXPECT_EQ(dspFirSetTaps(taps.data(), filter.state), kDspOk);
            EXPECT_LT(error(filter), kTolerance);
            // The run above has moved the delay line on, so it must be set again before the same
            // input can give the same output.
            EXPECT_EQ(dspFirSetDelayLine(filter.state, history.data()), kDspOk);
            EXPECT_LT(error(filter), kTolerance);
            // A null delay line clears the history, which makes the filter equal to a new one to
            // the last bit.
            EXPECT_EQ(dspFirSetDelayLine(filter.state, nullptr), kDspOk);
            EXPECT_EQ(filter.run(input), Filter(taps).run(input));
        }
}

TEST_P(Fir, StatesHaveTheirLevelsSizesAndThresholds) {
    const bool wide = level() >= 5;
    EXPECT_EQ(stateSize(1), wide ? 17856 : level() >= 2 ? 16704 : 16640);
    EXPECT_EQ(stateSize(63), wide ? 24016 : level() >= 2 ? 19680 : 18592);
    EXPECT_EQ(Filter(Signal(10)).state->directThreshold, wide ? 17 : 13);
    if (level() >= 2) {
        // With the parts of a transform of 256 points: a record of 2496 bytes, a work buffer of 1088, two blocks.
        EXPECT_EQ(stateSize(64), (wide ? 24336 : 19680) + 2496 + 1088 + 2 * 1024);
    }
    if (wide) {
        EXPECT_EQ(stateSize(8), 18512);
        // From level 5 up the threshold is one more than the taps rounded up to a multiple of 8: 9
        // taps round to 16 and give 17.
        for (const auto& [tapsLen, threshold] : {std::pair{1, 9}, {8, 9}, {9, 17}, {16, 17}, {64, 65}})
            EXPECT_EQ(Filter(Signal(tapsLen)).state->directThreshold, threshold) << tapsLen << " taps";
    }
    // A length of -1 marks a filter without a transform. The others are four times the largest
    // power of two within the taps: 127 gives 4 * 64 = 256, and 128 gives 512.
    for (const auto& [tapsLen, fftLen] : {std::pair{63, -1}, {64, 256}, {127, 256}, {128, 512}, {4096, 16384}})
        EXPECT_EQ(Filter(Signal(tapsLen)).state->fftLen, fftLen);
}

TEST_P(Fir, RefusesBadArgumentsInOrderAndWritesNothing) {
    Guarded<float> data(32);
    auto* buffer = reinterpret_cast<uint8_t*>(data.data());
    FirState* state = nullptr;
    int32_t size = 0;
    EXPECT_EQ(dspFirStateSize(0, nullptr), kDspNullPointer);
    EXPECT_EQ(dspFirInit(&state, nullptr, 0, nullptr, buffer), kDspNullPointer);
    // The large lengths must be refused before their sizes are worked out in 32 bits: 1 << 30
    // floats take 2^32 bytes, which would wrap to 0.
    for (const int32_t tapsLen : {-1, 0, 1 << 25, 1 << 27, 1 << 30, INT32_MAX}) {
        const DspStatus expected = tapsLen > 0 ? kDspOutOfMemory : kDspBadFirLength;
        EXPECT_EQ(dspFirStateSize(tapsLen, &size), expected) << tapsLen;
        EXPECT_EQ(dspFirInit(&state, data.data(), tapsLen, nullptr, buffer), expected) << tapsLen;
    }
    EXPECT_TRUE(state == nullptr && size == 0);

    auto* foreign = reinterpret_cast<FirState*>(buffer);
    EXPECT_EQ(dspFirFilter(data.data(), data.data(), 0, nullptr), kDspNullPointer);
    // The length is judged before the record: a length of 0 hides the foreign state, and only the
    // valid length in the next call brings out kDspWrongRecord.
    EXPECT_EQ(dspFirFilter(data.data(), data.data(), 0, foreign), kDspBadLength);
    EXPECT_EQ(dspFirFilter(data.data(), data.data(), 1, foreign), kDspWrongRecord);
    EXPECT_EQ(dspFirSetDelayLine(nullptr, nullptr), kDspNullPointer);
    EXPECT_EQ(dspFirSetDelayLine(foreign, nullptr), kDspWrongRecord);
    EXPECT_EQ(dspFirSetTaps(nullptr, foreign), kDspNullPointer);
    EXPECT_EQ(dspFirSetTaps(data.data(), foreign), kDspWrongRecord);
    EXPECT_TRUE(data.untouched());
}

TEST_P(Fir, PassesOnTheFailureOfATransform) {
    const Signal taps = randomTaps(64), input = test::noise(512);
    Filter filter(taps);
    // Only the transform's record inside the state is spoilt, and the filter's own stays valid, so
    // the error below has to come from the transform. 64 taps and 512 samples are the least that
    // take that path.
    dsp::dspFftFreeReal_L0(filter.state->fftSpec.in(filter.state));
    Guarded<float> dst(512);
    EXPECT_EQ(dspFirSetTaps(taps.data(), filter.state), kDspWrongRecord);
    EXPECT_EQ(dspFirFilter(input.data(), dst.data(), 512, filter.state), kDspWrongRecord);
    EXPECT_TRUE(dst.untouched());
}

FOR_EVERY_LEVEL(Fir);
FOR_EVERY_LEVEL(SlowFir);

} // namespace
