// What a built library shows a host and how it sounds, kept in files so that the Windows build can be held against the
// Linux one: the same sources must give the same texts and latency, and the same sound within rounding.
#pragma once

#include "tests/support/plugin.h"

namespace test {

struct Fingerprint {
    /// Names, labels, displays and latency, a line each. The unique identifier stays out: it differs by design.
    std::string texts;
    /// A fixed stereo signal rendered at 16000 Hz, then resampled from 44100 Hz, channels one after the other.
    Signal sound;
};

Fingerprint fingerprintOf(std::string_view deliverable);

/// `<folder>/<deliverable>.txt` and `.f32`; false if either cannot be written.
bool save(const Fingerprint& fingerprint, const std::filesystem::path& folder, std::string_view deliverable);
/// Nothing if either file is missing.
std::optional<Fingerprint> load(const std::filesystem::path& folder, std::string_view deliverable);

} // namespace test
