#pragma once
// The command line's mistakes in sentences a user reads. CLI11 takes an
// unknown option for a missing or stray argument, and words its own
// failures for programmers ("At Most 1 required but received 2"); these
// name the word at fault and what was expected instead.
#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace cli {

// Checks the command and option names among arguments (in the user's
// order) before CLI11 sees them; throws ToolError "unknown command ..." or
// "unknown option --bogus". The command named, or nullptr for none.
const CLI::App* CheckNames(const CLI::App& tool, const std::vector<std::string>& arguments);

// "a, b or c".
std::string Alternatives(const std::vector<std::string>& names);

// A check that takes one of names, in the order given, and refuses any
// other value saying which it takes; with ignoreCase it takes them in any
// case, as written here.
CLI::Validator OneOf(const std::vector<std::string>& names, bool ignoreCase = false);

// failure (a parse error but for --help and --version) as a sentence, with
// a second line on where the usage is described.
std::string UsageMessage(const CLI::ParseError& failure, const CLI::App& tool, const CLI::App* command);

}  // namespace cli
