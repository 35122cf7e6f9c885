/*
 * Turns a set of bands into lines of text and back, and keeps one such set in a file. Formatting
 * and parsing share fieldsOf(), so an entry's numbers have the same order both ways. Parsing takes
 * whole sets only: one bad entry discards what was read before it. BandSettingsFile parses the old
 * file before it writes, to find out whether that one has to be moved away.
 */
#include "plugins/pentavo/band_file.h"

#include "framework/number_text.h"
#include "framework/text_file.h"
#include "platform/system.h"

#include <algorithm>

namespace tessaron::pentavo {
namespace {

// An entry's numbers, in the order of its line.

std::array<float*, 3> fieldsOf(FilterBand& band) { return {&band.centreHz, &band.widthHz, &band.depthDb}; }

std::array<float*, 7> fieldsOf(HarmonicSeries& series) {
    const auto [start, width, depth] = fieldsOf(series.first);
    return {start, width, depth, &series.stepHz, &series.widthFactor, &series.depthFactor, &series.endHz};
}

// The entries come by value because fieldsOf() hands out pointers that can write, even where they
// are only read.
template <class Entry, size_t count>
std::string formatEntries(std::array<Entry, count> entries) {
    std::string text;
    for (size_t index = 0; index < count; ++index) {
        text += std::to_string(index);
        for (const float* field : fieldsOf(entries[index]))
            text += ',' + formatGeneral(*field);
        text += '\n';
    }
    return text;
}

std::string_view takeWord(std::string_view& text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    const std::string_view word = text.substr(0, text.find_first_of(kSpace));
    text.remove_prefix(word.size());
    return word;
}

template <class Entry>
bool parseEntry(std::string line, Entry& entry) {
    const auto fields = fieldsOf(entry);
    std::ranges::replace(line, ',', ' ');
    // The slot number has to be there although it is skipped: a band takes 4 numbers, a series 8.
    const auto numbers = parseNumbers(line, 1 + fields.size());
    for (size_t i = 0; numbers && i < fields.size(); ++i)
        *fields[i] = (*numbers)[1 + i];
    return numbers.has_value();
}

template <class Entry, size_t count>
bool takeEntries(std::string_view& text, std::array<Entry, count>& slots) {
    auto freeSlot = slots.begin();
    for (size_t line = 0; line < count; ++line) {
        Entry entry;
        if (!parseEntry(std::string(takeWord(text)), entry))
            return false;
        if (entry.isUsed())
            *freeSlot++ = entry;
    }
    return true;
}

} // namespace

std::string formatBandSettings(const BandSet& set) {
    return formatEntries(set.notches.bands) + formatEntries(set.notches.series) + formatEntries(set.slots.bands) +
           formatEntries(set.slots.series);
}

std::optional<BandSet> parseBandSettings(std::string_view text) {
    BandSet set;
    // The view moves forward through all four calls, so the order here has to match
    // formatBandSettings().
    for (BandList* list : {&set.notches, &set.slots})
        if (!takeEntries(text, list->bands) || !takeEntries(text, list->series))
            return std::nullopt;
    return set;
}

bool writeBandSettings(const std::filesystem::path& file, const BandSet& set) {
    return writeTextFile(file, formatBandSettings(set));
}

std::optional<BandSet> readBandSettings(const std::filesystem::path& file) {
    const std::optional<std::string> text = readTextFile(file);
    return text ? parseBandSettings(*text) : std::nullopt;
}

BandSettingsFile::BandSettingsFile() : path_(settingsFolder() / "latest.pvs") {}

bool BandSettingsFile::write(const BandSet& set) const {
    std::error_code ignored;
    // A file that cannot be read counts as damaged too. If it cannot be moved away, nothing is
    // written over it.
    const bool damaged = std::filesystem::is_regular_file(path_, ignored) && !read();
    if (damaged && !platform::replaceFile(path_, std::filesystem::path(path_).concat(".bad")))
        return false;
    return writeBandSettings(path_, set);
}

} // namespace tessaron::pentavo
