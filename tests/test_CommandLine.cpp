// The editor's command line: what runs a window, what answers without one.
#include <gtest/gtest.h>

#include "shell/CommandLine.h"

using startup::CommandLine;
using Request = CommandLine::Request;

namespace {

// Checks how arguments become a request, and what is answered when no window is needed.
// ParseCommandLine's result goes straight into AnswerWithoutWindow, which gives an exit status for
// a misuse and nothing for a request to run.
TEST(CommandLine, ReadsOneRosterOrOneOptionAndRefusesTheRest) {
    struct Case {
        std::vector<std::string> arguments;
        Request what;
        std::string file;
        std::string problem;
    };
    // A lone "-" is a file name, and "--" ends the options, so the "--help" after it is a file
    // too. An unknown option is reported even when a file name comes before it.
    const Case cases[] = {
        {{}, Request::Run, "", ""},
        {{"busyo.bin"}, Request::Run, "busyo.bin", ""},
        {{"/save/ヴォクタル/busyo.bin"}, Request::Run, "/save/ヴォクタル/busyo.bin", ""},
        {{"-"}, Request::Run, "-", ""},
        {{"--", "--help"}, Request::Run, "--help", ""},
        {{"--help"}, Request::Help, "", ""},
        {{"--version"}, Request::Version, "", ""},
        {{"--bogus"}, Request::Misuse, "", "unknown option: --bogus"},
        {{"-x", "busyo.bin"}, Request::Misuse, "", "unknown option: -x"},
        {{"busyo.bin", "--bogus"}, Request::Misuse, "", "unknown option: --bogus"},
        {{"--help", "busyo.bin"}, Request::Misuse, "", "--help takes no other argument"},
        {{"a", "b"}, Request::Misuse, "", "only one roster can be opened at a time"},
        {{""}, Request::Misuse, "", "an empty file name"},
    };
    for (const Case& c : cases) {
        const CommandLine line = startup::ParseCommandLine(c.arguments);
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(line.What, c.what) << shown;
        EXPECT_EQ(line.File, c.file) << shown;
        EXPECT_EQ(line.Problem, c.problem) << shown;
    }
}

TEST(CommandLine, MisuseShowsTheProblemAndTheUsageOnStandardErrorWithStatusTwo) {
    // Both captures start before the call, so that output on the wrong stream is caught as well.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(startup::AnswerWithoutWindow(startup::ParseCommandLine({"--bogus"})), 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(error.starts_with("vokta: unknown option: --bogus\nUsage: vokta [FILE]\n")) << error;
    // No status means that the caller should go on and open the window.
    EXPECT_EQ(startup::AnswerWithoutWindow(startup::ParseCommandLine({"busyo.bin"})), std::nullopt);
}

}  // namespace
