// The parameter tables of the first four headless plug-ins, as a host sees them after loading: name, label, initial
// value, display and properties, one row per parameter. "-" is a text that the plug-in leaves unwritten, or properties
// that it does not report; "lo..hi/step/large" are integer properties.
#include "tests/support/guarded.h"
#include "tests/support/plugin.h"

#include <cstdio>

namespace {

// An untouched buffer gives "-", which keeps a text never written apart from one written as empty:
// Tollgen's FiltTyp has a blank label, Levelor's GainMd a dash. The extra byte leaves room for the
// terminator of a text of full length.
std::string answer(const test::Plugin& plugin, vst::EffectOpcode opcode, int32_t index) {
    test::Guarded<char> buffer(vst::kMaxParameterText + 1);
    plugin.send({.opcode = opcode, .index = index, .data = buffer.data()});
    return buffer.untouched() ? "-" : std::string(buffer.data());
}

// Linux hosts are told the steps without the flag for the bounds, which some of them take for the range of the
// values that they set; the bounds are filled in all the same.
#ifdef _WIN32
constexpr int32_t kIntegerFlags = vst::kVstParameterUsesIntegerMinMax | vst::kVstParameterUsesIntStep;
#else
constexpr int32_t kIntegerFlags = vst::kVstParameterUsesIntStep;
#endif

// Turns the plug-in's answer into one of four texts. A reply of 0 gives "-". The flags are
// compared whole, so a combination other than the switch's or the platform's integer flags comes
// out as a number and fails the row it belongs to.
std::string properties(const test::Plugin& plugin, int32_t index) {
    vst::VstParameterProperties record{};
    if (plugin.send({.opcode = vst::effGetParameterProperties, .index = index, .data = &record}) == 0)
        return "-";
    if (record.flags == vst::kVstParameterIsSwitch)
        return "switch";
    if (record.flags != kIntegerFlags)
        return "flags " + std::to_string(record.flags);
    // Four ints of up to 11 characters with their separators need 49 bytes at most, so the text is
    // never cut.
    char text[64];
    std::snprintf(text, sizeof text, "%d..%d/%d/%d", record.minInteger, record.maxInteger, record.stepInteger,
                  record.largeStepInteger);
    return text;
}

// Joins five answers in the order of the expected rows. Seven significant digits keep values such
// as Tineline's 0.9842932 in full, while 0 and 1 still print without decimals.
std::string row(const test::Plugin& plugin, int32_t index) {
    char value[32];
    std::snprintf(value, sizeof value, "%.7g", plugin.get(index));
    return answer(plugin, vst::effGetParamName, index) + " | " + answer(plugin, vst::effGetParamLabel, index) + " | " +
           value + " | " + answer(plugin, vst::effGetParamDisplay, index) + " | " + properties(plugin, index);
}

void expectTable(const std::string& deliverable, const char* effectName, const std::vector<std::string>& expected) {
    const test::Plugin plugin(deliverable);
    EXPECT_EQ(plugin.text(vst::effGetEffectName), effectName);
    // Stops before the loop on a wrong count, because the loop indexes expected by the plug-in's
    // own count. It leaves this function, not the test that called it.
    ASSERT_EQ(plugin.parameterCount(), std::ssize(expected)) << deliverable;
    for (int32_t index = 0; index < plugin.parameterCount(); ++index)
        EXPECT_EQ(row(plugin, index), expected[index]) << deliverable << " parameter " << index;
}

// Six rows of parameters that answer with a name and a number; label, display and properties are
// dashes. The plug-ins differ in averageMode and shown, and shown goes to both showin and showout.
// The %g prints 0 and 1 just as row() does.
std::vector<std::string> analyzerRows(float averageMode, float shown) {
    const auto stored = [](const char* name, float value) {
        char text[64];
        std::snprintf(text, sizeof text, "%s | - | %g | - | -", name, value);
        return std::string(text);
    };
    return {stored("avgmode", averageMode), stored("numavg", 0),      stored("chsel", 0),
            stored("showin", shown),        stored("showout", shown), stored("trackpk", 0)};
}

// Takes head by value and extends that copy, so the caller's rows stay as they are.
std::vector<std::string> joined(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(ParameterTables, Tollgen) {
    // In the frequency and attenuation rows value 0 is the upper end: LPCutof at 0.375 shows (1 -
    // 0.375) * 8000 = 5000 Hz. Rows have to stay in the plug-in's parameter order, since the
    // position in the list is the index.
    std::vector<std::string> rows = {
        "FiltTyp |  | 0 | LOWPASS | 0..5/1/1",         "LPCutof | Hz | 0.375 | 5000 | 1..8000/1/100",
        "LPAtten | dB | 0 | 120 | 0..120/1/6",         "LPSlope | dB/Oct | 0 | 3943.31 | 1..1024/1/32",
        "HPCutof | Hz | 0.975 | 200 | 1..8000/1/100",  "HPAtten | dB | 0 | 120 | 0..120/1/6",
        "HPSlope | dB/Oct | 0 | 79.36 | 1..1024/1/32", "BPHighC | Hz | 0.375 | 5000 | 1..8000/1/100",
        "BPLowC | Hz | 0.975 | 200 | 1..8000/1/100",   "BPAtten | dB | 0 | 120 | 0..120/1/6",
        "BPSlope | dB/Oct | 0 | 79.36 | 1..1024/1/32", "BSHighC | Hz | 0.9375 | 500 | 1..8000/1/100",
        "BSLowC | Hz | 0.975 | 200 | 1..8000/1/100",   "BSAtten | dB | 0 | 120 | 0..120/1/6",
        "BSSlope | dB/Oct | 0 | 79.36 | 1..1024/1/32", "NFreq | Hz | 0.875 | 1000 | 1..8000/1/100",
        "NDepth | dB | 0 | 120 | 0..120/1/6",          "NWidth | Hz | 1 | 51.72 | 3..463/1/32",
        "SFreq | Hz | 0.6875 | 2500 | 1..8000/1/100",  "SAtten | dB | 0 | 120 | 0..120/1/6",
        "SWidth | Hz | 1 | 29.47 | 3..463/1/32",       "Resamp |  | 0 | NoResmp | switch",
    };
    // The crossover's analyzer rows start with the count.
    std::vector<std::string> analyzer = analyzerRows(0, 0);
    std::swap(analyzer[0], analyzer[1]);
    expectTable("TollgenHeadless", "Tollgen Filter (no editor)", joined(rows, analyzer));
}

TEST(ParameterTables, Levelor) {
    // Releas and Relea are two parameters with ranges of their own. GainMd answers like the
    // analyzer's rows, with a name and a number.
    const std::vector<std::string> rows = {
        "Resamp |  | 0 | NoResmp | switch",    "GainMd | - | 0 | - | -",
        "Releas | ms | 1 | 1 | 1..1000/1/5",   "Gain | dB | 1 | 0 | 1..100/1/5",
        "Compre | dB | 0 | 0 | -100..0/1/5",   "Limit | dB | 0 | 0 | -100..0/1/5",
        "ERatio |  | 0 | 99 | 1..99/1/5",      "CRatio |  | 0 | 99 | 1..99/1/5",
        "Attack | ms | 0 | 250 | 0..250/1/10", "Relea | ms | 0 | 2000 | 50..2000/1/100",
        "LookA | ms | 0 | 250 | 1..250/1/10",
    };
    expectTable("LevelorHeadless", "Gain Stage (no editor)", joined(rows, analyzerRows(0, 0)));
}

TEST(ParameterTables, Tineline) {
    const std::vector<std::string> rows = {
        "CFreq | Hz | 0.9842932 | 59 | 45..1000/1/5",
        "Limit | Hz | 0.8750469 | 1000 | 1..8000/1/5",
        "Track |  | 0 | Disable | switch",
        "Harm |  | 0 | All | 0..2/1/1",
        "Depth | dB | 0 | 120 | 0..120/1/64",
        "Resamp |  | 0 | NoResmp | switch",
    };
    // Tineline starts with avgmode, showin and showout at 1, where the other three tables have 0.
    expectTable("TinelineHeadless", "Comb (no editor)", joined(rows, analyzerRows(1, 1)));
}

TEST(ParameterTables, Slidra) {
    std::vector<std::string> rows;
    // The band rows differ in name only, counted from 1. A stored 1 shows 0.0 %, and 0 the full
    // 100 %.
    for (int band = 1; band <= 20; ++band)
        rows.push_back("Band" + std::to_string(band) + " | % | 1 | 0.0 | 0..100/1/6");
    rows.push_back("Resamp |  | 0 | NoResmp | switch");
    rows.push_back("FiltMde | - | 0 | - | -");
    expectTable("SlidraHeadless", "Slidra (no editor)", joined(rows, analyzerRows(0, 0)));
}

// Values at the edges of their mappings, each with the text that the host shows for it.
TEST(ParameterTables, DisplaysFollowTheMappings) {
    struct Case {
        const char* deliverable;
        const char* name;
        float value;
        const char* display;
    };
    // The switches change above the middle: 0.5 is still off and 0.51 is on. Harm's choices lie on
    // 0..2, where 0.3 gives 0.6 and shows Even, and 0.75 gives 1.5 and shows Odd, so the nearest
    // step is taken. Depth at 0.004 comes to 119.52 dB and shows 120, rounded and not cut.
    for (const Case& c : {Case{"TollgenHeadless", "FiltTyp", 0.1f, "HIGHPAS"},
                          {"TollgenHeadless", "FiltTyp", 0.5f, "SLOT"},
                          {"TollgenHeadless", "LPCutof", 0, "8000"},
                          {"TollgenHeadless", "LPCutof", 1, "1"},
                          {"TollgenHeadless", "NWidth", 0, "6000.00"},
                          {"TollgenHeadless", "Resamp", 0.5f, "NoResmp"},
                          {"TollgenHeadless", "Resamp", 0.51f, "Resamp"},
                          {"LevelorHeadless", "Gain", 0, "100"},
                          {"LevelorHeadless", "Compre", 0.5f, "-50"},
                          {"LevelorHeadless", "Relea", 1, "50"},
                          {"TinelineHeadless", "Harm", 0.3f, "Even"},
                          {"TinelineHeadless", "Harm", 0.75f, "Odd"},
                          {"TinelineHeadless", "Depth", 0.004f, "120"},
                          {"TinelineHeadless", "Track", 0.5f, "Disable"},
                          {"TinelineHeadless", "Track", 0.51f, "Enable"},
                          {"SlidraHeadless", "Band7", 0.5f, "50.0"},
                          {"SlidraHeadless", "Band7", 0, "100.0"}}) {
        // Loaded anew for each case, so that no earlier value can affect a display.
        test::Plugin plugin(c.deliverable);
        plugin.set(c.name, c.value);
        EXPECT_EQ(plugin.display(c.name), c.display) << c.deliverable << " " << c.name << " " << c.value;
    }
}

// The frequency ranges reach half the rate at which the plug-in processes.
TEST(ParameterTables, FrequencyRangesFollowTheRate) {
    for (const auto& [deliverable, name, large] :
         {std::tuple{"TollgenHeadless", "LPCutof", 100}, {"TinelineHeadless", "Limit", 5}}) {
        test::Plugin plugin(deliverable);
        plugin.setSampleRate(44100);
        // Half of 44100 Hz is 22050, where the tables above have 8000 for the same parameters: the
        // upper bound follows the current rate, while the large step stays.
        EXPECT_EQ(properties(plugin, plugin.indexOf(name)), "1..22050/1/" + std::to_string(large));
        plugin.set("Resamp", 1);
        // With resampling on, the upper bound is half of 14700 Hz, a third of the host's rate.
        EXPECT_EQ(properties(plugin, plugin.indexOf(name)), "1..7350/1/" + std::to_string(large));
    }
}

} // namespace
