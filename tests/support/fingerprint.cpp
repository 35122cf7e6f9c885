/*
 * Records what a built library says and how it sounds, so that two builds can be compared.
 * fingerprintOf() loads the library afresh for the texts and for each rendering, so no state
 * carries over between them. save() and load() keep the two parts as separate files named after
 * the deliverable, and have to agree on that layout.
 */
#include "tests/support/fingerprint.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace test {
namespace {

constexpr float kRatesHz[] = {8000, 16000, 44100, 48000, 96000};
/// Every parameter at once, in index order, as a host that restores a project sets them.
constexpr float kSweeps[] = {0, 0.3f, 0.77f, 1};

// One line per parameter: index, name, label in brackets, displayed value. The display follows the
// current setting, so describe() calls this again after each sweep.
void describeParameters(const Plugin& plugin, std::ostream& texts) {
    for (int32_t index = 0; index < plugin.parameterCount(); ++index)
        texts << index << ' ' << plugin.text(vst::effGetParamName, index) << " ["
              << plugin.text(vst::effGetParamLabel, index) << "] " << plugin.text(vst::effGetParamDisplay, index)
              << '\n';
}

void describe(std::string_view deliverable, std::ostream& texts) {
    Plugin plugin(deliverable);
    texts << plugin.text(vst::effGetEffectName) << " | " << plugin.text(vst::effGetProductString) << " | "
          << plugin.text(vst::effGetVendorString) << " | editor " << plugin.hasEditor() << " | "
          << plugin.descriptor().numInputs << " in " << plugin.descriptor().numOutputs << " out\n";
    describeParameters(plugin, texts);
    for (const float sweep : kSweeps) {
        texts << "all at " << sweep << '\n';
        plugin.replay(Signal(plugin.parameterCount(), sweep));
        describeParameters(plugin, texts);
    }
    // The last sweep has left every parameter at 1, so the latencies are taken in that state, with
    // only this one varying: ten lines, for five rates with resampling off and on.
    const int32_t resample = plugin.indexOf("Resamp");
    for (const float rateHz : kRatesHz)
        for (const float resampling : {0.0f, 1.0f}) {
            plugin.setSampleRate(rateHz);
            plugin.set(resample, resampling);
            texts << "latency at " << rateHz << " Hz, resampling " << resampling << ": " << plugin.latency() << '\n';
        }
}

/// A voice-like tone with hum and noise on the left, the noise alone on the right as an adaptive filter's reference.
Stereo fixedSignal(double rateHz) {
    // One second of sound, hence 16000 samples at 16 kHz.
    const size_t length = static_cast<size_t>(rateHz);
    const Signal hiss = noise(length, 7, 0.05);
    return {mixed(mixed(sine(length, 440, rateHz, 0.3), sine(length, 60, rateHz, 0.2)), hiss), hiss};
}

void renderInto(std::string_view deliverable, float rateHz, bool resampling, Signal& sound) {
    Plugin plugin(deliverable);
    plugin.setSampleRate(rateHz);
    plugin.set("Resamp", resampling);
    // Channels are appended whole, one after the other, not interleaved.
    for (const Signal& channel : plugin.render(fixedSignal(rateHz)))
        sound.insert(sound.end(), channel.begin(), channel.end());
}

} // namespace

Fingerprint fingerprintOf(std::string_view deliverable) {
    Fingerprint fingerprint;
    std::ostringstream texts;
    describe(deliverable, texts);
    fingerprint.texts = texts.str();
    // The order is part of the format: the 16 kHz rendering without resampling comes first, and
    // nothing in the data marks where the next begins.
    renderInto(deliverable, 16000, false, fingerprint.sound);
    renderInto(deliverable, 44100, true, fingerprint.sound);
    return fingerprint;
}

// The folder must exist already. Binary mode keeps Windows from rewriting line ends, which would
// make equal texts differ between platforms.
bool save(const Fingerprint& fingerprint, const std::filesystem::path& folder, std::string_view deliverable) {
    const std::string name(deliverable);
    std::ofstream texts(folder / (name + ".txt"), std::ios::binary);
    std::ofstream sound(folder / (name + ".f32"), std::ios::binary);
    texts << fingerprint.texts;
    sound.write(reinterpret_cast<const char*>(fingerprint.sound.data()),
                static_cast<std::streamsize>(fingerprint.sound.size() * sizeof(float)));
    // A stream that failed to open or to write stays failed, so checking once after flushing
    // covers every earlier step.
    return texts.flush() && sound.flush();
}

std::optional<Fingerprint> load(const std::filesystem::path& folder, std::string_view deliverable) {
    const std::string name(deliverable);
    std::ifstream texts(folder / (name + ".txt"), std::ios::binary);
    std::ifstream sound(folder / (name + ".f32"), std::ios::binary);
    // Both files are needed; one alone counts as no fingerprint.
    if (!texts || !sound)
        return std::nullopt;
    Fingerprint fingerprint{.texts{std::istreambuf_iterator<char>(texts), {}}};
    const std::string bytes{std::istreambuf_iterator<char>(sound), {}};
    // Bytes beyond the last whole float are dropped: 10 bytes give two floats.
    fingerprint.sound.resize(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), fingerprint.sound.size() * sizeof(float),
                reinterpret_cast<char*>(fingerprint.sound.data()));
    return fingerprint;
}

} // namespace test
