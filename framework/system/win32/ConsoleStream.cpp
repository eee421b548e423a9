/*
 * Gathers output in pending_ and writes it once 4096 bytes are reached, on a flush, or at
 * destruction. The constructor settles whether the handle is a console, and that picks UTF-16
 * through WriteConsoleW or plain bytes through WriteFile. A failed write reaches the stream as
 * eof, 0 or -1.
 */
#include "framework/system/win32/ConsoleStream.h"

#include <algorithm>

#include "framework/system/WideText.h"

namespace fw::win32 {

namespace {

constexpr std::size_t kFlushSize = 4096;

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    // GetConsoleMode fails for files and pipes, which is how redirected output is told apart.
    return handle && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

// The length of text without a UTF-8 sequence cut off at its end.
std::size_t CompleteLength(const std::string& text) {
    // Steps back over continuation bytes to the lead byte, whose value gives the length due. For
    // "a" E3 81 the lead E3 wants 3 bytes and 2 are there, so 1 is returned and E3 81 waits.
    std::size_t start = text.size();
    while (start > 0 && start + 4 > text.size() && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
    if (start == 0) return text.size();
    const auto lead = static_cast<unsigned char>(text[start - 1]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return text.size() - (start - 1) < length ? start - 1 : text.size();
}

}  // namespace

ConsoleStreamBuffer::ConsoleStreamBuffer(HANDLE handle) : handle_(handle), console_(IsConsole(handle)) {}

ConsoleStreamBuffer::~ConsoleStreamBuffer() { Flush(); }

ConsoleStreamBuffer::int_type ConsoleStreamBuffer::overflow(int_type c) {
    // An eof argument only asks for a flush; success must return something other than eof.
    if (traits_type::eq_int_type(c, traits_type::eof())) return Flush() ? traits_type::not_eof(c) : traits_type::eof();
    pending_ += traits_type::to_char_type(c);
    if (pending_.size() >= kFlushSize && !Flush()) return traits_type::eof();
    return c;
}

std::streamsize ConsoleStreamBuffer::xsputn(const char* text, std::streamsize count) {
    pending_.append(text, static_cast<std::size_t>(count));
    if (pending_.size() >= kFlushSize && !Flush()) return 0;
    return count;
}

int ConsoleStreamBuffer::sync() { return Flush() ? 0 : -1; }

bool ConsoleStreamBuffer::Flush() {
    if (pending_.empty()) return true;
    return console_ ? WriteToConsole() : WriteBytes();
}

bool ConsoleStreamBuffer::WriteToConsole() {
    const std::size_t complete = CompleteLength(pending_);
    const std::string text = pending_.substr(0, complete);
    pending_.erase(0, complete);
    // Bytes that are not UTF-8 show as U+FFFD, as on a UTF-8 terminal.
    std::wstring wide = Utf16FromUtf8Replacing(text);
    for (std::size_t done = 0; done < wide.size();) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, kFlushSize));
        // Zero units written counts as failure, or the loop would never end.
        if (!WriteConsoleW(handle_, wide.data() + done, chunk, &written, nullptr) || written == 0) return false;
        done += written;
    }
    return true;
}

bool ConsoleStreamBuffer::WriteBytes() {
    for (std::size_t done = 0; done < pending_.size();) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(pending_.size() - done, kFlushSize));
        if (!WriteFile(handle_, pending_.data() + done, chunk, &written, nullptr) || written == 0) {
            // Keeps only the unwritten bytes, so a later flush does not repeat those already out.
            pending_.erase(0, done);
            return false;
        }
        done += written;
    }
    pending_.clear();
    return true;
}

}  // namespace fw::win32
