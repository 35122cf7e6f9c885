// The ".pvs" files: 32 bands and 3 series of the notch filter, then the same of the slot filter, one to a line.
//
//     0,1000,10,40                 slot number, centre, width, depth
//     0,50,10,40,50,0,1,8000       the same, then step, width factor, depth factor, end
//
// A negative frequency marks a free slot. The slot numbers are not read: used entries move up.
#pragma once

#include "plugins/pentavo/bands.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tessaron::pentavo {

std::string formatBandSettings(const BandSet& set);
/// Nothing unless the text holds all 70 entries, with finite numbers.
std::optional<BandSet> parseBandSettings(std::string_view text);

bool writeBandSettings(const std::filesystem::path& file, const BandSet& set);
std::optional<BandSet> readBandSettings(const std::filesystem::path& file);

/// "latest.pvs", which every instance on the machine shares.
class BandSettingsFile {
public:
    BandSettingsFile();

    std::optional<BandSet> read() const { return readBandSettings(path_); }
    /// A damaged file is first set aside as "latest.pvs.bad", in case its owner can repair it.
    bool write(const BandSet& set) const;

private:
    std::filesystem::path path_;
};

} // namespace tessaron::pentavo
