// The base of the exceptions that the framework's classes throw. It is not a std::exception.
#pragma once

#include <cstdint>
#include <string>

namespace tessaron::Exceptions {

class BasicException {
public:
    /// An empty text and a number of 0 stand for "none".
    explicit BasicException(std::string what = {}, std::string file = {}, int32_t lineNumber = 0, int32_t number = 0);
    virtual ~BasicException() = default;

    /// A constant text that names the class.
    virtual const char* description() const;

    /// The description and every field that is set, a line each.
    virtual std::string report() const;

    std::string text;
    std::string sourceFile;
    int32_t line;
    int32_t errorNumber;
};

} // namespace tessaron::Exceptions
