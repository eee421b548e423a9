// Start-up over the headless widgetset: one copy at a time, and a framework
// failure during start-up shown rather than crashing.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "framework/base/Exception.h"
#include "framework/description/WindowDescription.h"
#include "framework/headless/HeadlessWidgetset.h"
#include "framework/system/InstanceLock.h"
#include "shell/StartUp.h"
#include "tests/support/TestSupport.h"

using namespace test_support;

namespace {

// Makes a new form on each call, because the caller takes ownership of it.
std::unique_ptr<fw::Form> SmallMainWindow() {
    auto window = std::make_unique<fw::Form>(nullptr);
    fw::BuildFromDescription(*window, "form Form1 box=10,10,200,100 text=\"main\"", {});
    return window;
}

// Tries to take the marker itself. Getting no lock object and getting one that is not held both
// count as not free.
bool MarkerFree() {
    std::optional<fw::InstanceLock> marker = fw::InstanceLock::Acquire(startup::InstanceMarker);
    return marker && marker->IsHeld();
}

// Start-up makes its own application, so this fixture only gives the fresh
// directories.
class StartUpTest : public ::testing::Test {
protected:
    // Pointing all three at the temporary directory keeps the tests' marker and settings apart
    // from those of a copy the user may be running.
    StartUpTest() {
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
            environment.Set(variable, dir.Path().string());
    }

    // Runs the program headless; records whether its main window was made.
    int Start(const startup::MainWindowFactory& create = SmallMainWindow) {
        return startup::RunProgram(widgetset, "/usr/bin/vokta", [&] {
            // Set before create runs, so it records that start-up got as far as asking for a
            // window, even if the factory then throws.
            mainWindowMade = true;
            return create();
        });
    }

    TempDir dir;
    EnvironmentOverride environment;
    fw::HeadlessWidgetset widgetset;
    bool mainWindowMade = false;
};

TEST_F(StartUpTest, FirstCopyHoldsTheMarkerWhileItRuns) {
    bool heldMeanwhile = false;
    EXPECT_EQ(Start([&] {
                  // The factory runs while RunProgram holds the marker, so a second attempt from
                  // within the same process must fail too.
                  heldMeanwhile = !MarkerFree();
                  return SmallMainWindow();
              }),
              0);
    EXPECT_TRUE(mainWindowMade);
    EXPECT_TRUE(heldMeanwhile);
    EXPECT_TRUE(widgetset.Messages.empty());
    EXPECT_TRUE(MarkerFree());
}

#ifndef _WIN32
// A forked child, so Linux only: the Windows tests start a second process
// of their own (tests/win32).

TEST_F(StartUpTest, WithoutASafePlaceForTheMarkerItRunsUnguardedAndSaysSo) {
    const std::string notADirectory = dir / "runtime";
    WriteText(notADirectory, "");
    // A plain file cannot serve as a directory, so each of these locations is unusable for the
    // lock.
    for (const char* variable : {"XDG_RUNTIME_DIR", "TMPDIR", "XDG_STATE_HOME"}) environment.Set(variable, notADirectory);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Start(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "vokta: no private directory for the single-instance lock; running without the guard\n");
    EXPECT_TRUE(mainWindowMade);
}

// A first copy of the program in a child process, running until it is told
// to close its main window or is killed.
class FirstCopy {
public:
    FirstCopy() {
        if (pipe(running_) != 0 || pipe(close_) != 0) throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) RunChild();
        ::close(running_[1]);
        ::close(close_[0]);
        // Waits for the byte the child sends from its window factory, when it already holds the
        // marker. The parent has closed its own write end, so a child that dies early makes read
        // return 0 instead of blocking for good.
        char c;
        if (read(running_[0], &c, 1) != 1) throw std::runtime_error("the first copy did not start");
    }
    ~FirstCopy() {
        // Still positive only if the child has not been waited for, for instance after a failed
        // assertion.
        if (pid_ > 0) Kill();
        ::close(running_[0]);
        ::close(close_[1]);
    }

    // Closes its main window and returns its exit status.
    int Close() {
        if (write(close_[1], "c", 1) != 1) throw std::runtime_error("the first copy is gone");
        return Wait();
    }
    void Kill() {
        kill(pid_, SIGKILL);
        // Waiting ensures the process has really ended, and its lock with it, before the test
        // starts the next copy.
        Wait();
    }

private:
    [[noreturn]] void RunChild() {
        ::close(running_[0]);
        ::close(close_[1]);
        fw::HeadlessWidgetset widgetset;
        // _exit ends the child without the destructors and exit handlers it inherited from the
        // test process, which could otherwise remove the parent's temporary directory.
        _exit(startup::RunProgram(widgetset, "/usr/bin/vokta", [this] {
            char c = 'r';
            // Reports that it is running, then holds start-up here until Close sends its byte. If
            // the parent is gone, read returns 0 and the child leaves with 3.
            if (write(running_[1], &c, 1) != 1 || read(close_[0], &c, 1) != 1) _exit(3);
            return SmallMainWindow();
        }));
    }

    // Returns the raw waitpid status, to be taken apart with WIFEXITED and WEXITSTATUS. Clearing
    // pid_ keeps the destructor from signalling a number the system may have given to another
    // process.
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

    pid_t pid_ = -1;
    // From child to parent; element 0 is the reading end, element 1 the writing end.
    int running_[2];
    int close_[2];
};

TEST_F(StartUpTest, SecondCopyIsRefusedUntilTheFirstHasEnded) {
    // The killed round shows that the marker does not depend on the first copy cleaning up after
    // itself.
    for (bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "first copy killed" : "first copy closed");
        FirstCopy first;

        mainWindowMade = false;
        widgetset.Messages.clear();
        // A refused copy also returns 0, so only the message and the missing window tell it from a
        // normal run.
        EXPECT_EQ(Start(), 0);
        EXPECT_FALSE(mainWindowMade);
        ASSERT_EQ(widgetset.Messages.size(), 1u);
        EXPECT_EQ(widgetset.Messages[0].Text, "すでに起動しています");
        EXPECT_EQ(widgetset.Messages[0].Caption, "vokta");
        EXPECT_EQ(widgetset.Messages[0].Icon, fw::MessageIcon::None);
        EXPECT_EQ(widgetset.Messages[0].Buttons, fw::MessageButtons::Ok);

        if (killed) {
            first.Kill();
        } else {
            int status = first.Close();
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first copy ends normally";
        }
        widgetset.Messages.clear();
        EXPECT_EQ(Start(), 0);
        EXPECT_TRUE(mainWindowMade);
        EXPECT_TRUE(widgetset.Messages.empty());
    }
}

#endif

TEST_F(StartUpTest, FrameworkFailureDuringStartUpIsShownAndEndsWithZero) {
    EXPECT_EQ(Start([]() -> std::unique_ptr<fw::Form> { throw fw::FileOpenError("起動できません"); }), 0);
    ASSERT_EQ(widgetset.Messages.size(), 1u);
    // The text shown is the exception's message with a full stop added.
    EXPECT_EQ(widgetset.Messages[0].Text, "起動できません.");
    EXPECT_EQ(widgetset.Messages[0].Caption, "vokta");
    EXPECT_EQ(widgetset.Messages[0].Icon, fw::MessageIcon::Error);
    EXPECT_TRUE(MarkerFree());
}

}  // namespace
