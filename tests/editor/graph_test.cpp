/*
 * Checks how a Graph finds its peak, holds its cursor and values in bounds, and draws its traces
 * and read-outs. The fixture shows trace 0 alone, and tests switch on trace 1 where they need it.
 * Most results are read from getters or single pixels; where the layout of the texts counts,
 * TextRecord takes the place of the drawing context.
 */
#include "editor/graph.h"
#include "tests/editor/views.h"

#include <cmath>

namespace {

using namespace gui;
using tessaron::Graph;

/// Keeps the texts that a view draws, and the columns that they take.
struct TextRecord : CDrawContext {
    void setClip(const CRect&) override {}
    void fillRect(const CRect&, CColor) override {}
    void drawPolyline(std::span<const CPoint>, CColor) override {}
    void drawBitmap(const CBitmap&, const CRect&, CPoint) override {}
    int stringWidth(std::string_view text, Font font) override { return metrics->stringWidth(text, font); }
    void drawString(std::string_view text, CPoint baseline, Font font, CColor) override {
        texts.emplace_back(text);
        // Allows 8 rows above the baseline and 2 below it.
        boxes.push_back({baseline.x, baseline.y - 8, baseline.x + stringWidth(text, font), baseline.y + 2});
    }

    // A single pixel is enough, since this context only measures text.
    std::unique_ptr<COffscreenContext> metrics = COffscreenContext::create({1, 1});
    std::vector<std::string> texts;
    std::vector<CRect> boxes;
};

class GraphView : public test::FrameTest {
protected:
    GraphView() {
        graph.showLabels = true;
        graph.setTraceVisible(0, true);
    }

    Graph& graph = frame.add<Graph>(CRect{5, 20, 504, 253}); // plots (7, 22) to (454, 238)
};

TEST_F(GraphView, PeakIsTheFirstOfTheHighestVisibleValues) {
    graph.setPointCount(4);
    graph.setTrace(0, std::array{0.1f, 0.5f, -0.9f, 0.5f});
    graph.setTrace(1, std::array{0.5f, 0.0f, 0.0f, 0.7f});
    // Setting the same count again must keep the traces.
    graph.setPointCount(4);
    // Points 1 and 3 tie at 0.5 and the first wins; the 0.7 of trace 1 does not count while that
    // trace is hidden.
    EXPECT_EQ(graph.peak().index, 1);
    graph.setTraceVisible(1, true);
    EXPECT_EQ(graph.peak().index, 3);
    graph.peakByMagnitude = true;
    EXPECT_EQ(graph.peak().value, -0.9f);
}

TEST_F(GraphView, RangesAndValuesAreHeldInOrder) {
    // Heights run over the 216 rows of the plot. Values outside the range are held at its ends,
    // and NaN falls to the bottom.
    for (const auto& [value, height] : {std::pair{0.0f, 108}, {5.0f, 216}, {-5.0f, 0}, {NAN, 0}})
        EXPECT_EQ(graph.valueToPixel(value), height);
    graph.setRange(100, 50, -10, -20);
    EXPECT_EQ(graph.xRange(), (Graph::Range{100, 110}));
    EXPECT_EQ(graph.yRange(), (Graph::Range{-10, -11}));
}

TEST_F(GraphView, CursorStartsAndStaysInsideThePlot) {
    EXPECT_EQ(graph.cursor(), 0);
    click({7 + 226, 100}); // just past the middle of point 50 of 100
    // The cursor snaps to its point: 50 of 100 over 8000 is 4000.
    EXPECT_EQ(graph.cursor(), 4000);
    EXPECT_EQ(pixel({7 + 226, 100}), kRed);
    // Clicks on the plot's left edge and beyond its right one leave the cursor alone.
    click({7, 100});
    click({460, 100});
    EXPECT_EQ(graph.cursor(), 4000);
    // Held at the last point, whose middle is at column 7 + 99.5 * 4.47, about 452.
    graph.setCursor(1e9);
    EXPECT_EQ(pixel({452, 100}), kRed);
}

TEST_F(GraphView, ASingleTapAmongThousandsShows) {
    // About 18 taps share a column. Taps 4100 and 4101 both fall in column 230, which must show
    // the high and the low extreme, or a lone tap would vanish.
    std::vector<float> taps(8192);
    taps[4100] = 0.9f;
    taps[4101] = -0.9f;
    graph.setPointCount(8192);
    graph.setTrace(0, taps);
    EXPECT_EQ(pixel({230, 40}), kYellow);
    EXPECT_EQ(pixel({230, 220}), kYellow);
    EXPECT_EQ(pixel({233, 40}), kBlack);
}

TEST_F(GraphView, TheLongestReadOutsNeitherCollideNorLeaveTheView) {
    graph.setDefaultUnits();
    graph.setCaption("Freq:");
    graph.setRange(46500, 48000, -120, 60);
    graph.setPointCount(2);
    // Two points over 1500 Hz lie at 46500 and 47250 Hz. The cursor reads the second, while the
    // peak of -100.3 is at the first.
    graph.setTrace(0, std::array{-119.0f, -110.04f});
    graph.setTrace(1, std::array{-100.3f, -108.0f});
    graph.setTraceVisible(1, true);
    graph.setTrackPeak(true);
    graph.setCursor(47250);

    TextRecord record;
    graph.draw(record);
    EXPECT_EQ(record.texts,
              (std::vector<std::string>{"46500Hz", "Freq: 47250Hz", "-110.0dB", "-108.0dB",
                                        "Peak Freq: 46500Hz  -100.3dB", "48000Hz", "60.0 dB", "-120.0 dB", "0 dB"}));
    for (const CRect& box : record.boxes) {
        // A box that equals its own intersection with the view lies wholly inside it.
        EXPECT_EQ(box.intersection(graph.rect()), box);
        // Each box overlaps itself, so a count of 1 means that it touches no other.
        EXPECT_EQ(std::ranges::count_if(record.boxes, [&](const CRect& other) { return other.overlaps(box); }), 1);
    }
}

} // namespace
