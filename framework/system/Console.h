#pragma once
// The standard streams of a console program: the input as bytes, the
// output as UTF-8 text.
#include <istream>
#include <ostream>
#include <string>

namespace fw {

// Standard input, its bytes unchanged (Windows would otherwise turn CR LF
// into LF and end the input at a Ctrl-Z byte).
std::istream& StandardInput();

// Standard output and standard error as UTF-8 text streams, flushed when
// the program ends; a failed write sets the stream's badbit. Windows writes
// a console in UTF-16, a file or pipe in the bytes themselves.
std::ostream& StandardOutput();
std::ostream& StandardError();

// Why the last write to one of those streams failed, in English, or empty
// when the system gave no reason.
std::string WriteFailureReason(const std::ostream& stream);

}  // namespace fw
