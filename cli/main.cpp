// vokta-roster: scripted and batch edits of the roster from the command line.
#include <iostream>

#include "cli/RosterTool.h"
#include "cli/StdioBuffer.h"

int main(int argc, char** argv) {
    cli::StdioBuffer output(stdout);
    cli::StdioBuffer errors(stderr);
    std::ostream out(&output);
    std::ostream err(&errors);
    return cli::RunRosterTool({argv + 1, argv + argc}, std::cin, out, err);
}
