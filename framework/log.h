// Logging for development: a log file, a console stream, and a stream that writes to both.
//
// Nothing is opened until it is asked for. No locks: one thread at a time, and never the audio thread.
#pragma once

#include "platform/system.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace tessaron {

/// The time and the title, if there is one, between two rules.
std::string formatLogHeader(const std::tm& time, const std::string& title);

/// A text log that opens with its first output. If the file cannot be opened, the output is dropped.
class Logfile {
public:
    using Manipulator = std::ostream& (*)(std::ostream&);

    Logfile();
    virtual ~Logfile() = default;

    /// Opens the file and writes the header, unless that has been done.
    virtual void open();
    void close();
    std::string headerText() const;

    /// Closes the present file.
    void setFileName(std::filesystem::path name, std::ios::openmode mode);
    void setFileName(std::filesystem::path name, bool append = false);

    void setTitle(std::string title) { title_ = std::move(title); }
    const std::string& title() const { return title_; }

    Logfile& operator<<(Manipulator manipulator) { return put(manipulator); }

    template <class T>
    Logfile& operator<<(const T& value) {
        return put([&](std::ostream& stream) { stream << value; });
    }

protected:
    using Output = std::function<void(std::ostream&)>;

    virtual Logfile& put(const Output& output);
    bool opened() const { return opened_; }

private:
    std::filesystem::path fileName_;
    std::string title_;
    std::ofstream file_;
    bool opened_ = false;
    std::ios::openmode openMode_ = std::ios::out;
};

/// Discards its output until a console is opened, then shows each output there at once.
class ConStream : public std::ostream {
public:
    ConStream();

    /// The stream, or null if its console is open already.
    ConStream* openConsole();
    void closeConsole() { buffer_.console.reset(); }

private:
    struct Buffer : std::streambuf {
        std::streamsize xsputn(const char* text, std::streamsize count) override;
        int_type overflow(int_type character) override;

        std::unique_ptr<platform::Console> console;
    };

    Buffer buffer_;
};

namespace Debug {

/// A log that also goes to a console. It needs no file name.
class DebugStream : public Logfile {
public:
    void open() override;

    ConStream* openConsole() { return console_.openConsole(); }
    void closeConsole() { console_.closeConsole(); }

protected:
    Logfile& put(const Output& output) override;

private:
    ConStream console_;
};

} // namespace Debug

} // namespace tessaron
