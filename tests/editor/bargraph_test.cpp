/*
 * Checks the scale, the colours and the marker of a Bargraph 200 rows high.
 */
#include "editor/bargraph.h"
#include "tests/editor/views.h"

#include <cmath>

namespace {

using namespace gui;

class Meter : public test::FrameTest {
protected:
    // Counts rows from the meter's top; column 20 is in its middle.
    CColor row(int y) { return pixel({20, 50 + y}); }

    tessaron::Bargraph& meter = frame.add<tessaron::Bargraph>(CRect{10, 50, 30, 250});
};

TEST_F(Meter, ScaleHasThreeSegments) {
    // The scale widens upward: the 6 dB from -96 take 6 rows, the 9 dB from -12 take 30.
    for (const auto& [levelDb, y] :
         {std::pair{-96, 198}, {-90, 192}, {-60, 151}, {-30, 102}, {-12, 43}, {-3, 13}, {0, 3}})
        EXPECT_EQ(meter.levelToPixel(levelDb), y) << levelDb;
}

TEST_F(Meter, ColoursFollowTheLevel) {
    struct Case {
        float levelDb;
        CColor top, belowMinus3, aboveMinus12, low;
    };
    // Level -12 maps to row 43, so row 42 lights at -11 but not at -12.
    for (const Case& c : {Case{10, kRed, kYellow, kYellow, kGreen}, Case{-11, kBlack, kBlack, kYellow, kGreen},
                          Case{-12, kBlack, kBlack, kBlack, kGreen}, Case{-INFINITY, kBlack, kBlack, kBlack, kBlack}}) {
        meter.setLevel(c.levelDb);
        EXPECT_EQ((std::array{row(3), row(13), row(42), row(190)}),
                  (std::array{c.top, c.belowMinus3, c.aboveMinus12, c.low}))
            << c.levelDb;
    }
    // The marker sits on row 198 until it is set, and must leave nothing behind there.
    EXPECT_EQ(row(198), kRed);
    meter.setMarker(-30);
    EXPECT_EQ(row(102), kRed);
    EXPECT_EQ(row(198), kBlack);
}

} // namespace
