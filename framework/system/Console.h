#pragma once
// The command line and standard input of a console program: the arguments
// as UTF-8 whatever the system keeps them in, the input as bytes.
#include <istream>
#include <string>
#include <vector>

namespace fw {

// The arguments after the program's name, as UTF-8. Linux hands them over
// in argv as they are; Windows takes them from the UTF-16 command line.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Standard input, its bytes unchanged (Windows would otherwise turn CR LF
// into LF and end the input at a Ctrl-Z byte).
std::istream& StandardInput();

}  // namespace fw
