#pragma once
// The editor's command line: --help, --version, or the roster to open.
#include <optional>
#include <string>
#include <vector>

namespace startup {

struct CommandLine {
    enum class Request { Run, Help, Version, Misuse };
    Request What = Request::Run;
    // The roster to load at start, as given (UTF-8); "" for none.
    std::string File;
    // Why the command line was refused, for Misuse.
    std::string Problem;
};

// Reads the arguments after the program's name: "--help" or "--version"
// alone, or at most one file name ("--" before a name that begins with
// "-"). Anything else is Misuse.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Answers a command line that opens no window: the help or the version on
// standard output (status 0), or the problem and the usage on standard
// error (status 2). nullopt when the program is to run.
std::optional<int> AnswerWithoutWindow(const CommandLine& line);

}  // namespace startup
