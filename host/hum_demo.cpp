// tessaron-hum, for the demonstration in run.sh: makes a humming recording, and measures the hum in one.
#include "host/audio_file.h"

#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

// Making and measuring share these values: 128000 samples, read as mono at this rate.
constexpr int kRateHz = 16000, kSeconds = 8;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kHumHz = 60;
constexpr int kHumHarmonics = 5, kVoiceHarmonics = 12;

// `cycles` is a phase in whole turns. Harmonic n has the amplitude 1/n.
double harmonicTone(double cycles, int harmonics) {
    double sum = 0;
    for (int n = 1; n <= harmonics; ++n)
        sum += std::sin(kTwoPi * n * cycles) / n;
    return sum;
}

/// Three syllables a second, on a pitch that glides between 140 and 220 Hz.
double voiceAt(double seconds) {
    // A squared sine peaks twice a period, so 1.5 Hz gives three syllables.
    const double loudness = std::pow(std::sin(kTwoPi * 1.5 * seconds), 2);
    // The phase is the integral of the pitch: its derivative is 180 + 40 cos(4t), which stays
    // between 140 and 220.
    return loudness * harmonicTone(180 * seconds + 40 * std::sin(4 * seconds) / 4, kVoiceHarmonics);
}

void makeRecording(const char* file) {
    std::vector<float> samples(kSeconds * kRateHz);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double seconds = static_cast<double>(i) / kRateHz;
        // The harmonics' amplitudes add up to less than 3.11 and 2.29, so the sum stays below 0.77
        // and nothing clips.
        samples[i] = static_cast<float>(0.1 * voiceAt(seconds) + 0.2 * harmonicTone(kHumHz * seconds, kHumHarmonics));
    }
    host::AudioWriter output(file, {.samplerate = kRateHz, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16});
    output.write(samples);
    output.finish();
}

/// The peak level of the hum's fundamental, through a Hann window over the whole recording.
double humLevelDb(const char* file) {
    std::vector<float> samples(kSeconds * kRateHz);
    host::AudioReader(file).read(samples);
    std::complex<double> sum;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double seconds = static_cast<double>(i) / kRateHz;
        // The window's weights average 1, and it keeps the voice from leaking far into this
        // frequency. 60 Hz makes 480 whole cycles in 8 seconds.
        sum += samples[i] * (1 - std::cos(kTwoPi * seconds / kSeconds)) * std::polar(1.0, kTwoPi * kHumHz * seconds);
    }
    // A sine of amplitude A sums to about A times half the sample count, so the factor 2 restores
    // A. The hum as made, at 0.2, reads about -14 dB. Digital silence gives minus infinity.
    return 20 * std::log10(2 * std::abs(sum) / static_cast<double>(samples.size()));
}

} // namespace

int main(int argc, char** argv) {
    // A wrong number of arguments becomes an empty command, which ends in the error below.
    const std::string_view command = argc == 3 ? argv[1] : "";
    try {
        if (command == "make")
            makeRecording(argv[2]);
        else if (command == "level")
            std::printf("%.1f\n", humLevelDb(argv[2]));
        else
            throw std::runtime_error("expected make <file> or level <file>");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tessaron-hum: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
