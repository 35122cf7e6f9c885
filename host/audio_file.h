// Audio files as streams of interleaved floats. Every failure is a std::runtime_error that names the file.
#pragma once

#include "host/pending_file.h"

#include <memory>
#include <sndfile.h>
#include <span>

namespace host {

using SoundFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

class AudioReader {
public:
    explicit AudioReader(std::filesystem::path file);

    const SF_INFO& info() const { return info_; }

    /// The number of frames read. Beyond the file's end the samples are filled with silence.
    int64_t read(std::span<float> samples);

private:
    std::filesystem::path path_;
    SF_INFO info_{};
    SoundFile file_;
};

/// Nothing is left of a file that was not finished.
class AudioWriter {
public:
    /// The kind of file follows the name's extension. The rest follows `model`, the encoding as far as it can.
    AudioWriter(std::filesystem::path file, const SF_INFO& model);

    /// Unless the file holds floating-point samples, those beyond full scale are clipped, in place, and counted.
    void write(std::span<float> samples);
    int64_t clippedCount() const { return clippedCount_; }

    void finish();

private:
    [[noreturn]] void fail(const char* reason) const;

    std::filesystem::path path_;
    SF_INFO info_;
    PendingFile pending_;
    SoundFile file_;
    int64_t clippedCount_ = 0;
};

} // namespace host
