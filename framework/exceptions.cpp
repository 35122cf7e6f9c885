/*
 * Stores the details of an error and joins those that are set into a readable report, in which a
 * derived class supplies its own description line.
 */
#include "framework/exceptions.h"

#include <utility>

namespace tessaron::Exceptions {

BasicException::BasicException(std::string what, std::string file, int32_t lineNumber, int32_t number)
    : text(std::move(what)), sourceFile(std::move(file)), line(lineNumber), errorNumber(number) {}

const char* BasicException::description() const { return "Basic Exception Text, This function should be overridden."; }

std::string BasicException::report() const {
    std::string lines;
    if (errorNumber != 0)
        lines += "Error Number: " + std::to_string(errorNumber) + '\n';
    // The number's line ends with a break while the later ones begin with one, so fields left out
    // leave no blank lines.
    lines += description();
    if (!text.empty())
        lines += '\n' + text;
    if (!sourceFile.empty())
        lines += "\nSource File: " + sourceFile;
    if (line != 0)
        lines += "\nLine Number: " + std::to_string(line);
    return lines + '\n';
}

} // namespace tessaron::Exceptions
