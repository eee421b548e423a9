#pragma once
// Windows processes for the tests: a program started with its standard
// streams redirected to files, or its input to a pipe that ends it.
#include <windows.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {

// A path relative to the test program's folder, made absolute.
inline std::filesystem::path BesideTestProgram(const std::filesystem::path& relative) {
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    return (std::filesystem::path(self, self + length).parent_path() / relative).lexically_normal();
}

class ChildProcess {
public:
    // Starts program with arguments (UTF-8). Its output and error go to the
    // files named (created anew); its input is empty, or with pipedInput a
    // pipe that CloseInput closes.
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 const std::filesystem::path& output, const std::filesystem::path& error, bool pipedInput = false) {
        std::wstring command = L"\"" + program.wstring() + L"\"";
        for (const std::string& argument : arguments)
            command += L" \"" + std::filesystem::path(reinterpret_cast<const char8_t*>(argument.c_str())).wstring() + L"\"";
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        if (pipedInput) {
            if (!CreatePipe(&startup.hStdInput, &input_, &inherited, 0)) throw std::runtime_error("CreatePipe failed");
            SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
        } else {
            startup.hStdInput = Open(L"NUL", GENERIC_READ, OPEN_EXISTING, inherited);
        }
        startup.hStdOutput = Open(output, GENERIC_WRITE, CREATE_ALWAYS, inherited);
        startup.hStdError = Open(error, GENERIC_WRITE, CREATE_ALWAYS, inherited);
        const bool started =
            CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process_);
        for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) CloseHandle(handle);
        if (!started) throw std::runtime_error("CreateProcessW failed");
    }
    ~ChildProcess() {
        CloseInput();
        if (process_.hProcess) {
            TerminateProcess(process_.hProcess, 99);
            Wait();
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void CloseInput() {
        if (input_) CloseHandle(input_);
        input_ = nullptr;
    }
    // Whether it ends within milliseconds.
    bool WaitFor(DWORD milliseconds) {
        return process_.hProcess && WaitForSingleObject(process_.hProcess, milliseconds) == WAIT_OBJECT_0;
    }
    // Waits for the end; the exit code.
    int Wait() {
        DWORD status = static_cast<DWORD>(-1);
        if (!process_.hProcess) return -1;
        WaitForSingleObject(process_.hProcess, INFINITE);
        GetExitCodeProcess(process_.hProcess, &status);
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
        process_ = {};
        return static_cast<int>(status);
    }
    void Kill() {
        TerminateProcess(process_.hProcess, 9);
        Wait();
    }

private:
    static HANDLE Open(const std::filesystem::path& path, DWORD access, DWORD disposition, SECURITY_ATTRIBUTES& inherited) {
        return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, disposition, 0, nullptr);
    }

    PROCESS_INFORMATION process_{};
    HANDLE input_ = nullptr;
};

}  // namespace test_support
