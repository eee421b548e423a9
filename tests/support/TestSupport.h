#pragma once
// Helpers shared by the headless tests: a fresh temporary directory, whole
// file reads and writes, a second holder of a file, and an application over
// the headless widgetset.
#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <random>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/system/FaultSeam.h"

namespace test_support {

using Bytes = std::vector<unsigned char>;

// A u8 literal as the bytes of a std::string (the test macros' own literals
// are CP932).
inline std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// A directory made for one test and removed with everything in it after.
class TempDir {
public:
#ifdef _WIN32
    // The user's own temporary folder is private to the user.
    TempDir() {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = std::filesystem::temp_directory_path() / ("vokta-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(path_)) return;
        }
        throw std::runtime_error("no temporary directory could be made");
    }
#else
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vokta-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
#endif
    // Read-only files are made writable first: Windows deletes no read-only file.
    ~TempDir() {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add | std::filesystem::perm_options::nofollow,
                                         ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Sets environment variables for one test and puts the old values back.
class EnvironmentOverride {
public:
    EnvironmentOverride() = default;
    ~EnvironmentOverride() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) Put(it->first, *it->second);
            else Remove(it->first);
        }
    }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

    void Set(const std::string& name, const std::string& value) {
        const char* old = getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        Put(name, value);
    }

private:
#ifdef _WIN32
    static void Put(const std::string& name, const std::string& value) { _putenv_s(name.c_str(), value.c_str()); }
    static void Remove(const std::string& name) { _putenv_s(name.c_str(), ""); }
#else
    static void Put(const std::string& name, const std::string& value) { setenv(name.c_str(), value.c_str(), 1); }
    static void Remove(const std::string& name) { unsetenv(name.c_str()); }
#endif

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// A whole file as text; "" when it cannot be read.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Writes text as the whole file, creating its missing directories.
inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The names in a directory.
inline std::set<std::string> EntriesOf(const std::filesystem::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

#ifndef _WIN32
// The permission bits of a file.
inline unsigned ModeOf(const std::filesystem::path& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}
#endif

// Another program holding the file open, sharing it with nobody: an
// exclusive flock on Linux, an open with share mode 0 on Windows.
class ForeignHolder {
public:
    // Whom the holder lets in beside it on Windows: nobody (share mode 0),
    // or readers, as a game holding its save open for writing may. On Linux
    // both are an exclusive flock, which readers do not look at.
    enum class Beside { Nobody, Readers };
#ifdef _WIN32
    explicit ForeignHolder(const std::filesystem::path& path, Beside beside = Beside::Nobody)
        : handle_(beside == Beside::Nobody
                      ? CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                      : CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)) {
        EXPECT_NE(handle_, INVALID_HANDLE_VALUE);
    }
    ~ForeignHolder() { CloseHandle(handle_); }
#else
    explicit ForeignHolder(const std::filesystem::path& path, Beside = Beside::Nobody)
        : fd_(::open(path.c_str(), O_RDONLY)) {
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~ForeignHolder() { ::close(fd_); }
#endif
    ForeignHolder(const ForeignHolder&) = delete;
    ForeignHolder& operator=(const ForeignHolder&) = delete;

private:
#ifdef _WIN32
    HANDLE handle_;
#else
    int fd_;
#endif
};

// Whether a fault the seam makes is a denial Windows gives for a moment,
// which the file layer tries again: an access denied once (on Windows the
// seam's errno 5 is that error).
inline bool IsPassingDenial(int error, fw::FaultSeam::Repeat repeat) {
#ifdef _WIN32
    return error == ERROR_ACCESS_DENIED && repeat == fw::FaultSeam::Repeat::Once;
#else
    (void)error, (void)repeat;
    return false;
#endif
}

// Whether a file is held against another program's writer at this moment:
// on Linux its exclusive flock is refused, on Windows its open for writing
// (sharing everything, so that only a holder's share mode refuses it).
inline bool HeldAgainstWriters(const std::filesystem::path& path) {
#ifdef _WIN32
    HANDLE writer = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (writer == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(writer);
    return false;
#else
    const int writer = ::open(path.c_str(), O_RDONLY);
    const bool held = ::flock(writer, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(writer);
    return held;
#endif
}

// Makes a file read-only: no write permission bits on Linux, the read-only
// attribute on Windows.
inline bool MakeReadOnly(const std::filesystem::path& path) {
#ifdef _WIN32
    return SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY) != 0;
#else
    return ::chmod(path.c_str(), 0444) == 0;
#endif
}

// The message of the Failure that action throws, or "(no failure)".
template <typename Failure, typename Action>
std::string FailureMessage(Action action) {
    try {
        action();
    } catch (const Failure& failure) {
        return failure.Message();
    }
    return "(no failure)";
}

// The system's reason in the Failure that action throws, or "(no failure)".
template <typename Failure, typename Action>
std::string FailureReason(Action action) {
    try {
        action();
    } catch (const Failure& failure) {
        return failure.Reason();
    }
    return "(no failure)";
}

#ifdef _WIN32
// The system's message for a Windows error, as the file layer gives it.
inline std::string WindowsReason(DWORD error) {
    char text[512] = {};
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                                  MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), text, sizeof text, nullptr);
    std::string reason(text, length);
    while (!reason.empty() && (reason.back() == '.' || std::isspace(static_cast<unsigned char>(reason.back()))))
        reason.pop_back();
    return reason;
}
#endif

// The reasons the file layer gives for a missing file, and for a folder
// where a file is wanted.
inline std::string MissingFileReason() {
#ifdef _WIN32
    return WindowsReason(ERROR_FILE_NOT_FOUND);
#else
    return "No such file or directory";
#endif
}

inline std::string FolderReason() {
#ifdef _WIN32
    return WindowsReason(ERROR_DIRECTORY);
#else
    return "Is a directory";
#endif
}

// The number (1 = first) of the first call named name that action makes,
// as the fault seam counts them; 0 when it makes none. Leaves the seam engaged.
inline int FirstCallNumber(const std::string& name, const std::function<void()>& action) {
    fw::FaultSeam::Reset();
    action();
    const std::vector<std::string>& calls = fw::FaultSeam::Calls();
    const auto at = std::find(calls.begin(), calls.end(), name);
    return at == calls.end() ? 0 : static_cast<int>(at - calls.begin()) + 1;
}

inline Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

#ifdef _WIN32
// HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE of this process redirected to two
// fresh keys, deleted afterwards, so that a test sees only its own values.
class RegistrySandbox {
public:
    RegistrySandbox() {
        static int made = 0;
        root_ = L"Software\\vokta-tests\\" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++made);
        if (RegCreateKeyExW(HKEY_CURRENT_USER, (root_ + L"\\user").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &user_, nullptr) != ERROR_SUCCESS ||
            RegCreateKeyExW(HKEY_CURRENT_USER, (root_ + L"\\machine").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &machine_, nullptr) != ERROR_SUCCESS ||
            RegOverridePredefKey(HKEY_CURRENT_USER, user_) != ERROR_SUCCESS ||
            RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine_) != ERROR_SUCCESS) {
            throw std::runtime_error("the registry cannot be redirected");
        }
    }
    ~RegistrySandbox() {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        RegCloseKey(user_);
        RegCloseKey(machine_);
        RegDeleteTreeW(HKEY_CURRENT_USER, root_.c_str());
    }
    RegistrySandbox(const RegistrySandbox&) = delete;
    RegistrySandbox& operator=(const RegistrySandbox&) = delete;

private:
    std::wstring root_;
    HKEY user_ = nullptr;
    HKEY machine_ = nullptr;
};
#endif

}  // namespace test_support
