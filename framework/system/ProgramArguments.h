#pragma once
// A program's command line as UTF-8, whatever the system keeps it in. Apart
// from the console streams, so that a window program reading its arguments
// does not start the standard streams with them.
#include <string>
#include <vector>

namespace fw {

// The arguments after the program's name, as UTF-8. Linux hands them over
// in argv as they are; Windows takes them from the UTF-16 command line.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

}  // namespace fw
