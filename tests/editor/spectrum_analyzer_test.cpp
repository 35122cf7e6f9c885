/*
 * Feeds synthetic sines to a SpectrumAnalyzer and checks levels, zoom, averaging, curves and the
 * reporting of clicks. The fixture shows trace 0, the input, at 512 bins. feedTone supplies the
 * samples, and peakHz and peakDb read the result back through the graph's peak and its present
 * range. Rate and zoom therefore have to be set before a tone is fed and read.
 */
#include "editor/spectrum_analyzer.h"
#include "tests/editor/views.h"
#include "tests/support/signals.h"

#include <numeric>

namespace {

using namespace gui;
using namespace tessaron;
using Averaging = SpectrumAnalyzer::Averaging;

// The mean of a Blackman window is 0.42, so a sine reads about 7.5 dB low. The tests subtract this
// to compare true levels.
const double kBlackmanGainDb = test::toDb(0.42);

class Analyzer : public test::FrameTest {
protected:
    Analyzer() {
        analyzer.showLabels = true;
        analyzer.setBinCount(512);
        analyzer.setTraceVisible(0, true);
    }

    void feedTone(double frequencyHz, double levelDb, int rateHz = 16000) {
        // Two samples for each bin fill a transform. The length has to be a multiple of 2048,
        // since the loop feeds whole blocks of that size.
        const test::Signal tone =
            test::sine(std::max(2048, 2 * analyzer.binCount()), frequencyHz, rateHz, test::fromDb(levelDb));
        for (size_t start = 0; start < tone.size(); start += 2048)
            analyzer.feed(std::span(tone).subspan(start, 2048), {});
    }
    double peakDb() const { return analyzer.peak().value - kBlackmanGainDb; }
    double peakHz() const { return analyzer.xRange().min + analyzer.xRange().span() * analyzer.peak().index / 512.0; }

