/*
 * Checks the band designers alone, by the levels and taps they compute, and then whole plugin
 * instances, by their impulse responses. The instances share one settings file in the fixture's
 * data folder: a change made in one is written there, and one created later starts from it. A rate
 * change makes a running instance read the file again, which the test with damaged files relies
 * on.
 */
#include "framework/text_file.h"
#include "plugins/pentavo/plugin.h"
#include "tests/support/data_folder.h"
#include "tests/support/plugin.h"

#include <gtest/gtest.h>

namespace {

using namespace tessaron;
using namespace pentavo;

TEST(BandDesigner, SeriesFollowTheirLawsAndTheDeepestBandWins) {
    NotchDesigner notches;
    notches.setSampleRate(4096); // a bin to each hertz
    // The series runs from 500 to 1500 Hz in steps of 500. Its widths grow by 0.02 per hertz from
    // 10 to 20 and 30, so the last band ends at 1515, and its depths halve from 40 to 20 and 10.
    // At 1000 the separate band of 30 dB is deeper than the series' 20 and wins.
    notches.addSeries({{500, 10, 40}, 500, 0.02f, 0.5f, 1500});
    notches.addBand({1000, 4, 30});
    for (const auto& [bin, levelDb] :
         {std::pair{494, 0}, {495, -40}, {990, -20}, {1000, -30}, {1515, -10}, {1516, 0}, {2000, 0}})
        EXPECT_EQ(notches.responseDb()[bin], levelDb) << bin;
}

TEST(BandDesigner, TheDtmfSetLiesOnTheBinGridAndComesWholeOrNotAtAll) {
    NotchDesigner notches;
    notches.setSampleRate(16000);
    for (int set = 0; set < 3; ++set)
        ASSERT_TRUE(notches.addDtmfSet());
    EXPECT_EQ(notches.getBand(0), (FilterBand{697.265625f, 21.484375f, 40}));
    EXPECT_EQ(notches.addBand({-5, 10, 40}), BandDesigner::kNegativeFrequency);
    // Index 24 shows that the three sets took eight places each and the refused band none.
    EXPECT_EQ(notches.addBand({0, 10, 40}), 24);
    EXPECT_FALSE(notches.addDtmfSet());
    EXPECT_FALSE(notches.getBand(25));
}

TEST(BandDesigner, HugeValuesLeaveTheTapsFinite) {
    SlotDesigner slots;
    slots.addBand({3e38f, 3e38f, 10});
    slots.addSeries({{0, 10, 1e30f}, 100, 3e38f, 1e30f, 1000});
    EXPECT_TRUE(std::isfinite(test::rms(slots.taps())));
}

class Pentavo : public testing::Test {
protected:
    Pentavo() {
        set.notches.bands[0] = {1000, 60, 40};
        set.slots.bands[0] = {2000, 60, 0};
    }

    test::DataFolder folder;
    const std::filesystem::path latest = folder.path() / "Tessaron" / "latest.pvs";
    BandSet set;
};

TEST_F(Pentavo, ANewInstanceFiltersWithTheSharedBandSet) {
    test::Plugin first(test::entryOf<PentavoVST>);
    first.as<PentavoVST>().setStateText(formatBandSettings(set));
    EXPECT_TRUE(readTextFile(latest)->starts_with("0,1000,60,40\n1,-1,0,0\n"));

    test::Plugin second(test::entryOf<PentavoVST>);
    const test::Signal notched = second.impulseResponse();
    EXPECT_NEAR(test::responseDb(notched, 1000, 16000), -40, 1);
    EXPECT_NEAR(test::responseDb(notched, 2000, 16000), 0, 0.01);
    second.set("FiltMde", 1);
    second.set("depth", 0.7f);
    const test::Signal slotted = second.impulseResponse();
    EXPECT_NEAR(test::responseDb(slotted, 1000, 16000), -30, 0.1);
    EXPECT_NEAR(test::responseDb(slotted, 2000, 16000), 0, 0.05);
}

TEST_F(Pentavo, ADamagedFileChangesNothingAndIsSetAside) {
    test::Plugin plugin(test::entryOf<PentavoVST>);
    plugin.as<PentavoVST>().setBandSet(set);
    const std::string whole = formatBandSettings({});
    // One text is cut short near its end; the other has the first eight characters, those of an
    // unused band, replaced by a line with nan.
    for (const std::string& damaged : {whole.substr(0, whole.size() - 4), "0,nan,1,1" + whole.substr(8)}) {
        writeTextFile(latest, damaged);
        plugin.setSampleRate(48000);
        EXPECT_EQ(readBandSettings(latest), set);
        EXPECT_EQ(readTextFile(latest.string() + ".bad"), damaged);
    }
}

} // namespace
