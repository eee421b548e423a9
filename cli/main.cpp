// vokta-roster: scripted and batch edits of the roster from the command line.
#include "cli/RosterTool.h"
#include "framework/system/Console.h"
#include "framework/system/ProgramArguments.h"
#include "framework/system/UserLanguage.h"

int main(int argc, char** argv) {
    fw::UseUserLanguage("vokta-roster");
    return cli::RunRosterTool(fw::CommandLineArguments(argc, argv), fw::StandardInput(), fw::StandardOutput(),
                              fw::StandardError());
}
