#pragma once
// A program of ours (vokta-roster, or the barrier helper) started in a
// process of its own with its output and error going to one file, on either
// system; and the barrier helper's way of starting writers ahead and
// releasing them together.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#ifdef _WIN32
#include "tests/support/WindowsProcess.h"
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif
#include "tests/support/TestSupport.h"

namespace test_support {

class ToolProcess {
public:
    // program is the built program's path; on Windows relative to the test
    // program's folder.
    ToolProcess(const std::string& program, const std::vector<std::string>& arguments,
                const std::filesystem::path& output)
#ifdef _WIN32
        : process_(BesideTestProgram(program), arguments, output, output.string() + ".err") {
    }
    bool EndsWithin(int milliseconds) { return process_.WaitFor(milliseconds); }
    int Wait() { return process_.Wait(); }

private:
    ChildProcess process_;
#else
    {
        std::vector<std::string> words = {program};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ToolProcess() { Wait(); }
    ToolProcess(const ToolProcess&) = delete;
    ToolProcess& operator=(const ToolProcess&) = delete;

    bool EndsWithin(int milliseconds) {
        for (int waited = 0; waited < milliseconds; waited += 10) {
            if (waitpid(pid_, &status_, WNOHANG) == pid_) return Ended();
            ::usleep(10 * 1000);
        }
        return false;
    }
    int Wait() {
        if (pid_ > 0) {
            waitpid(pid_, &status_, 0);
            Ended();
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

private:
    bool Ended() {
        pid_ = -1;
        return true;
    }
    pid_t pid_ = -1;
    int status_ = 0;
#endif
};

// Writers (vokta-roster commands) started ahead, each waiting at a barrier
// file, and released together when it appears: their meeting does not
// depend on how fast the system starts a process.
class WritersAtABarrier {
public:
    // Starts one writer for each command (vokta-roster's arguments), each
    // noting in folder that it waits; returns once all wait, or after a
    // minute.
    WritersAtABarrier(const std::filesystem::path& folder, const std::vector<std::vector<std::string>>& commands)
        : folder_(folder) {
        for (size_t i = 0; i < commands.size(); ++i) {
            std::vector<std::string> arguments = {Ready(i).string(), Barrier().string()};
            arguments.insert(arguments.end(), commands[i].begin(), commands[i].end());
            writers_.push_back(std::make_unique<ToolProcess>(VOKTA_TOOL_AT_BARRIER, arguments, Output(i)));
        }
        for (int waited = 0; !AllWaiting() && waited < 6000; ++waited) Pause10Milliseconds();
        EXPECT_TRUE(AllWaiting()) << "the writers did not start within a minute";
    }
    // Lets them all go at once.
    void Release() { WriteText(Barrier(), ""); }
    // Waits for each to end; the output of those that failed, or "".
    std::string Failures() {
        std::string failures;
        for (size_t i = 0; i < writers_.size(); ++i) {
            if (writers_[i]->Wait() != 0) failures += ReadText(Output(i)) + ReadText(Output(i).string() + ".err");
        }
        return failures;
    }

private:
    std::filesystem::path Ready(size_t i) const { return folder_ / ("ready" + std::to_string(i)); }
    std::filesystem::path Output(size_t i) const { return folder_ / ("writer" + std::to_string(i) + ".txt"); }
    std::filesystem::path Barrier() const { return folder_ / "barrier"; }
    bool AllWaiting() const {
        for (size_t i = 0; i < writers_.size(); ++i) {
            if (!std::filesystem::exists(Ready(i))) return false;
        }
        return true;
    }
    static void Pause10Milliseconds() {
#ifdef _WIN32
        Sleep(10);  // <thread> would bring in <chrono>, whose "µs" CP932 cannot hold
#else
        ::usleep(10 * 1000);
#endif
    }

    std::filesystem::path folder_;
    std::vector<std::unique_ptr<ToolProcess>> writers_;
};

}  // namespace test_support
