/*
 * Copies the arguments after argv[0]; argc must be at least 1.
 */
#include "framework/system/ProgramArguments.h"

namespace fw {

std::vector<std::string> CommandLineArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

}  // namespace fw
