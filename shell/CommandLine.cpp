/*
 * Turns the arguments into one CommandLine and answers those that need no window. ParseCommandLine
 * goes left to right and returns at the first argument it refuses, so later ones are not looked
 * at. AnswerWithoutWindow then takes the result: Run gives nullopt and the caller goes on to its
 * window, while the other requests print their text and give the exit status.
 */
#include "shell/CommandLine.h"

#include <cstdio>

namespace startup {

namespace {

constexpr const char* kUsage =
    "Usage: vokta [FILE]\n"
    "       vokta --help | --version\n"
    "Opens the window editor of the warlord roster busyo.bin, with FILE loaded\n"
    "when it is given; otherwise choose the roster with the window's first\n"
    "button. The command-line tool for the same roster is vokta-roster.\n"
    "\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n";

CommandLine Misuse(std::string problem) {
    return {CommandLine::Request::Misuse, "", std::move(problem)};
}

// The text written to stream and flushed: status, or 1 when that failed.
// Plain C streams: the texts are ASCII, and on Windows the console streams
// would load the shell at every start.
int Print(std::FILE* stream, const std::string& text, int status) {
    // Output is buffered, so a full disk or closed pipe may show only at the flush; both calls
    // must succeed for status to stand.
    return std::fputs(text.c_str(), stream) >= 0 && std::fflush(stream) == 0 ? status : 1;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // The size test keeps front() off an empty argument and leaves a lone "-" as a file name.
        // After "--" even "--help" is a file name.
        const bool option = !optionsEnded && argument.size() > 1 && argument.front() == '-';
        if (option && argument == "--") {
            optionsEnded = true;
        } else if (option && (argument == "--help" || argument == "--version") && arguments.size() == 1) {
            line.What = argument == "--help" ? CommandLine::Request::Help : CommandLine::Request::Version;
        } else if (option && (argument == "--help" || argument == "--version")) {
            return Misuse(argument + " takes no other argument");
        } else if (option) {
            return Misuse("unknown option: " + argument);
        } else if (!line.File.empty() || argument.empty()) {
            // An empty File means that no name was read yet, so an empty argument is refused
            // rather than stored.
            return Misuse(argument.empty() ? "an empty file name" : "only one roster can be opened at a time");
        } else {
            line.File = argument;
        }
    }
    return line;
}

std::optional<int> AnswerWithoutWindow(const CommandLine& line) {
    switch (line.What) {
    case CommandLine::Request::Run:
        return std::nullopt;
    case CommandLine::Request::Help:
        return Print(stdout, kUsage, 0);
    case CommandLine::Request::Version:
        return Print(stdout, "vokta " VOKTA_VERSION "\n", 0);
    case CommandLine::Request::Misuse:
        break;
    }
    // The status is 2 even when standard error cannot be written.
    Print(stderr, "vokta: " + line.Problem + "\n" + kUsage, 2);
    return 2;
}

}  // namespace startup
