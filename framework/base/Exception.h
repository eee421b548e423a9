#pragma once
// Failures of the framework. Handlers let these escape; the event dispatcher
// catches the base kind and shows it in the application's error display.
#include <stdexcept>
#include <string>

namespace fw {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A text that is not an integer.
class ConversionError : public Exception { using Exception::Exception; };
// A file that cannot be opened for reading.
class FileOpenError : public Exception { using Exception::Exception; };
// A file that cannot be created for writing.
class FileCreateError : public Exception { using Exception::Exception; };
// Fewer bytes read than asked for.
class ReadError : public Exception { using Exception::Exception; };
// Fewer bytes written than asked for.
class WriteError : public Exception { using Exception::Exception; };
// A memory image that cannot grow.
class OutOfMemoryError : public Exception { using Exception::Exception; };
// A settings value that cannot be read or written.
class RegistryError : public Exception { using Exception::Exception; };

}  // namespace fw
