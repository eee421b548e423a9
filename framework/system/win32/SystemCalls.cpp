#include "framework/system/win32/SystemCalls.h"

#include <atomic>
#include <vector>

namespace fw {

namespace {

// A function of kernel32 that Windows XP lacks: null there.
template <typename Function>
Function NewerKernelFunction(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)));
}

using TickCount64Function = ULONGLONG(WINAPI*)();

// The 32-bit tick count carried on past its wrap every 49.7 days, as long
// as it is asked for once in that time.
ULONGLONG WINAPI TickCountCarried() {
    static constinit std::atomic<ULONGLONG> last{0};
    ULONGLONG seen = last.load();
    for (;;) {
        ULONGLONG next = (seen & ~0xFFFFFFFFull) | GetTickCount();
        if (next < seen) next += 0x100000000ull;
        if (last.compare_exchange_weak(seen, next)) return next;
    }
}

constinit std::atomic<TickCount64Function> tickCount64{nullptr};

// Letters that differ from call to call and from process to process; they
// need not be secret, as the exclusive create is what makes a name safe.
uint64_t NextNameBits() {
    static uint64_t state = [] {
        LARGE_INTEGER counter{};
        QueryPerformanceCounter(&counter);
        return static_cast<uint64_t>(counter.QuadPart) ^ (uint64_t{GetCurrentProcessId()} << 40);
    }();
    uint64_t bits = state += 0x9E3779B97F4A7C15;  // splitmix64
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

HANDLE CreateUniquely(std::wstring& pattern, DWORD attributes) {
    static constexpr wchar_t kLetters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";  // names ignore case
    constexpr size_t kPlaces = 6;
    constexpr int kAttempts = 1000;
    constexpr size_t kLetterCount = sizeof kLetters / sizeof kLetters[0] - 1;
    if (!pattern.ends_with(L"XXXXXX")) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        uint64_t bits = NextNameBits();
        for (size_t i = pattern.size() - kPlaces; i < pattern.size(); ++i, bits /= kLetterCount)
            pattern[i] = kLetters[bits % kLetterCount];
        HANDLE file = CreateFileW(pattern.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;  // the last error is still ERROR_FILE_EXISTS
}

// Runs call unless the seam fails it, in which case the last error is set
// and failed is returned.
template <typename Result, typename Call>
Result Guarded(const char* name, Result failed, Call call) {
    if (int error = InterceptCall(name)) {
        SetLastError(static_cast<DWORD>(error));
        return failed;
    }
    return call();
}

}  // namespace

namespace sys {

ULONGLONG WINAPI TickCount64() {
    TickCount64Function function = tickCount64.load();
    if (!function) {
        function = NewerKernelFunction<TickCount64Function>("GetTickCount64");
        if (!function) function = TickCountCarried;
        tickCount64.store(function);
    }
    return function();
}

HANDLE Open(const std::wstring& path, DWORD access, DWORD share, DWORD disposition) {
    return Guarded("open", INVALID_HANDLE_VALUE, [&] {
        return CreateFileW(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    });
}

bool DiskFileInformation(HANDLE file, BY_HANDLE_FILE_INFORMATION& information) {
    return Guarded("fstat", false, [&] {
        if (GetFileType(file) != FILE_TYPE_DISK) {
            SetLastError(ERROR_BAD_FILE_TYPE);
            return false;
        }
        if (!GetFileInformationByHandle(file, &information)) return false;
        if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            SetLastError(ERROR_DIRECTORY);
            return false;
        }
        return true;
    });
}

DWORD Attributes(const std::wstring& path) {
    return Guarded("stat", INVALID_FILE_ATTRIBUTES, [&] { return GetFileAttributesW(path.c_str()); });
}

// Windows Vista and later: GetFinalPathNameByHandleW. Windows XP has no
// links to files, so there the path opened is the final one.
bool FinalPath(HANDLE file, std::wstring& path) {
    using FinalPathName = DWORD(WINAPI*)(HANDLE, LPWSTR, DWORD, DWORD);
    static const auto finalPathName = NewerKernelFunction<FinalPathName>("GetFinalPathNameByHandleW");
    return Guarded("readlink", false, [&] {
        if (!finalPathName) return true;
        std::vector<wchar_t> buffer(MAX_PATH);
        for (;;) {
            const DWORD length = finalPathName(file, buffer.data(), static_cast<DWORD>(buffer.size()),
                                               FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
            if (length == 0) return false;
            if (length < buffer.size()) {
                path.assign(buffer.data(), length);
                return true;
            }
            buffer.resize(length + 1);
        }
    });
}

HANDLE CreateTemporary(std::wstring& pattern, DWORD attributes) {
    return Guarded("mkostemp", INVALID_HANDLE_VALUE, [&] { return CreateUniquely(pattern, attributes); });
}

bool Read(HANDLE file, void* buffer, DWORD count, DWORD& done) {
    return Guarded("read", false, [&] { return ReadFile(file, buffer, count, &done, nullptr) != 0; });
}

bool Write(HANDLE file, const void* buffer, DWORD count, DWORD& done) {
    return Guarded("write", false, [&] {
        if (count > 1 && ShortenThisWrite()) count /= 2;
        return WriteFile(file, buffer, count, &done, nullptr) != 0;
    });
}

bool Flush(HANDLE file) {
    return Guarded("fsync", false, [&] { return FlushFileBuffers(file) != 0; });
}

bool Close(HANDLE file) {
    const bool closed = CloseHandle(file) != 0;
    if (int error = InterceptCall("close")) {
        SetLastError(static_cast<DWORD>(error));
        return false;
    }
    return closed;
}

bool MoveReplacing(const std::wstring& from, const std::wstring& to) {
    return Guarded("rename", false, [&] {
        return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    });
}

bool MoveToNewName(const std::wstring& from, const std::wstring& to) {
    return Guarded("rename", false, [&] { return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != 0; });
}

bool MakeDirectory(const std::wstring& path) {
    return Guarded("mkdir", false, [&] { return CreateDirectoryW(path.c_str(), nullptr) != 0; });
}

bool Delete(const std::wstring& path) {
    return Guarded("unlink", false, [&] { return DeleteFileW(path.c_str()) != 0; });
}

}  // namespace sys

}  // namespace fw

// The runtime's thread library imports GetTickCount64, which Windows XP
// lacks. This entry of the import table stands in for kernel32's: the
// linker takes it, as this file is linked before the system's libraries.
extern "C" {
extern fw::TickCount64Function const voktaTickCount64Import __asm__("__imp__GetTickCount64@0");
fw::TickCount64Function const voktaTickCount64Import = fw::sys::TickCount64;
}
