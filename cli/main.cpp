// vokta-roster: scripted and batch edits of the roster from the command line.
#include "cli/RosterTool.h"
#include "framework/system/Console.h"

int main(int argc, char** argv) {
    return cli::RunRosterTool(fw::CommandLineArguments(argc, argv), fw::StandardInput(), fw::StandardOutput(),
                              fw::StandardError());
}
