/*
 * Drives the engines from the stored parameters and passes what they learn to the editor and the
 * coefficient files. Each block copies the settings into every engine, runs the engines and, if an
 * editor is open, posts readings. A new length, a clearing or a loaded file changes the taps
 * outside that path, so each does its work under a HandOver and then offers readings itself.
 * Freezing either loads or saves, as two flags decide that setAdaptation sets.
 */
#include "plugins/adaptive/plugin.h"

#include "framework/number_text.h"
#include "framework/text_file.h"
#include "platform/system.h"

#include <cmath>

namespace tessaron::adaptive {

void AdaptivePlugin::startWith(std::vector<Engine> engines) {
    // The engines are stored first, because the handlers of applyParameter loop over this list and
    // would do nothing while it is empty.
    engines_ = std::move(engines);
    applyInitialValues();
}

void AdaptivePlugin::processBlock(const Block& block) {
    for (const Engine& engine : engines_)
        configure(engine.filter);
    runEngines(block);
    offerReadings();
}

// As an example of the threshold's conversion, -20 dB becomes a power of 0.1 and 0 dB becomes 1.
void AdaptivePlugin::configure(NlmsFilter& filter) const {
    filter.settings = {.adapt = isOn(kAdapt),
                       .step = setting(kAdaptRate) * kStepPerAdaptRateUnit,
                       .autoNormalize = isOn(kAutoNormalize),
                       .outputsPrediction = isOn(kOutput)};
    // The threshold is on the meters' scale, 20 log10 of a power.
    filter.setAdaptCondition(static_cast<Condition>(integerSetting(kCondition)),
                             std::pow(10.0f, setting(kThreshold) / 20));
}

Readings::Meter AdaptivePlugin::gateMeter(const NlmsFilter& filter) {
    return {meterDb(filter.gateLevel()), filter.adaptedInLastBlock()};
}

void AdaptivePlugin::postReadings() {
    const NlmsFilter& graphed = graphedFilter();
    Readings& readings = readings_.draft();
    readings.meters = {gateMeter(engines_.front().filter), secondMeter()};
    readings.length = graphed.length();
    // Only the first `length` places are written. Values of a longer filter may remain behind
    // them, so read them through coefficients().
    std::ranges::copy(graphed.getCoefficients(), readings.storage.begin());
    readings_.post();
}

void AdaptivePlugin::offerReadings() {
    if (openEditor() != nullptr)
        postReadings();
}

void AdaptivePlugin::postReadingsNow() {
    // A window that opens meanwhile asks for itself.
    if (openEditor() == nullptr)
        return;
    const Change change(*this);
    const HandOver handOver(*this);
    offerReadings();
}

// Switching Adapt on needs no work here, since configure picks it up at the next block.
void AdaptivePlugin::applyParameter(int32_t index) {
    if (index == kFilterSize)
        resize();
    else if (index == kClear)
        clearState();
    else if (index == kAdapt && !isOn(kAdapt))
        freeze();
}

// A host's own rate change keeps the coefficients, or those loaded at construction would never be heard.
void AdaptivePlugin::retune(const RateChange& change) {
    if (change.byResampleSwitch)
        clearState();
}

void AdaptivePlugin::resize() {
    const HandOver handOver(*this);
    // An engine that already has this length keeps its taps; any other is reset by setLength.
    for (const Engine& engine : engines_)
        engine.filter.setLength(integerSetting(kFilterSize));
    offerReadings();
}

void AdaptivePlugin::clearState() {
    const Change change(*this);
    const HandOver handOver(*this);
    for (const Engine& engine : engines_)
        engine.filter.reset();
    offerReadings();
}

void AdaptivePlugin::setAdaptation(bool on) {
    const Change change(*this);
    // Both flags are set before the parameter changes, because freeze reads them. This one stays
    // false from now on, while the other holds only during the call.
    loadOnFreeze_ = false;
    switchedByUser_ = true;
    setParameterAutomated(kAdapt, on ? 1 : 0);
    switchedByUser_ = false;
}

void AdaptivePlugin::freeze() {
    // With one channel only the first engine takes part, so the file of a second is neither read
    // nor overwritten.
    for (const Engine& engine : std::span(engines_).first(std::min<size_t>(engines_.size(), channelCount()))) {
        if (loadOnFreeze_)
            readCoefficientFile(engine);
        else
            writeCoefficientFile(engine);
    }
}

void AdaptivePlugin::readCoefficientFile(const Engine& engine) {
    const auto text = readTextFile(platform::commonDataFolder() / engine.fileName);
    // A missing file, or text that does not parse, leaves the taps as they are. Disk access and
    // parsing are over before the HandOver begins.
    if (const auto values = text ? parseNumbers(*text, engine.filter.length()) : std::nullopt) {
        const HandOver handOver(*this);
        engine.filter.setCoefficients(*values);
        offerReadings();
    }
}

void AdaptivePlugin::writeCoefficientFile(const Engine& engine) {
    // Allocated ahead of the HandOver, whose scope covers just the copy; formatting and writing
    // wait until it has ended.
    std::vector<float> values(engine.filter.length());
    {
        const HandOver handOver(*this);
        std::ranges::copy(engine.filter.getCoefficients(), values.begin());
    }
    // A host that restores a preset runs Clear before it freezes; that must not wipe out what was saved.
    if (switchedByUser_ || std::ranges::any_of(values, [](float value) { return value != 0; }))
        writeTextFile(platform::commonDataFolder() / engine.fileName, formatNumberLines(values));
}

} // namespace tessaron::adaptive
