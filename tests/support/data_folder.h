// Gives a test an empty common application-data folder for as long as the object lives.
//
// On Linux it is a fresh temporary folder. Windows has only the real one, from which the plug-ins' files are removed
// before, and everything that appeared in it while the object lived after, so Windows test programs that use it must
// not run side by side.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#ifdef _WIN32
#include "platform/system.h"

#include <set>
#include <vector>
#else
#include "tests/support/environment.h"
#endif

namespace test {

class DataFolder {
public:
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

#ifdef _WIN32
    DataFolder() : path_(platform::commonDataFolder()) {
        std::error_code ignored;
        for (const char* name : {"Tessaron", "duonull_coeffs1.txt", "tarquel_coeffs1.txt", "tarquel_coeffs2.txt"})
            std::filesystem::remove_all(path_ / name, ignored);
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            before_.insert(entry.path());
    }

    ~DataFolder() {
        std::vector<std::filesystem::path> added;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(path_, ignored))
            if (!before_.contains(entry.path()))
                added.push_back(entry.path());
        for (const std::filesystem::path& entry : added)
            std::filesystem::remove_all(entry, ignored);
    }

private:
    std::set<std::filesystem::path> before_;
#else
    DataFolder() {
        std::string name = std::filesystem::temp_directory_path() / "tessaron-test-XXXXXX";
        if (mkdtemp(name.data()) == nullptr)
            throw std::runtime_error("cannot create " + name);
        path_ = name;
        variable_.emplace("XDG_DATA_HOME", name);
    }

    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::optional<ScopedVariable> variable_;
#endif
    std::filesystem::path path_;
};

} // namespace test
