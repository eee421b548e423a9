// vokta-roster's bash completion, run by bash as a completion is: the
// words so far in COMP_WORDS, the candidates read back from COMPREPLY.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>

#include "cli/TerminalText.h"
#include "roster/RosterFormat.h"
#include "tests/support/TestSupport.h"

namespace {

using Words = std::set<std::string>;

// Single quotes stop the shell from expanding anything in a word. A quote inside it closes the
// string, adds an escaped quote and reopens it: it's becomes 'it'\''s'. An empty word becomes '',
// so it still counts as an argument.
std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The lines a shell command prints.
std::vector<std::string> Lines(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    char buffer[4096];
    // Chunks are joined before splitting, so a line that straddles two reads stays whole.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) text.append(buffer, n);
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// The candidates for the last of words, as bash splits a command line
// ("age=4" is "age", "=", "4").
Words Complete(const std::vector<std::string>& words) {
    // After bash -c, the first argument is $0, here the completion script, and the rest are "$@".
    // The program name fills COMP_WORDS[0]; for {"ex"}, $# is 2 and COMP_CWORD is 1, the word
    // being completed.
    std::string command = "bash -c 'source \"$0\"; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); _vokta_roster; "
                          "printf \"%s\\n\" \"${COMPREPLY[@]}\"' " +
                          Quoted(VOKTA_ROSTER_COMPLETION) + " vokta-roster";
    for (const std::string& word : words) command += " " + Quoted(word);
    const std::vector<std::string> lines = Lines(command + " 2>/dev/null");
    Words candidates(lines.begin(), lines.end());
    // With an empty COMPREPLY, printf still prints one blank line. Erasing it makes "no
    // candidates" an empty set. Being a set, the result also ignores order and duplicates.
    candidates.erase("");
    return candidates;
}

// The long options a command's --help lists.
Words HelpOptions(const std::string& command) {
    Words options;
    for (const std::string& line : Lines(std::string("'") + VOKTA_ROSTER_EXECUTABLE + "' " + command + " --help")) {
        const size_t at = line.find("--");
        // An option line may start with a short form, so the name is cut from the first "--" up to
        // the next blank, or to the line's end if there is none.
        if (line.starts_with("  -") && at != std::string::npos)
            options.insert(line.substr(at, line.find_first_of(" \t", at) - at));
    }
    return options;
}

TEST(BashCompletion, OffersTheCommandsAndEachCommandsOptionsAsTheHelpListsThem) {
    EXPECT_EQ(Complete({""}), (Words{"list", "show", "set", "export", "import", "diff", "restore", "--help", "--version"}));
    EXPECT_EQ(Complete({"ex"}), Words{"export"});
    for (const char* command : {"list", "show", "set", "export", "import", "diff", "restore"}) {
        const Words help = HelpOptions(command);
        // Without this check, a help text that failed to print would match a completion that
        // offers nothing.
        EXPECT_FALSE(help.empty()) << command;
        EXPECT_EQ(Complete({command, "busyo.bin", "--"}), help) << command;
    }
}

TEST(BashCompletion, OffersTheValuesOfFormatAndEncoding) {
    EXPECT_EQ(Complete({"list", "--format", ""}), (Words{"table", "csv", "json"}));
    EXPECT_EQ(Complete({"diff", "a", "--format", "j"}), Words{"json"});
    EXPECT_EQ(Complete({"show", "--format", ""}), (Words{"text", "json"}));
    EXPECT_EQ(Complete({"import", "a", "b", "--encoding", ""}), (Words{"utf-8", "cp932"}));
}

TEST(BashCompletion, OffersAttributeCaptionsAndAliasesForSetsAssignments) {
    Words attributes;
    for (const roster::Attribute& attribute : roster::Attributes) {
        attributes.insert(std::string(attribute.Alias) + "=");
        attributes.insert(cli::ToTerminal(attribute.Caption) + "=");
    }
    EXPECT_EQ(Complete({"set", "busyo.bin", "100-199", ""}), attributes);
    // The split assignment "age", "=", "40" must count as finished, and --dry-run must not be
    // taken for FILE; then "so" completes as a new assignment.
    EXPECT_EQ(Complete({"set", "--dry-run", "busyo.bin", "5", "age", "=", "40", "so"}), Words{"soldiers="});
    EXPECT_EQ(Complete({"set", "busyo.bin", "5", "age", "=", ""}), Words{}) << "no values are offered";
    // Right after FILE comes the record, where the word "all" is the one fixed candidate.
    EXPECT_EQ(Complete({"set", "busyo.bin", ""}), Words{"all"});
}

TEST(BashCompletion, OffersFilesForFileArguments) {
    test_support::TempDir dir;
    // An empty file is enough, since completion looks at names and not contents.
    test_support::WriteBytes(dir / "busyo.bin", {});
    EXPECT_EQ(Complete({"list", dir / "bu"}), Words{dir / "busyo.bin"});
    EXPECT_EQ(Complete({"export", dir / "busyo.bin", dir / "bu"}), Words{dir / "busyo.bin"});
}

}  // namespace
