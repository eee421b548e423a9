#pragma once
// The command line and standard input of a console program: the arguments
// as UTF-8 whatever the system keeps them in, the input as bytes.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace fw {

// The arguments after the program's name, as UTF-8. Linux hands them over
// in argv as they are; Windows takes them from the UTF-16 command line.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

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
