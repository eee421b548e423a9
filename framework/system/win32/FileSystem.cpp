#include "framework/system/FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "framework/system/Encoding.h"
#include "framework/system/FileFailures.h"
#include "framework/system/Replace.h"
#include "framework/system/win32/FileTurn.h"
#include "framework/system/win32/Handle.h"
#include "framework/system/win32/HeldFiles.h"
#include "framework/system/win32/SystemCalls.h"
#include "framework/system/win32/SystemReason.h"
#include "framework/system/win32/Win32Replace.h"
#include "framework/system/WideText.h"

namespace fw {

namespace {

// The UTF-16 path of a CP932 name; a name CP932 cannot decode names no file
// and is refused with failure.
template <typename Failure>
std::wstring Cp932Path(const String& name, Failure failure) {
    std::optional<std::wstring> path = win32::WideFromCp932(name);
    if (!path) throw failure(name, "the name has characters that are not in CP932");
    return *path;
}

// InputFile keeps its handle in an int: Windows keeps handles in 32 bits on
// every system, so the conversion is exact.
int HandleNumber(HANDLE handle) { return static_cast<int>(HandleToLong(handle)); }
HANDLE HandleOf(int number) { return LongToHandle(number); }

FileStamp StampOf(const BY_HANDLE_FILE_INFORMATION& information) {
    const auto size = static_cast<int64_t>((uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow);
    const FILETIME& written = information.ftLastWriteTime;
    return {size, static_cast<int64_t>((uint64_t{written.dwHighDateTime} << 32) | written.dwLowDateTime)};
}

// A file held here is read through a handle of our own to the same open
// file, from its start.
HANDLE ReopenHeld(const HeldFile& held) {
    HANDLE copy = INVALID_HANDLE_VALUE;
    const HANDLE process = GetCurrentProcess();
    if (!DuplicateHandle(process, held.handle, process, &copy, 0, FALSE, DUPLICATE_SAME_ACCESS)) {
        return INVALID_HANDLE_VALUE;
    }
    SetFilePointerEx(copy, LARGE_INTEGER{}, nullptr, FILE_BEGIN);
    return copy;
}

// A reader lets others read, write and delete the file: a game may hold its
// save open for writing while letting others read it, and a replace renames
// a whole file over it.
constexpr DWORD kReaderShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// A write lock lets others read only: a window waiting for its user's answer
// keeps writers out, not readers.
constexpr DWORD kWriteLockShare = FILE_SHARE_READ;

DWORD ShareOf(FileLock lock) { return lock == FileLock::Shared ? kReaderShare : 0; }

// Opens the file for reading with share, once no other program holds it
// against that. information gets its state.
HANDLE OpenLocked(const std::wstring& path, const String& name, DWORD share, BY_HANDLE_FILE_INFORMATION& information) {
    if (path.empty()) throw OpenFailure(name, Reason(ERROR_FILE_NOT_FOUND));
    const HeldFile* held = HeldHere(path);
    Handle file(held ? ReopenHeld(*held) : OpenWaiting(path, GENERIC_READ, share, LockDeadlineFromNow()));
    if (!file.Valid()) throw OpenFailure(name, OpenReason(GetLastError()));
    if (!sys::DiskFileInformation(file.Get(), information)) throw OpenFailure(name, LastReason());
    return file.Release();
}

}  // namespace

int64_t MonotonicMilliseconds() { return static_cast<int64_t>(sys::TickCount64()); }

void SleepMilliseconds(int64_t milliseconds) { Sleep(static_cast<DWORD>(milliseconds)); }

InputFile::InputFile(const String& name, FileLock lock)
    : InputFile(win32::Utf8FromWide(Cp932Path(name, OpenFailure)), name, lock) {}

InputFile::InputFile(const NativePath& path, FileLock lock) : InputFile(path.Path, Utf8ToCp932(path.Path), lock) {}

InputFile::InputFile(const std::string& path, const String& name, FileLock lock) : fd_(0) {
    std::optional<std::wstring> wide = win32::WideFromUtf8(path);
    if (!wide) throw OpenFailure(name, "the name is not UTF-8");
    BY_HANDLE_FILE_INFORMATION information{};
    fd_ = HandleNumber(OpenLocked(*wide, name, ShareOf(lock), information));
    stamp_ = StampOf(information);
    permissions_.Bits = information.dwFileAttributes;
}

InputFile::~InputFile() { sys::Close(HandleOf(fd_)); }  // a reader has nothing to lose on close

void InputFile::ReadExactly(char* buffer, size_t count) {
    size_t done = 0;
    while (done < count) {
        DWORD got = 0;
        const auto chunk = static_cast<DWORD>(std::min<size_t>(count - done, sys::TransferChunk));
        if (!sys::Read(HandleOf(fd_), buffer + done, chunk, got) || got == 0) {
            throw ReadError(Translate("ｽﾄﾘｰﾑからの読み込みｴﾗｰ"),
                            got == 0 && GetLastError() == 0 ? "the file ended early" : LastReason());
        }
        done += got;
    }
}

// The turn is given back after the file is closed (members go last).
struct WriteLock::Held : HeldFile {
    FileTurn turn;
};

WriteLock::WriteLock(const String& name) {
    const std::wstring path = Cp932Path(name, OpenFailure);
    held_.reset(new Held{{KeyOf(path), INVALID_HANDLE_VALUE}, {}});
    if (!held_->turn.Take(held_->key, LockDeadlineFromNow())) throw OpenFailure(name, FileInUseReason);
    BY_HANDLE_FILE_INFORMATION information{};
    held_->handle = OpenLocked(path, name, kWriteLockShare, information);
    HeldByThisProcess().push_back(held_.get());
}

WriteLock::~WriteLock() {
    std::vector<HeldFile*>& held = HeldByThisProcess();
    held.erase(std::find(held.begin(), held.end(), held_.get()));
    if (held_->handle != INVALID_HANDLE_VALUE) sys::Close(held_->handle);
}

void WriteFileSafely(const String& name, const char* data, size_t size) {
    ReplaceAt(Cp932Path(name, CreateFailure), name, data, size, {});
}

void WriteFileSafely(const String& name, const char* data, size_t size, const FilePermissions& permissions,
                     CopiedPermissions use) {
    ReplaceAt(Cp932Path(name, CreateFailure), name, data, size, {permissions.Bits, use});
}

// A new file takes the access of its folder whatever access asks: the
// folders the environment names on Windows are the user's own.
void WriteFileSafely(const NativePath& path, const char* data, size_t size, NewFileAccess) {
    const String name = Utf8ToCp932(path.Path);
    std::optional<std::wstring> wide = win32::WideFromUtf8(path.Path);
    if (!wide) throw CreateFailure(name, "the name is not UTF-8");
    ReplaceAt(*wide, name, data, size, {std::nullopt, CopiedPermissions::ForEveryFile, true});
}

void CreateFileSafely(const String& name, const char* data, size_t size, const FilePermissions& permissions) {
    ReplaceAt(Cp932Path(name, CreateFailure), name, data, size, {permissions.Bits}, true);
}

bool FileExists(const String& name) {
    std::optional<std::wstring> path = win32::WideFromCp932(name);
    if (!path || path->empty()) return false;
    const DWORD attributes = sys::Attributes(*path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool NothingAt(const String& name) {
    std::optional<std::wstring> path = win32::WideFromCp932(name);
    if (!path || path->empty()) return false;
    if (sys::Attributes(*path) != INVALID_FILE_ATTRIBUTES) return false;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool RemoveFile(const String& name) {
    std::optional<std::wstring> path = win32::WideFromCp932(name);
    return path && !path->empty() && sys::Delete(*path);
}

}  // namespace fw
