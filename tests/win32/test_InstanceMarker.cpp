// The instance marker on Windows: the named mutex "AppMutex", refused to a
// second holder in this process or another, and gone with its holder.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <optional>

#include "framework/description/WindowDescription.h"
#include "framework/headless/HeadlessWidgetset.h"
#include "framework/system/InstanceLock.h"
#include "shell/StartUp.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowsProcess.h"

using namespace test_support;

namespace {

// A refusal shows as an empty optional, so both the optional and the lock inside it are asked.
bool Held(const std::optional<fw::InstanceLock>& marker) { return marker && marker->IsHeld(); }

bool MutexExists() {
    // OpenMutexW only finds an existing mutex and does not create one. The handle is closed at
    // once, because an open handle would itself keep the mutex alive.
    HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, L"AppMutex");
    if (mutex) CloseHandle(mutex);
    return mutex != nullptr;
}

// The marker holder in a second process.
class SecondProcess {
public:
    // Waits until the holder has printed its answer, at most 1000 times 10 ms, or about 10
    // seconds. If nothing comes, Said() stays empty and the test's comparison fails.
    SecondProcess()
        : process_(BesideTestProgram(VOKTA_MARKER_HOLDER), {}, dir_.Path() / "out.txt", dir_.Path() / "err.txt", true) {
        for (int waited = 0; Said().empty() && waited < 1000; ++waited)
            Sleep(10);  // <thread> would bring in <chrono>, whose "µs" CP932 cannot hold
    }
    std::string Said() const { return ReadText(dir_.Path() / "out.txt"); }
    // Ends it as a program ends; its exit code.
    int End() {
        // The end of input makes the holder leave its loop and return 0; waiting without closing
        // it first would not end.
        process_.CloseInput();
        return process_.Wait();
    }
    void Kill() { process_.Kill(); }

private:
    // Declared before process_ because the process is started with paths in this folder, and
    // members are set up in order of declaration.
    TempDir dir_;
    ChildProcess process_;
};

TEST(InstanceMarker, IsTheNamedMutexItselfWithOneHolderAtATime) {
    {
        std::optional<fw::InstanceLock> first = fw::InstanceLock::Acquire("AppMutex");
        ASSERT_TRUE(Held(first));
        EXPECT_TRUE(MutexExists());
        EXPECT_FALSE(fw::InstanceLock::Acquire("AppMutex").has_value());
        // Another name is a separate marker, free while "AppMutex" is held.
        EXPECT_TRUE(Held(fw::InstanceLock::Acquire("OtherMutex")));
    }
    EXPECT_FALSE(MutexExists());
    EXPECT_TRUE(Held(fw::InstanceLock::Acquire("AppMutex")));
}

TEST(InstanceMarker, ASecondProcessIsRefusedUntilTheFirstHasEnded) {
    for (bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "first killed" : "first ended");
        SecondProcess first;
        // The holder writes a plain newline, which the Windows runtime turns into CR LF. Seeing
        // the answer also proves that the marker is taken before this process tries for it.
        ASSERT_EQ(first.Said(), "held\r\n");
        EXPECT_FALSE(fw::InstanceLock::Acquire("AppMutex").has_value());
        {
            SecondProcess second;
            EXPECT_EQ(second.Said(), "refused\r\n");
        }
        if (killed) {
            // A killed process runs no destructors; Windows closes its handles, and the mutex goes
            // with the last of them.
            first.Kill();
        } else {
            EXPECT_EQ(first.End(), 0);
        }
        EXPECT_TRUE(Held(fw::InstanceLock::Acquire("AppMutex")));
    }
}

TEST(InstanceMarker, StartingWhileAnotherProcessRunsShowsTheMessageOnly) {
    SecondProcess first;
    ASSERT_EQ(first.Said(), "held\r\n");
    fw::HeadlessWidgetset widgetset;
    bool mainWindowMade = false;
    // A refused start still returns 0, so only the flag and the recorded message show that no main
    // window was made.
    EXPECT_EQ(startup::RunProgram(widgetset, "vokta.exe", [&] {
                  mainWindowMade = true;
                  auto window = std::make_unique<fw::Form>(nullptr);
                  fw::BuildFromDescription(*window, "form Form1 box=10,10,200,100 text=\"main\"", {});
                  return window;
              }),
              0);
    EXPECT_FALSE(mainWindowMade);
    // Stops the test here if there is no message, since the next line reads the first one.
    ASSERT_EQ(widgetset.Messages.size(), 1u);
    EXPECT_EQ(widgetset.Messages[0].Text, "すでに起動しています");
}

}  // namespace
