/*
 * Checks the generated band table entry by entry, and then the plugin through its parameters and
 * impulse responses. The plugin has two filters: with FiltMde at 0 it sums twenty fixed band
 * kernels weighted by the sliders, and above 0 it follows a curve through the points in a file.
 * That file lies in the fixture's data folder and is read by a new instance and again at a rate
 * change, so a test has to write it before either. Commands are parameters too, and setting one
 * carries it out.
 */
#include "framework/text_file.h"
#include "plugins/slidra/band_kernels.h"
#include "tests/support/data_folder.h"
#include "tests/support/plugin.h"

#include <gtest/gtest.h>

namespace {

using test::responseDb;
using test::Signal;

constexpr double kRateHz = 16000;

enum Command { kAllUp = 34, kNormalize, kAllDown, kStepUp, kStepDown };

class Slidra : public testing::Test {
protected:
    // The gain is measured afresh from a new impulse response at each call, so it shows the
    // settings of that moment.
    double gainDb(double frequencyHz) { return responseDb(plugin.impulseResponse(2048), frequencyHz, kRateHz); }
    void writePoints(std::string_view text) {
        ASSERT_TRUE(tessaron::writeTextFile(dataFolder.path() / "Tessaron" / "latest.sdv", text));
    }
    // The rate does not change here; setting it is what makes the plugin read the file just
    // written.
    void loadPoints(std::string_view text) {
        writePoints(text);
        plugin.setSampleRate(kRateHz);
    }

