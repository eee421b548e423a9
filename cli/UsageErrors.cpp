/*
 * Finds mistakes on the command line and words them for the user. CheckNames goes over the raw
 * arguments before CLI11 parses them and throws for an unknown command or option. What CLI11
 * itself then refuses goes through UsageMessage, where Sentence picks the wording from the
 * exception's type and from the option named in its text, and HelpHint adds the second line. OneOf
 * supplies the check for options with fixed values, and its message passes through Sentence
 * unchanged.
 */
#include "cli/UsageErrors.h"

#include <algorithm>
#include <cctype>

#include "cli/TerminalText.h"
#include "cli/ToolError.h"

namespace cli {

namespace {

std::string CommandNames(const CLI::App& tool) {
    std::string names;
    // The empty filter selects all the declared subcommands; get_subcommands() without an argument
    // would give only the parsed ones.
    for (const CLI::App* command : tool.get_subcommands({}))
        names += (names.empty() ? "" : ", ") + command->get_name();
    return names;
}

// A word that stands for an option: "-x", "--name", "--name=value"; not
// "-" (standard input or output) nor a negative number.
bool IsOptionWord(const std::string& word) {
    return word.size() > 1 && word[0] == '-' && !std::isdigit(static_cast<unsigned char>(word[1]));
}

const CLI::App* CommandNamed(const CLI::App& tool, const std::string& name) {
    for (const CLI::App* command : tool.get_subcommands({}))
        if (command->get_name() == name) return command;
    throw ToolError("unknown command \"" + Excerpt(name) + "\"; the commands are " + CommandNames(tool));
}

std::string HelpHint(const CLI::App* command) {
    const std::string tool = "vokta-roster";
    return command ? "Run '" + tool + " " + command->get_name() + " --help' for its arguments and options."
                   : "Run '" + tool + " --help' for the commands and options.";
}

// The option a CLI11 message names ("--format: ...", "Could not convert:
// --dry-run = x"): its first word that begins with "-"; "" for none.
std::string OptionOf(const std::string& what) {
    // Steps from word to word. In "Could not convert: --dry-run = x" the fourth word matches, and
    // the cut at a space or colon leaves "--dry-run".
    for (size_t at = 0; at < what.size(); at = what.find(' ', at) + 1) {
        if (what[at] == '-') return what.substr(at, what.find_first_of(" :", at) - at);
        // Without this break, npos + 1 would wrap to 0 and the search would start over for ever.
        if (what.find(' ', at) == std::string::npos) break;
    }
    return std::string();
}

std::string Sentence(const CLI::ParseError& failure, const CLI::App& tool, const CLI::App* command) {
    const std::string what = failure.what();
    const std::string option = OptionOf(what);
    if (dynamic_cast<const CLI::RequiredError*>(&failure)) {
        if (!command) return "no command given; the commands are " + CommandNames(tool);
        // Depends on CLI11's wording: "RECORD is required" for show becomes "show needs RECORD".
        return command->get_name() + " needs " + what.substr(0, what.find(" is required"));
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&failure)) {
        std::vector<std::string> extra = (command ? *command : tool).remaining();
        std::string quoted;
        for (const std::string& word : extra) quoted += (quoted.empty() ? "\"" : ", \"") + Excerpt(word) + "\"";
        return (extra.size() == 1 ? "unexpected argument " : "unexpected arguments ") + quoted;
    }
    if (option.empty()) return what;
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&failure)) {
        // CLI11 uses one exception type for too many values and for a missing one, so only the
        // text tells them apart.
        return what.find(" required but received ") != std::string::npos ? option + " is given more than once"
                                                                         : option + " needs a value";
    }
    if (dynamic_cast<const CLI::ConversionError*>(&failure)) return option + " takes no value";
    return what;  // a check of ours: "--format: ..." in our words
}

}  // namespace

std::string Alternatives(const std::vector<std::string>& names) {
    std::string list;
    // With three names, i = 1 gives ", " because 2 < 3, and i = 2 gives " or ": "table, csv or
    // json".
    for (size_t i = 0; i < names.size(); ++i) list += (i == 0 ? "" : i + 1 < names.size() ? ", " : " or ") + names[i];
    return list;
}

const CLI::App* CheckNames(const CLI::App& tool, const std::vector<std::string>& arguments) {
    const CLI::App* command = nullptr;
    for (const std::string& word : arguments) {
        if (word == "--") break;
        if (!IsOptionWord(word)) {
            // Only the first plain word is taken for the command; later ones are positionals or
            // option values, which CLI11 judges.
            if (!command) command = CommandNamed(tool, word);
            continue;
        }
        // Cuts off an attached value, so "--format=json" is looked up as "--format"; without "="
        // the whole word remains.
        const std::string name = word.substr(0, word.find('='));
        if ((command && command->get_option_no_throw(name)) || tool.get_option_no_throw(name)) continue;
        throw ToolError("unknown option " + Excerpt(name) + "\n" + HelpHint(command));
    }
    return command;
}

CLI::Validator OneOf(const std::vector<std::string>& names, bool ignoreCase) {
    std::string shown;
    for (const std::string& name : names) shown += (shown.empty() ? "{" : ",") + name;
    return CLI::Validator(
        [names, ignoreCase](std::string& value) {
            for (const std::string& name : names) {
                // Given both end iterators, std::equal also refuses values of another length, such
                // as a mere prefix.
                const bool same = ignoreCase ? std::equal(name.begin(), name.end(), value.begin(), value.end(),
                                                          [](char a, char b) {
                                                              return std::tolower(static_cast<unsigned char>(a)) ==
                                                                     std::tolower(static_cast<unsigned char>(b));
                                                          })
                                             : name == value;
                if (same) {
                    // Stores the spelling from names, so that code after a transform can compare
                    // exactly. The empty string returned next tells CLI11 that the value is
                    // accepted.
                    value = name;
                    return std::string();
                }
            }
            return "\"" + Excerpt(value) + "\" is not " + Alternatives(names);
        },
        shown + "}");
}

std::string UsageMessage(const CLI::ParseError& failure, const CLI::App& tool, const CLI::App* command) {
    return Sentence(failure, tool, command) + "\n" + HelpHint(command);
}

}  // namespace cli
