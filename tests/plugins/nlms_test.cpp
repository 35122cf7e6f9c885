// The canceller's and the predictor's engines against the textbook recursion in double precision.
#include "plugins/duonull/canceller.h"
#include "plugins/solvaro/predictor.h"
#include "tests/support/signals.h"

#include <gtest/gtest.h>

namespace {

using namespace tessaron;
using adaptive::Condition;
using duonull::DelayChannel;
using duonull::NlmsCanceller;
using solvaro::NlmsPredictor;
using test::Signal;

constexpr size_t kBlock = 2048;

// Keeps the signal's length: zeros come in at the front and as many samples drop off the end, so
// the delay must not exceed the length.
Signal delayed(Signal signal, int samples) {
    signal.insert(signal.begin(), samples, 0);
    signal.resize(signal.size() - samples);
    return signal;
}

// Hands over whole blocks only, so both signals must be a multiple of kBlock long; otherwise the
// last spans would reach past their ends.
Signal process(NlmsCanceller& canceller, const Signal& reference, const Signal& primary) {
    Signal output(primary.size());
    for (size_t i = 0; i < output.size(); i += kBlock)
        canceller.processBlock({&reference[i], kBlock}, {&primary[i], kBlock}, {&output[i], kBlock});
    return output;
}

// As above, the input must be a multiple of kBlock long.
Signal process(NlmsPredictor& predictor, const Signal& input) {
    Signal output(input.size());
    for (size_t i = 0; i < output.size(); i += kBlock)
        predictor.processBlock({&input[i], kBlock}, {&output[i], kBlock});
    return output;
}

/// The errors of a filter that always adapts, for signals that are delayed already.
Signal textbookErrors(const Signal& source, const Signal& target, int length, double step, double kept) {
    // The length includes the bias, so a length of 4 means three taps and the bias.
    std::vector<double> taps(length - 1);
    double bias = 0, error = 0;
    Signal errors;
    for (int n = 0; n < std::ssize(target); ++n) {
        const auto past = [&](int lag) { return lag <= n ? source[n - lag] : 0.0; };
        // The bias learns like a tap whose input is a constant 1e-5, and `kept` does not apply to
        // it. The error is still that of the sample before.
        double estimate = bias += 2 * step * error * 1e-5;
        for (int k = 0; k < length - 1; ++k) {
            // The update is made one sample late, so the old error must meet the input it arose
            // from: past(k + 1) now is what past(k) was then. At the first sample both are zero.
            taps[k] = kept * taps[k] + 2 * step * error * past(k + 1);
            estimate += taps[k] * past(k);
        }
        error = target[n] - estimate;
        errors.push_back(static_cast<float>(error));
    }
    return errors;
}

// Without normalization the step is exactly 0.02, as the plain recursion needs for a comparison
// sample by sample.
constexpr adaptive::NlmsFilter::Settings kFixedStep{.adapt = true, .step = 0.02f, .autoNormalize = false};

TEST(Nlms, BothEnginesFollowTheRecursionAtEveryKindOfLengthAndPastTheRingsEnd) {
    const Signal source = test::noise(22 * kBlock, 1, 0.3);
    const Signal primary = test::mixed(test::sine(source.size(), 440, 16000, 0.2), delayed(source, 2));
    // The longest delay, 32768, still leaves 12288 of the 45056 samples for the delayed signal to
    // come through and be learnt.
    for (const auto& [length, delay] : {std::pair{4, 1}, {17, 32768}, {40, 100}}) {
        SCOPED_TRACE(length);
        for (const DelayChannel channel : {DelayChannel::primary, DelayChannel::reference}) {
            NlmsCanceller canceller;
            canceller.settings = kFixedStep;
            canceller.setLength(length);
            canceller.setDelay(delay);
            canceller.setDelayChannel(channel);
            const int primaryDelay = channel == DelayChannel::primary ? delay : 0;
            // The recursion knows no delays, so whichever signal the canceller is to delay is
            // delayed beforehand: one of the two calls to delayed() uses the whole delay and the
            // other 0.
            const Signal expected =
                textbookErrors(delayed(source, delay - primaryDelay), delayed(primary, primaryDelay), length, 0.02, 1);
            EXPECT_LT(test::largestDifference(process(canceller, source, primary), expected), 1e-5);
        }
        NlmsPredictor predictor;
        predictor.settings = kFixedStep;
        predictor.setLength(length);
        predictor.setDelay(delay);
        // The predictor estimates its input from the same input delayed. Its taps lose 2^-23 of
        // their value with each sample, unlike the canceller's, which keep everything.
        const Signal expected = textbookErrors(delayed(primary, delay), primary, length, 0.02, 1 - 0x1p-23);
        EXPECT_LT(test::largestDifference(process(predictor, primary), expected), 1e-5);
    }
}

TEST(Nlms, TheLongestFrozenPredictorReachesItsLastLagAndLeaksAllButTheBias) {
    NlmsPredictor predictor;
    predictor.settings.outputsPrediction = true;
    predictor.setLength(8192);
    predictor.setDelay(32768);
    Signal coefficients(8192);
    // Index 8190 is the last tap and 8191 the bias.
    coefficients[8190] = 0.5f;
    coefficients[8191] = 0.25f;
    predictor.setCoefficients(coefficients);
    const Signal output = process(predictor, test::impulse(20 * kBlock));
    // The impulse reaches the last tap at 32768 + 8190 = 40958, after 40959 leaks. They turn 0.5
    // into about 0.4976, so the sum is 0.7476; without leaking it would be 0.75, well outside the
    // tolerance.
    EXPECT_NEAR(output[40958], 0.25 + 0.5 * std::pow(1 - 0x1p-23, 40959), 1e-4);
    // At every other sample the output is the bias alone. That it is still exactly 0.25 at the end
    // shows that the bias does not leak.
    EXPECT_EQ(std::ranges::count(output, 0.25f), std::ssize(output) - 1);
}

TEST(Nlms, TheNormalizedStepIsOneBlockOldAndBounded) {
    struct Case {
        float step, level, expected;
    };
    // In the first case the power has moved from 1 towards 0.25 with 0.27793 of the way left,
    // which gives a step of about 0.000545. The same division would give about 1.4e-7 in the
    // second case and 0.0044 in the third, so those meet the lower and the upper bound.
    for (const Case& c : {Case{0.004f, 0.5f, 0.004f / 16 / (0.25f + 0.75f * 0.27793f)}, Case{1e-6f, 0.5f, 0.00003f},
                          Case{0.02f, 0.1f, 0.0039f}}) {
        NlmsCanceller canceller;
        canceller.settings = {.adapt = true, .step = c.step};
        const Signal steady(kBlock, c.level);
        process(canceller, steady, steady);
        // The first block has no earlier block to take its step from, so the coefficient must
        // still be zero.
        EXPECT_EQ(canceller.getCoefficients()[0], 0);
        Signal one(1);
        canceller.processBlock(steady, steady, one);
        // With the coefficients at zero the error equals the level, so the first update is 2 *
        // step * level * level; dividing by the rest leaves the step.
        EXPECT_NEAR(canceller.getCoefficients()[0] / (2 * c.level * c.level), c.expected, c.expected * 1e-3);
    }
}

TEST(Nlms, EachConditionWatchesItsOwnLevel) {
    // A fixed tap makes the powers 0.01 (primary), 0.04 (reference) and 0.09 (error).
    const std::pair<Condition, const char*> cases[] = {
        {Condition::always, "yyyy"},        {Condition::inputAbove, "y---"}, {Condition::inputBelow, "-yyy"},
        {Condition::errorAbove, "yyy-"},    {Condition::errorBelow, "---y"}, {Condition::referenceAbove, "yy--"},
        {Condition::referenceBelow, "--yy"}};
    // The reference is negative, so a tap of 1 gives an error of 0.1 + 0.2 = 0.3. That makes the
    // error the strongest of the three signals and keeps their powers apart.
    const Signal primary(kBlock, 0.1f), reference(kBlock, -0.2f), tap{1, 0, 0, 0};
    for (const auto& [condition, expected] : cases) {
        std::string adapted;
        // One threshold lies below all three powers, one between each pair of neighbours and one
        // above them all, so each level gives a pattern of its own.
        for (const float threshold : {0.005f, 0.02f, 0.06f, 0.2f}) {
            NlmsCanceller canceller;
            canceller.setLength(4);
            canceller.setCoefficients(tap);
            canceller.setAdaptCondition(condition, threshold);
            // This pass, before kFixedStep is set, gives the levels a block to form with the tap
            // still at 1; only the second pass may move it.
            process(canceller, reference, primary);
            canceller.settings = kFixedStep;
            process(canceller, reference, primary);
            adapted += canceller.adaptedInLastBlock() ? 'y' : '-';
            // The report must agree with what happened: the tap has left 1 exactly when the
            // canceller says that it adapted.
            EXPECT_EQ(canceller.getCoefficients()[0] != 1, canceller.adaptedInLastBlock());
        }
        EXPECT_EQ(adapted, expected);
    }
}

TEST(Nlms, LevelsFallAtTheirOwnRatesAndSilenceOrFullScaleShutsTheGate) {
    NlmsPredictor predictor;
    predictor.settings.adapt = true;
    // Adaptation is switched on throughout, so only the gate can be what prevents it at these two
    // levels.
    for (const float level : {0.0f, 1.0f}) {
        process(predictor, Signal(kBlock, level));
        EXPECT_FALSE(predictor.adaptedInLastBlock());
    }
    predictor.settings.adapt = false;
    process(predictor, Signal(kBlock));
    // Both levels stand at 1 after the full-scale block. One block of silence takes the input's
    // level to about 0.96 but the error's to about 0.018.
    EXPECT_NEAR(predictor.levels().input, std::exp(-2048 / 50000.0), 1e-4);
    EXPECT_NEAR(predictor.levels().error, std::pow(511 / 512.0, 2048), 1e-5);
}

TEST(Nlms, StaysFiniteAndLearnsAgainAfterDivergingOrOverflowing) {
    const Signal noise = test::noise(8 * kBlock, 1, 0.9);
    for (const bool overflow : {false, true}) {
        NlmsCanceller canceller;
        canceller.setLength(256);
        canceller.settings = kFixedStep;
        // Huge coefficients, a huge reference and 60 of gain make the products overflow at once,
        // whereas the other pass diverges by adapting to loud noise with too large a step.
        if (overflow) {
            canceller.setCoefficients(Signal(256, 3e38f));
            canceller.setReferenceGain(60);
        }
        const Signal wild = process(canceller, overflow ? Signal(noise.size(), 3e38f) : noise, noise);
        // The distance from silence is the peak, so even a diverging filter must keep its output
        // below full scale; a NaN must not get through either.
        EXPECT_LE(test::largestDifference(wild, Signal(wild.size())), 0.999999f);
        EXPECT_TRUE(overflow || test::rms(test::tail(wild, kBlock)) > test::rms(noise)) << "it was meant to diverge";
        // The sum is finite only if the coefficients and the reference level both are, so one
        // check covers the two.
        EXPECT_TRUE(std::isfinite(test::rms(canceller.getCoefficients()) + canceller.levels().reference));

        // The same canceller goes on with a normal gain and a smaller step. Nothing here resets
        // its coefficients or levels, so it has to find its own way back to cancelling noise that
        // is identical on both inputs.
        canceller.setReferenceGain(0);
        canceller.settings.step = 0.004f;
        EXPECT_LT(test::rms(test::tail(process(canceller, noise, noise), kBlock)), 1e-3);
    }
}

} // namespace
