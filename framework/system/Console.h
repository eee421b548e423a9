#pragma once
// The command line and the standard streams of a console program, as UTF-8
// text whatever the system keeps them in.
#include <ostream>
#include <string>
#include <vector>

namespace fw {

// The arguments after the program's name, as UTF-8. Linux hands them over
// in argv as they are; Windows takes them from the UTF-16 command line.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Standard output and standard error for UTF-8 text. A failed write sets
// the stream's badbit. On Windows a console is written in UTF-16
// (WriteConsoleW); a file or a pipe gets the UTF-8 bytes unchanged, with
// line ends as written.
std::ostream& StandardOutput();
std::ostream& StandardError();

}  // namespace fw
