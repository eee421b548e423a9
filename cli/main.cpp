// vokta-roster: scripted and batch edits of the roster from the command line.
#include <iostream>

#include "cli/RosterTool.h"
#include "framework/system/Console.h"
#ifdef _WIN32
#include "framework/system/win32/ConsoleStream.h"
#else
#include "cli/StdioBuffer.h"
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // A console is written in UTF-16, a file or pipe gets the UTF-8 bytes.
    std::ostream& out = fw::win32::StandardOutput();
    std::ostream& err = fw::win32::StandardError();
#else
    cli::StdioBuffer output(stdout);
    cli::StdioBuffer errors(stderr);
    std::ostream out(&output);
    std::ostream err(&errors);
#endif
    return cli::RunRosterTool(fw::CommandLineArguments(argc, argv), fw::StandardInput(), out, err);
}