    SpectrumAnalyzer& analyzer = frame.add<SpectrumAnalyzer>(CRect{0, 0, 546, 232});
};

TEST_F(Analyzer, ASinePeaksAtItsFrequencyAndLevelAtEveryZoom) {
    for (const int rateHz : {16000, 14700, 44100}) {
        for (const int bin : {9, 200, 508}) {
            // The middle of a bin at full range: bin 9 at 16000 Hz is 140.625 Hz.
            const double toneHz = bin * rateHz / 1024.0;
            analyzer.resetZoom();
            analyzer.setSampleRate(rateHz);
            // Zooming centres on the cursor, so this keeps the tone in view at each level.
            analyzer.setCursor(static_cast<float>(toneHz));
            for (int level = 0; level <= SpectrumAnalyzer::kDeepestZoom; ++level, analyzer.zoomIn()) {
                SCOPED_TRACE(testing::Message() << toneHz << " Hz of " << rateHz << " at zoom " << level);
                analyzer.allocateSpectra();
                feedTone(toneHz, -20, rateHz);
                // Allows one bin, plus half a hertz of rounding.
                EXPECT_NEAR(peakHz(), toneHz, 0.5 + rateHz / 2.0 / analyzer.binCount());
                EXPECT_NEAR(peakDb(), -20, 0.05);
            }
        }
    }
}

TEST_F(Analyzer, ZoomCentresOnTheCursorWithinTheBand) {
    // At full range there is nothing to zoom out to, so the next step must start from 0 to 8000.
    analyzer.zoomOut();
    analyzer.setCursor(7000);
    analyzer.zoomIn();
    // Centred on 7000 the range would be 5000 to 9000, so it is shifted down to end at half the
    // rate.
    EXPECT_EQ(analyzer.xRange(), (Graph::Range{4000, 8000}));
    // More steps than there are levels: the zoom stops at 8000 / 32 = 250 Hz.
    for (int step = 0; step < 9; ++step)
        analyzer.zoomIn();
    EXPECT_EQ(analyzer.xRange(), (Graph::Range{6875, 7125}));

    feedTone(7000, -20);
    // Even an unchanged bin count clears the spectrum to its floor of -96.
    analyzer.setBinCount(analyzer.binCount());
    EXPECT_EQ(analyzer.peak().value, -96);
    feedTone(7000, -20);
    // 7000 Hz is the middle of 6875 to 7125, hence point 256 of 512.
    EXPECT_EQ(analyzer.peak().index, 256);

    // The zoom level stays, so the span halves to 125 Hz, and the range moves down to fit below
    // 4000 Hz.
    analyzer.setSampleRate(8000);
    EXPECT_EQ(analyzer.xRange(), (Graph::Range{3875, 4000}));
    analyzer.resetZoom();
    EXPECT_EQ(analyzer.xRange(), (Graph::Range{0, 4000}));
}

TEST_F(Analyzer, AveragingModes) {
    struct Case {
        Averaging mode;
        int count;
        double expectedDb; // after a frame at -10 dB and one at -30 dB
    };
    // Averages start from the floor of -96, which is given here on the corrected scale of the
    // other levels.
    const double startDb = -96 - kBlackmanGainDb;
    // A count of 0 averages nothing. A count of 4 gives each new frame a weight of 1/4, so the
    // level goes from -88.5 to -68.8 and then to -59.1 dB.
    for (const auto& [mode, count, expectedDb] :
         {Case{Averaging::none, 4, -30}, Case{Averaging::exponential, 0, -30}, Case{Averaging::peakHold, 4, -10},
          Case{Averaging::exponential, 4, (startDb * 0.75 - 10 * 0.25) * 0.75 - 30 * 0.25}}) {
        analyzer.avgMode = mode;
        analyzer.avgCount = count;
        analyzer.allocateSpectra();
        feedTone(1000, -10);
        feedTone(1000, -30);
        // 1000 Hz is bin 64 of 512 over 8000 Hz.
        EXPECT_NEAR(analyzer.inputSpectrum()[64] - kBlackmanGainDb, expectedDb, 0.05);
    }
}

TEST_F(Analyzer, OutputHasItsOwnTraceAndNothingNewDrawsNothing) {
    const test::Signal silence(2048);
    analyzer.setTraceVisible(1, true);
    // An enormous output comes first and must not spoil the frame after it, whose 2000 Hz peak at
    // point 128.
    analyzer.feed(silence, test::Signal(2048, 1e30f));
    analyzer.feed(silence, test::sine(2048, 2000, 16000));
    EXPECT_EQ(analyzer.peak().index, 128);
    EXPECT_LT(analyzer.inputSpectrum()[128], -96);

    // Without averaging, one silent frame settles the trace, so the second brings no change and
    // nothing is painted.
    analyzer.avgMode = Averaging::none;
    analyzer.feed(silence, silence);
    EXPECT_TRUE(frame.paint());
    analyzer.feed(silence, silence);
    EXPECT_FALSE(frame.paint());
}

TEST_F(Analyzer, ACurveFollowsTheZoom) {
    std::vector<float> curve(2048);
    // Each value equals its index, so the trace shows which samples were taken: 2048 over 512
    // points is one in four, and point 100 shows 400.
    std::iota(curve.begin(), curve.end(), 0.0f);
    analyzer.showCurve(3, curve);
    analyzer.showCurve(5, curve);
    EXPECT_EQ(analyzer.trace(3)[100], 400);
    // Three steps towards the upper end leave the last eighth, samples 1792 to 2047. The trace
    // then has more points than samples and must not run past the last one.
    analyzer.setCursor(8000);
    for (int step = 0; step < 3; ++step)
        analyzer.zoomIn();
    EXPECT_EQ(analyzer.trace(3).front(), 1792);
    EXPECT_EQ(analyzer.trace(3).back(), 2047);
}

TEST_F(Analyzer, AListenerHearsOfClicksAndDragsInPlaceOfTheCursor) {
    struct : AnalyzerListener {
        void analyzerClicked(int hz, int db) override {
            log += "click " + std::to_string(hz) + " " + std::to_string(db);
        }
        void analyzerDragged(int hz, int) override { log += ", drag " + std::to_string(hz); }
        void analyzerReleased() override { log += ", release"; }
        std::string log;
    } heard;
    analyzer.clickListener = &heard;
    analyzer.setLevelRange(-96, 60);
    // Row 110 of 215 is 60 - 156 * 110 / 215 = -19.8 dB, reported as -19.
    press({2 + 63, 2 + 110}); // point 64 of 512 on 494 pixels; 110 of 215 rows down
    // Only the height changes here, and no drag is logged for it. The next move leaves the view
    // and is still followed, as the button is held.
    moveTo({2 + 63, 50});
    moveTo({2 + 248, 290});
    release({2 + 248, 290});
    EXPECT_EQ(heard.log, "click 1000 -19, drag 4000, release");
    EXPECT_EQ(analyzer.cursor(), 0);
}

} // namespace