    // Declared before the plugin, so that the folder is there when the plugin is built and is
    // removed after it.
    test::DataFolder dataFolder;
    test::Plugin plugin{"SlidraHeadless"};
};

// The values by which the generated table can be told.
TEST(SlidraBandKernels, AreSymmetricBandsThatSumToAnImpulse) {
    using tessaron::slidra::SlidraBandKernels;
    constexpr int kCentre = 122, kTaps = 245;
    // The entries grow with the width of the bands. Together they make 32761, close to the 32768
    // that stands for 1 in 15-bit fixed point, which is the sum checked at the centre below.
    constexpr int kCentreEntries[] = {728,  728,  728,  728,  728,  728,  728,  728,  728,  737,
                                      1447, 2002, 2002, 2184, 2184, 2184, 2184, 2184, 2184, 6917};
    for (int band = 0; band < 20; ++band) {
        const auto& kernel = SlidraBandKernels[band];
        EXPECT_EQ(kernel[kCentre], kCentreEntries[band]) << band;
        // Symmetry about tap 122 gives a band linear phase, and so the bands share one delay of
        // 122 samples and add up without cancelling each other.
        for (int k = 1; k <= kCentre; ++k)
            ASSERT_EQ(kernel[kCentre - k], kernel[kCentre + k]) << band << " at " << k;
        EXPECT_TRUE(
            std::all_of(std::begin(kernel) + kTaps, std::end(kernel), [](int32_t entry) { return entry == 0; }));
    }
    EXPECT_EQ(SlidraBandKernels[0][110], 635);
    EXPECT_EQ(SlidraBandKernels[0][0], 6);
    EXPECT_TRUE(std::ranges::equal(std::span(SlidraBandKernels[10]).subspan(118, 9),
                                   std::array{-1423, -962, 49, 1040, 1447, 1040, 49, -962, -1423}));
    // With all sliders up the filter is the sum of the kernels, so this sum has to be a single
    // impulse for the sound to stay flat. What is left beside the centre is at most 89 of 32768,
    // and within four taps of it at most 3.
    for (int n = 0; n < kTaps; ++n) {
        int32_t sum = 0;
        for (const auto& kernel : SlidraBandKernels)
            sum += kernel[n];
        const int distance = std::abs(n - kCentre);
        if (distance == 0)
            EXPECT_EQ(sum, 32761);
        else if (distance <= 4)
            EXPECT_TRUE(sum >= -3 && sum <= 1) << n << ": " << sum;
        else
            EXPECT_TRUE(sum >= -82 && sum <= 89) << n << ": " << sum;
    }
}

TEST_F(Slidra, BothFiltersAreFlatAtTheirDefaults) {
    // The smallest step above 0 already selects the curve. The place of the peak tells the two
    // filters apart: 122 samples of delay for the bands, 511 for the curve.
    for (const auto& [mode, delay] : {std::pair{0.0f, 122}, {0.0001f, 511}}) {
        plugin.set("FiltMde", mode);
        const Signal response = plugin.impulseResponse(2048);
        EXPECT_EQ(std::ranges::max_element(response) - response.begin(), delay);
        double worstDb = 0;
        for (int f = 0; f <= 7950; f += 10)
            worstDb = std::max(worstDb, std::abs(responseDb(response, f, kRateHz)));
        EXPECT_LT(worstDb, 0.05) << mode;
        RecordProperty("worstDb" + std::to_string(delay), std::to_string(worstDb));
    }
}

TEST_F(Slidra, EachBandCutsAroundItsOwnCentre) {
    constexpr double kCentresHz[] = {89,   269,  449,  628,  808,  988,  1167, 1347, 1527, 1706,
                                     1976, 2425, 2874, 3413, 3952, 4491, 5030, 5569, 6108, 6647};
    for (int32_t band = 0; band < 20; ++band) {
        // Brings back the band that the previous pass pulled down, so that one band at a time is
        // cut.
        plugin.set(kAllUp, 0);
        plugin.set("Band" + std::to_string(band + 1), 0);
        const Signal response = plugin.impulseResponse(2048);
        for (int32_t other = 0; other < 20; ++other) {
            const double db = responseDb(response, kCentresHz[other], kRateHz);
            EXPECT_TRUE(other == band ? db < -20 : std::abs(db) < 0.5) << band << " at " << other << ": " << db;
        }
    }
}

TEST_F(Slidra, GainsAreCutToWholeDecibels) {
    // The slider stands at (1 - 0.875) * 100 = 12.5 dB of cut and shows it, but the filter drops
    // the fraction and cuts by 12.
    plugin.set("Band20", 0.875f);
    EXPECT_EQ(plugin.display("Band20"), "12.5");
    EXPECT_NEAR(gainDb(7200), -12, 0.05);
}

TEST_F(Slidra, CommandsMoveAllBands) {
    for (int steps = 1; steps <= 30; ++steps) {
        plugin.set(kStepDown, 0);
        EXPECT_NEAR(gainDb(1000), -steps, 0.05);
    }
    plugin.set(kStepUp, 0);
    EXPECT_NEAR(gainDb(1000), -29, 0.05);

    // All bands start at -100 dB, then the first goes to -80 and the last to -30. Normalizing
    // lifts them by the 30 dB that the highest lacks, which leaves the first at -50 and the
    // untouched ones at -70.
    plugin.set(kAllDown, 0);
    plugin.set("Band1", 0.2f);
    plugin.set("Band20", 0.7f);
    plugin.set(kNormalize, 0);
    EXPECT_EQ(plugin.display("Band1") + " " + plugin.display("Band2"), "50.0 70.0");
    EXPECT_NEAR(gainDb(7200), 0, 0.05);
    EXPECT_EQ(plugin.text(vst::effGetParamName, kNormalize), "Normal");
}

TEST_F(Slidra, TheCurveFollowsThePointsFile) {
    struct Case {
        const char* text;
        double frequencyHz, expectedDb;
    };
    plugin.set("FiltMde", 1);
    // A lone point is joined to 0 dB at 8000 Hz and the line runs on below it: from -6 at 1000 it
    // rises 6 dB in 7000 Hz, so 4500 has -3 and 100 has -6.77. Points may come in any order, and
    // two at one frequency make a step. Reading ends at the first word that is no number, so the
    // last case keeps 0 -8 alone and reaches -4 halfway to 8000.
    for (const Case& c : {Case{"1000 -6", 1000, -6},
                          {"1000 -6", 100, -6.77},
                          {"1000 -6", 4500, -3},
                          {"", 1000, 0},
                          {"8000 -20\r\n0 -4\r\n", 4000, -12},
                          {"0 0 3000 0 3000 -10 8000 -10", 2500, 0},
                          {"0 0 3000 0 3000 -10 8000 -10", 3500, -10},
                          {"0 -8 2000 oops 4000 -40", 4000, -4}}) {
        loadPoints(c.text);
        EXPECT_NEAR(gainDb(c.frequencyHz), c.expectedDb, 0.05) << c.text;
    }
}

TEST_F(Slidra, TheCurveIsReadByANewInstanceOutlastsBadFilesAndCanBeNormalised) {
    writePoints("0 -10 4000 -10 8000 -30");
    test::Plugin fresh("SlidraHeadless");
    fresh.set("FiltMde", 1);
    EXPECT_NEAR(responseDb(fresh.impulseResponse(), 1000, kRateHz), -10, 0.02);

    plugin.set("FiltMde", 1);
    plugin.set("Resamp", 1);
    // A level of 9000 dB is refused, as are the huge values after it, and then the file is gone
    // altogether. The -10 dB of the first file has to survive all three.
    loadPoints("0 0 1000 9000");
    loadPoints("0 3e38 1e-30 -3e38 100 3e38");
    std::filesystem::remove_all(dataFolder.path() / "Tessaron");
    plugin.setSampleRate(kRateHz);
    EXPECT_NEAR(gainDb(1000), -10, 0.02);

    // The highest point is at -10 dB, so the curve rises by 10. At 6500 Hz it was -10 - 2500 * 16
    // / 4000 = -20 and becomes -10.
    loadPoints("0 -10 4000 -10 8000 -26 9000 -30");
    plugin.set(kNormalize, 0);
    EXPECT_NEAR(gainDb(1000), 0, 0.02);
    EXPECT_NEAR(gainDb(6500), -10, 0.1);
}

} // namespace
