/*
 * Turns words of the command line into actions on a plug-in: a name into a library path, and a
 * setting into a parameter change. Parameters are looked up by the names that the plug-in itself
 * reports, so a setting needs a loaded plug-in. Errors carry the offending word and, for an
 * unknown plug-in, the names that would work.
 */
#include "host/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

namespace host {
namespace {

namespace fs = std::filesystem;

std::string namesIn(const fs::path& folder) {
    std::set<std::string> names;
    // With an error code, a folder that cannot be opened gives an empty walk, hence " none",
    // instead of an exception that would hide the real message.
    std::error_code ignored;
    for (const fs::directory_entry& file : fs::directory_iterator(folder, ignored))
        if (file.path().extension() == ".so")
            names.insert(file.path().stem());
    std::string list;
    for (const std::string& name : names)
        list += " " + name;
    return names.empty() ? " none" : list;
}

std::optional<float> parseValue(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be a finite number: "0.5" passes, while "0.5x", "inf" and an empty text
    // do not.
    return error == std::errc() && end == text.end() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace

fs::path findLibrary(const std::string& nameOrPath) {
    if (nameOrPath.find_first_of("/.") != std::string::npos)
        return nameOrPath;
    // Found through the running executable, so the current directory does not matter.
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "plugins";
    fs::path library = folder / (nameOrPath + ".so");
    if (!fs::exists(library))
        throw std::runtime_error("no plug-in named " + nameOrPath + "; there are:" + namesIn(folder));
    return library;
}

void applySetting(HostedPlugin& plugin, const std::string& setting) {
    // The first equals sign splits the word, so "A=b=1" fails on the value "b=1".
    const size_t equals = setting.find('=');
    const std::optional<float> value =
        equals != std::string::npos ? parseValue(setting.substr(equals + 1)) : std::nullopt;
    if (!value)
        throw std::runtime_error(setting + " is not of the form Name=number");
    const std::string name = setting.substr(0, equals);
    const std::optional<int32_t> index = plugin.findParameter(name);
    if (!index)
        throw std::runtime_error("no parameter named " + name + "; the plug-in's name alone lists them");
    plugin.set(*index, *value);
}

void printParameters(const HostedPlugin& plugin) {
    std::printf("%s\n", plugin.text(vst::effGetEffectName).c_str());
    for (int32_t index = 0; index < plugin.parameterCount(); ++index)
        std::printf("  %-8s  %-10.7g  %s %s\n", plugin.text(vst::effGetParamName, index).c_str(), plugin.get(index),
                    plugin.text(vst::effGetParamDisplay, index).c_str(),
                    plugin.text(vst::effGetParamLabel, index).c_str());
}

} // namespace host
