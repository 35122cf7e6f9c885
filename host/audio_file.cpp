/*
 * Streams sound files through libsndfile as interleaved floats. A reader pads a short read with
 * zeros, so callers can go on reading past the end. A writer settles its format first, then
 * encodes into a PendingFile's descriptor. Only `finish` puts the result in place, so it must
 * follow the last `write`.
 */
#include "host/audio_file.h"

#include <algorithm>
#include <cmath>
#include <strings.h>

namespace host {
namespace {

constexpr std::pair<const char*, int> kContainers[] = {
    {".wav", SF_FORMAT_WAV},   {".w64", SF_FORMAT_W64}, {".aif", SF_FORMAT_AIFF}, {".aiff", SF_FORMAT_AIFF},
    {".flac", SF_FORMAT_FLAC}, {".ogg", SF_FORMAT_OGG}, {".caf", SF_FORMAT_CAF},  {".au", SF_FORMAT_AU},
};

int containerFor(const std::filesystem::path& file, int otherwise) {
    for (const auto& [extension, container] : kContainers)
        if (strcasecmp(file.extension().c_str(), extension) == 0)
            return container;
    return otherwise;
}

// Tries the model's own encoding, then 24-bit PCM, then Vorbis, and stops at the first that the
// library accepts in the container. A 16-bit WAV model written to .ogg thus ends at Vorbis.
SF_INFO formatFor(const std::filesystem::path& file, SF_INFO info) {
    const int ownContainer = info.format & SF_FORMAT_TYPEMASK, ownEncoding = info.format & SF_FORMAT_SUBMASK;
    const int container = containerFor(file, ownContainer);
    // The library would claim MPEG inside other containers, but cannot write it.
    const bool keepsEncoding = ownContainer != SF_FORMAT_MPEG || container == ownContainer;
    for (const int encoding : {keepsEncoding ? ownEncoding : 0, int{SF_FORMAT_PCM_24}, int{SF_FORMAT_VORBIS}}) {
        info.format = container | encoding;
        if (sf_format_check(&info) != 0)
            break;
    }
    return info;
}

bool holdsFloats(const SF_INFO& info) {
    const int encoding = info.format & SF_FORMAT_SUBMASK;
    return encoding == SF_FORMAT_FLOAT || encoding == SF_FORMAT_DOUBLE;
}

} // namespace

AudioReader::AudioReader(std::filesystem::path file)
    : path_(std::move(file)), file_(sf_open(path_.c_str(), SFM_READ, &info_), sf_close) {
    if (!file_)
        throw std::runtime_error("cannot read " + path_.string() + ": " + sf_strerror(nullptr));
}

// The library counts samples, not frames: with 3000 stereo samples left for a buffer of 8192, the
// other 5192 become zero and the result is 1500.
int64_t AudioReader::read(std::span<float> samples) {
    const sf_count_t count = sf_read_float(file_.get(), samples.data(), std::ssize(samples));
    if (sf_error(file_.get()) != SF_ERR_NO_ERROR)
        throw std::runtime_error("cannot read " + path_.string() + ": " + sf_strerror(file_.get()));
    std::ranges::fill(samples.subspan(count), 0.0f);
    return count / info_.channels;
}

// `file_` is declared after `pending_`, so the library's handle closes before the temporary file
// goes. SF_FALSE leaves the descriptor open at that close, because `commit` still needs it.
AudioWriter::AudioWriter(std::filesystem::path file, const SF_INFO& model)
    : path_(std::move(file)), info_(formatFor(path_, model)), pending_(path_),
      file_(sf_open_fd(pending_.descriptor(), SFM_WRITE, &info_, SF_FALSE), sf_close) {
    if (!file_)
        fail(sf_strerror(nullptr));
    // This also makes writing scale as reading does, so that untouched samples come back exactly.
    sf_command(file_.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

void AudioWriter::write(std::span<float> samples) {
    // The library's own clipping covers plain PCM alone.
    if (!holdsFloats(info_)) {
        // NaN compares false here, so it goes uncounted, though the loop below turns it into 0.
        clippedCount_ += std::ranges::count_if(samples, [](float sample) { return std::abs(sample) > 1; });
        for (float& sample : samples)
            sample = std::isnan(sample) ? 0 : std::clamp(sample, -1.0f, 1.0f);
    }
    if (sf_write_float(file_.get(), samples.data(), std::ssize(samples)) != std::ssize(samples))
        fail(sf_strerror(file_.get()));
}

void AudioWriter::finish() {
    // Closing writes out what the library still holds, so it precedes the commit. `release`
    // prevents a second close.
    if (const int error = sf_close(file_.release()); error != SF_ERR_NO_ERROR)
        fail(sf_error_number(error));
    pending_.commit();
}

void AudioWriter::fail(const char* reason) const {
    throw std::runtime_error("cannot write " + path_.string() + ": " + reason);
}

} // namespace host
