/*
 * Turns the parameters into filter settings and runs the audio through them. A change that affects
 * the sound ends in postSettings, which designs the eight sections anew and passes them through a
 * mailbox; processBlock collects them at the start of a block and configures the channels.
 * traces() calls the same design, so the graph and the sound rest on the same sections. Widths are
 * cut to their limit before the settings are posted.
 */
#include "plugins/tunevo/plugin.h"

#include "framework/number_text.h"
#include "plugins/tunevo/curves.h"

namespace tessaron::tunevo {
namespace {

constexpr PluginInfo kInfo{.name = "Parametric EQ",
                           .headlessName = "Parametric EQ (no editor)",
                           .parameters = kParameters,
                           .analyzerChannel = kAnalyzerChannel};

constexpr float kHiddenTraceDb = -120;

/// Of half the rate. A band that a new rate leaves above this is switched off.
constexpr float kUsableShare = 0.95f;

} // namespace

// Posting at once gives the first block settings to collect.
TunevoVST::TunevoVST(vst::audioMasterCallback host) : TesVSTPlugin(host, kInfo) { postSettings(); }

TunevoVST::Traces TunevoVST::traces() const {
    Curves curves = computeCurves(sections());
    if (!isOn(kShowInactive))
        curves.totalDb.fill(kHiddenTraceDb);
    // Read once, so that both curves share a zoom even if a command changes it meanwhile.
    const int32_t zoom = zoomLevel();
    return {sampleCurve(curves.activeDb, zoom), sampleCurve(curves.totalDb, zoom)};
}

void TunevoVST::processBlock(const Block& block) {
    if (const EqSettings* settings = settings_.collect())
        for (ParametricEqChannel& channel : channels_)
            channel.configure(*settings);
    for (int32_t c = 0; c < block.channelCount; ++c) {
        channels_[c].process(block.input[c], block.output[c]);
        if (openEditor() != nullptr)
            meters_[c].measure(block.output[c]);
    }
}

// A higher frequency lowers its band's width limit, so a second parameter may change and is
// announced; a width that is itself being set is cut without an announcement. Parameters above
// kOutputGain do not enter the settings and post nothing.
void TunevoVST::applyParameter(int32_t index) {
    if (index < kWidth)
        limitWidthAndAnnounce(index - kFrequency);
    else if (index < kBoost)
        limitWidth(index - kWidth);
    if (index <= kOutputGain)
        postSettings();
}

void TunevoVST::runCommand(int32_t command) {
    zoomLevel_.follow(command);
    if (command == kResetBands) {
        // Ends before kOutputGain, which keeps its value; one post then covers the whole reset.
        for (int32_t index = kFrequency; index < kOutputGain; ++index)
            storeAndAnnounce(index, kParameters[index].initial);
        postSettings();
    }
}

void TunevoVST::retune(const RateChange& change) {
    for (int band = 0; band < kBandCount; ++band) {
        // The frequency comes first because the width limit depends on it.
        if (change.keepsHz)
            keepFrequency(band, change);
        limitWidthAndAnnounce(band);
    }
    postSettings();
}

std::optional<std::string> TunevoVST::displayText(int32_t index) const {
    return index <= kOutputGain ? std::optional(formatFixed(getParameter(index), 2)) : std::nullopt;
}

void TunevoVST::keepFrequency(int band, const RateChange& change) {
    const int32_t index = kFrequency + band;
    // From 48000 to 44100 Hz the highest is 20947.5 Hz: a band at 22000 Hz goes off and, unless
    // the resample switch caused the change, is pulled down to that.
    const float highestHz = kUsableShare * getSampleRate() / 2;
    const bool tooHigh = kFrequencyHz.atRate(change.oldRateHz).value(getParameter(index)) > highestHz;
    if (tooHigh)
        storeAndAnnounce(kActive + band, 0);
    const bool pulledDown = tooHigh && !change.byResampleSwitch;
    storeAndAnnounce(index, pulledDown ? rangeOf(index).normalized(highestHz) : carriedInHz(index, change.oldRateHz));
}

// True if the width had to give way.
bool TunevoVST::limitWidth(int band) {
    const float limit = widthLimit(setting(kFrequency + band), getSampleRate());
    const bool tooWide = setting(kWidth + band) > limit;
    // The limit is at least 0.475 / 0.499, about 0.95, so a width that is cut stays inside
    // kRelativeWidth.
    if (tooWide)
        storeParameter(kWidth + band, kRelativeWidth.normalized(limit));
    return tooWide;
}

void TunevoVST::limitWidthAndAnnounce(int band) {
    if (limitWidth(band))
        storeAndAnnounce(kWidth + band, getParameter(kWidth + band));
}

Sections TunevoVST::sections() const {
    Sections sections;
    for (int b = 0; b < kBandCount; ++b) {
        const Band band{setting(kFrequency + b), setting(kWidth + b), setting(kBoost + b), isOn(kActive + b)};
        sections[b] = computeSection(band, getSampleRate());
    }
    return sections;
}

void TunevoVST::postSettings() {
    settings_.draft() = {sections(), std::pow(10.0f, setting(kOutputGain) / 20)};
    settings_.post();
}

} // namespace tessaron::tunevo
