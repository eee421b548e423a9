/*
 * Checks a named lock that one holder at a time may have, kept as a file in a directory chosen
 * from the environment. The fixture points that environment into a temporary tree, and tests then
 * alter it before calling Acquire, whose result has three forms: a held lock, an empty optional
 * when someone else holds the name, and a lock object that holds nothing when no directory is fit.
 * The directories are tried in order: the runtime one, the fallback under TMPDIR, then the state
 * directory.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/system/InstanceLock.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Every test gets a fresh runtime directory and temporary directory.
class InstanceLockTest : public ::testing::Test {
protected:
    // HOME is redirected too, so that a path derived from it stays inside the temporary tree.
    void SetUp() override {
        fs::create_directories(root_ / "runtime");
        fs::create_directories(root_ / "tmp");
        environment_.Set("XDG_RUNTIME_DIR", root_ / "runtime");
        environment_.Set("TMPDIR", root_ / "tmp");
        environment_.Set("HOME", root_);
    }

    // The fallback directory the lock uses when XDG_RUNTIME_DIR is unset.
    fs::path Fallback() const { return root_ / "tmp" / ("vokta-" + std::to_string(geteuid())); }

    // Declaration order matters: root_ refers into tempDir_, and environment_, declared last, is
    // destroyed before the directory is.
    test_support::TempDir tempDir_;
    const fs::path& root_ = tempDir_.Path();
    test_support::EnvironmentOverride environment_;
};

// An engaged optional is not enough, since an unguarded run also yields a lock object.
bool Held(const std::optional<fw::InstanceLock>& lock) {
    return lock && lock->IsHeld();
}

TEST_F(InstanceLockTest, OneHolderAtATime) {
    std::optional<fw::InstanceLock> first = fw::InstanceLock::Acquire("AppMutex");
    ASSERT_TRUE(Held(first));
    EXPECT_FALSE(fw::InstanceLock::Acquire("AppMutex").has_value());
    // This temporary gives its lock up at the end of the statement; another name does not conflict
    // with the one held.
    EXPECT_TRUE(Held(fw::InstanceLock::Acquire("OtherMutex")));

    fw::InstanceLock moved = std::move(*first);
    first.reset();  // the moved-from object holds nothing to give up
    EXPECT_FALSE(fw::InstanceLock::Acquire("AppMutex").has_value());
    { fw::InstanceLock released = std::move(moved); }

    // The inner block's local took the lock over and released it on destruction, although moved
    // itself is still in scope.
    EXPECT_TRUE(Held(fw::InstanceLock::Acquire("AppMutex")));
    EXPECT_TRUE(fs::is_regular_file(root_ / "runtime" / "vokta-AppMutex.lock"));  // left in place
}

TEST_F(InstanceLockTest, HolderInAnotherProcessUntilItIsKilled) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, so it never runs the fixture's destructors, which belong to
    // the parent.
    if (child == 0) {
        std::optional<fw::InstanceLock> lock = fw::InstanceLock::Acquire("AppMutex");
        char held = Held(lock) ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    // With the parent's write end closed, a child that dies early makes the read return 0 instead
    // of blocking forever.
    close(ready[1]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    EXPECT_EQ(held, 'y');
    EXPECT_FALSE(fw::InstanceLock::Acquire("AppMutex").has_value());

    // SIGKILL lets no destructor run, so the release must come from the system; waiting for the
    // child first makes sure it is gone before the name is tried again.
    kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    EXPECT_TRUE(Held(fw::InstanceLock::Acquire("AppMutex")));
}

TEST_F(InstanceLockTest, FallbackDirectoryIsCreatedPrivate) {
    unsetenv("XDG_RUNTIME_DIR");
    std::optional<fw::InstanceLock> first = fw::InstanceLock::Acquire("AppMutex");
    ASSERT_TRUE(Held(first));
    EXPECT_FALSE(fw::InstanceLock::Acquire("AppMutex").has_value());
    struct stat status {};
    // lstat does not follow a link, so the directory itself must be there.
    ASSERT_EQ(lstat(Fallback().c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_TRUE(fs::is_regular_file(Fallback() / "vokta-AppMutex.lock"));
}

// A runtime directory that is named but cannot hold the lock sends it to
// the private fallback, so that a second holder is still refused.
TEST_F(InstanceLockTest, UnusableRuntimeDirectoryFallsBack) {
    struct Case {
        const char* what;
        fs::path runtime;
    };
    std::ofstream{root_ / "a-file"};
    const Case cases[] = {{"a file", root_ / "a-file"}, {"a folder that no longer exists", root_ / "gone"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared each round, so that the lock file found below was made by this round.
        fs::remove_all(Fallback());
        environment_.Set("XDG_RUNTIME_DIR", c.runtime);
        std::optional<fw::InstanceLock> first = fw::InstanceLock::Acquire("AppMutex");
        ASSERT_TRUE(Held(first));
        EXPECT_FALSE(fw::InstanceLock::Acquire("AppMutex").has_value());
        EXPECT_TRUE(fs::is_regular_file(Fallback() / "vokta-AppMutex.lock"));
        EXPECT_FALSE(fs::exists(root_ / "gone"));
    }
}

// Whatever unsafe thing stands in the temporary fallback's place, the lock
// does not use it and nothing is created through it: the lock goes to the
// private state directory instead; when that is unsafe too, the program
// runs unguarded.
TEST_F(InstanceLockTest, UnsafeFallbackIsNotUsed) {
    unsetenv("XDG_RUNTIME_DIR");
    const fs::path state = root_ / "state" / "vokta";
    environment_.Set("XDG_STATE_HOME", root_ / "state");
    const fs::path elsewhere = root_ / "elsewhere";
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"symlink to a private directory",
         [&] {
             // The target is private and our own, leaving the link as the only reason to refuse
             // it.
             fs::create_directory(elsewhere);
             fs::permissions(elsewhere, fs::perms::owner_all, fs::perm_options::replace);
             fs::create_directory_symlink(elsewhere, Fallback());
         }},
        {"directory others may enter",
         [&] {
             fs::create_directory(Fallback());
             fs::permissions(Fallback(), fs::perms(0755), fs::perm_options::replace);
         }},
        {"directory of another user",
         [&] {
             fs::create_directory(Fallback());
             fs::permissions(Fallback(), fs::perms::owner_all, fs::perm_options::replace);
             // Giving a directory to another user needs root.
             ASSERT_EQ(chown(Fallback().c_str(), 54321, 54321), 0);
         }},
        {"regular file", [&] { std::ofstream{Fallback()}; }},
        {"lock file symlinked out",
         [&] {
             fs::create_directory(elsewhere);
             fs::create_directory(Fallback());
             fs::permissions(Fallback(), fs::perms::owner_all, fs::perm_options::replace);
             // The directory is fit here; only the lock file's name is a dangling link, and
             // creating through it would make a file in elsewhere.
             fs::create_symlink(elsewhere / "vokta-AppMutex.lock", Fallback() / "vokta-AppMutex.lock");
         }},
    };
    for (const bool stateIsSafe : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (stateIsSafe ? "" : ", state directory unsafe too"));
            // For a planted symlink this removes the link, not its target, hence the separate
            // removal of elsewhere.
            fs::remove_all(Fallback());
            fs::remove_all(elsewhere);
            fs::remove_all(root_ / "state");
            c.plant();
            // In the safe rounds the state directory does not exist yet, and Acquire has to create
            // it with owner-only permissions.
            if (!stateIsSafe) {
                fs::create_directories(state);
                fs::permissions(state, fs::perms(0755), fs::perm_options::replace);
            }
            std::optional<fw::InstanceLock> lock = fw::InstanceLock::Acquire("AppMutex");
            // Engaged in both rounds: an empty optional would mean another holder, while running
            // unguarded shows only in IsHeld.
            ASSERT_TRUE(lock.has_value());
            EXPECT_EQ(lock->IsHeld(), stateIsSafe);
            EXPECT_EQ(fs::is_regular_file(state / "vokta-AppMutex.lock"), stateIsSafe);
            if (stateIsSafe) {
                EXPECT_EQ(fs::status(state).permissions(), fs::perms::owner_all);
                EXPECT_FALSE(fw::InstanceLock::Acquire("AppMutex").has_value());
            }
            EXPECT_FALSE(fs::exists(elsewhere / "vokta-AppMutex.lock"));
            std::error_code ignored;
            // symlink_status looks at the planted link itself, which is no regular file, and the
            // error_code form does not throw when the path cannot be examined.
            EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(Fallback() / "vokta-AppMutex.lock", ignored)));
        }
    }
}

}  // namespace
