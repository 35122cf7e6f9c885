// The words of tessaron-host's command line that speak of plug-ins. Mistakes are thrown as std::runtime_error.
#pragma once

#include "host/hosted_plugin.h"

namespace host {

/// A deliverable's name stands for its library in plugins/ beside the program; anything with a slash or a dot is a
/// path.
std::filesystem::path findLibrary(const std::string& nameOrPath);

/// "Name=value", with the value as a host sends it: 0 to 1, or a menu's index.
void applySetting(HostedPlugin& plugin, const std::string& setting);

/// A line for each parameter: its name, its value, and what the plug-in makes of that.
void printParameters(const HostedPlugin& plugin);

} // namespace host
