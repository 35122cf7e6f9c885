/*
 * Text output goes through `put`, which opens the log on first use and then runs the caller's
 * function on the file. A debug stream runs the same function again on its console stream, whose
 * buffer passes characters on or swallows them. Closing or renaming a log resets its opened state,
 * so the next output opens the file and writes a header again.
 */
#include "framework/log.h"

#include <array>
#include <cstdio>
#include <locale>

namespace tessaron {

namespace {

std::string formatDateAndTime(const std::tm& time) {
    constexpr int kNoon = 12;
    const int hour = time.tm_hour > kNoon ? time.tm_hour - kNoon : time.tm_hour;
    std::array<char, 80> text{};
    std::snprintf(text.data(), text.size(), "%02d/%02d/%02d %02d:%02d:%02d %s", time.tm_mon + 1, time.tm_mday,
                  time.tm_year % 100, hour, time.tm_min, time.tm_sec, time.tm_hour < kNoon ? "AM" : "PM");
    return text.data();
}

} // namespace

std::string formatLogHeader(const std::tm& time, const std::string& title) {
    // An empty line yields nothing at all, so a log without a title gets no extra gap before the
    // lower rule.
    const auto paragraph = [](const std::string& line) { return line.empty() ? line : line + "\n\n"; };
    const std::string rule = paragraph(std::string(79, '-'));
    return '\n' + rule + paragraph(formatDateAndTime(time)) + paragraph(title) + rule;
}

Logfile::Logfile() { file_.imbue(std::locale::classic()); }

void Logfile::open() {
    // Set before the attempt, so a file that fails to open is not tried again at each output, only
    // after `close`.
    if (std::exchange(opened_, true))
        return;
    if (!fileName_.empty())
        file_.open(fileName_, openMode_);
    file_ << headerText();
}

void Logfile::close() {
    opened_ = false;
    file_.close();
}

std::string Logfile::headerText() const { return formatLogHeader(platform::localTime(), title_); }

void Logfile::setFileName(std::filesystem::path name, std::ios::openmode mode) {
    close();
    fileName_ = std::move(name);
    openMode_ = mode;
}

void Logfile::setFileName(std::filesystem::path name, bool append) {
    setFileName(std::move(name), append ? std::ios::app : std::ios::out);
}

Logfile& Logfile::put(const Output& output) {
    open();
    output(file_);
    return *this;
}

ConStream::ConStream() : std::ostream(nullptr) {
    rdbuf(&buffer_);
    imbue(std::locale::classic());
}

ConStream* ConStream::openConsole() {
    if (buffer_.console)
        return nullptr;
    buffer_.console = platform::openConsole();
    clear();
    return this;
}

std::streamsize ConStream::Buffer::xsputn(const char* text, std::streamsize count) {
    if (console)
        console->write({text, static_cast<size_t>(count)});
    // Claims full success even with no console, or the stream would go bad while it discards.
    return count;
}

// The buffer has no put area, so single characters end up here.
std::streambuf::int_type ConStream::Buffer::overflow(int_type character) {
    if (character != traits_type::eof()) {
        const char text = traits_type::to_char_type(character);
        xsputn(&text, 1);
    }
    return traits_type::not_eof(character);
}

void Debug::DebugStream::open() {
    // The flag must be read before the base class sets it, or the console would get no header.
    if (!opened())
        console_ << headerText();
    Logfile::open();
}

Logfile& Debug::DebugStream::put(const Output& output) {
    Logfile::put(output);
    output(console_);
    return *this;
}

} // namespace tessaron
