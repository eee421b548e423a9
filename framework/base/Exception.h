#pragma once
// Failures of the framework. Handlers let these escape; the event dispatcher
// catches the base kind and shows it in the application's error display.
#include <stdexcept>
#include <string>
#include <utility>

namespace fw {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message, std::string reason = "")
        : std::runtime_error(message), reason_(std::move(reason)) {}
    std::string Message() const { return what(); }
    // Why the system refused, in English ("No space left on device"), for
    // tools that add it to the message; "" when there is no such reason.
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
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
// A file whose new contents are in place, but whose folder could not be
// flushed after the rename: they may not survive a crash.
class NotDurableError : public Exception { using Exception::Exception; };
// A memory image that cannot grow.
class OutOfMemoryError : public Exception { using Exception::Exception; };
// A settings value that cannot be read or written.
class RegistryError : public Exception { using Exception::Exception; };

}  // namespace fw
