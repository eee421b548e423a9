// vokta-roster: scripted and batch edits of the roster from the command line.
#include <iostream>

#include "cli/RosterTool.h"

int main(int argc, char** argv) {
    return cli::RunRosterTool({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
}
