#include "framework/system/Console.h"

#include <iostream>

namespace fw {

std::vector<std::string> CommandLineArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

std::istream& StandardInput() { return std::cin; }

}  // namespace fw
