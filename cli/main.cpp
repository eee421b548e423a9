// vokta-roster: scripted and batch edits of the roster from the command line.
#include "cli/RosterTool.h"
#include "framework/system/Console.h"

int main(int argc, char** argv) {
    std::ostream& out = fw::StandardOutput();
    std::ostream& err = fw::StandardError();
    const int status = cli::RunRosterTool(fw::CommandLineArguments(argc, argv), out, err);
    out.flush();
    err.flush();
    return status;
}
