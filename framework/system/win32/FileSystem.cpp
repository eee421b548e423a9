#include "framework/system/FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "framework/base/Exception.h"
#include "framework/system/Encoding.h"
#include "framework/system/win32/SystemCalls.h"
#include "framework/system/win32/WideText.h"

namespace fw {

namespace {

constexpr DWORD kTransferChunk = 1 << 20;
const wchar_t kTemporarySuffix[] = L".vokta-tmp.XXXXXX";
// The attributes a replacement takes over from the file it replaces.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

FileOpenError OpenFailure(const String& name) {
    return FileOpenError(FormatText("ﾌｧｲﾙ %s は開けません", name));
}

FileCreateError CreateFailure(const String& name) {
    return FileCreateError(FormatText("ﾌｧｲﾙ %s を作成できません", name));
}

WriteError WriteFailure() { return WriteError("ｽﾄﾘｰﾑへの書き込みｴﾗｰ"); }

// A handle closed on destruction; a failure to close there is ignored:
// nothing was written through it, or a failure was already reported.
class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~Handle() {
        if (Valid()) sys::Close(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE Get() const { return handle_; }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }
    // Closes now; false when the close reported a failure.
    bool Close() { return sys::Close(Release()); }

private:
    HANDLE handle_;
};

// The UTF-16 path of a CP932 name; a name CP932 cannot decode names no file
// and is refused with failure.
template <typename Failure>
std::wstring WidePath(const String& name, Failure failure) {
    std::optional<std::wstring> path = win32::WideFromCp932(name);
    if (!path) throw failure(name);
    return *path;
}

std::wstring WidePath(const NativePath& path, FileCreateError (*failure)(const String&)) {
    std::optional<std::wstring> wide = win32::WideFromUtf8(path.Path);
    if (!wide) throw failure(Utf8ToCp932(path.Path));
    return *wide;
}

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Everything up to and including the last separator, or "" for a bare name.
std::wstring DirectoryPrefix(const std::wstring& path) {
    const size_t last = path.find_last_of(L"\\/");
    return last == std::wstring::npos ? std::wstring() : path.substr(0, last + 1);
}

// The handles stored in InputFile's descriptor: Windows keeps handles in 32
// bits on every system, so the conversion is exact.
int HandleNumber(HANDLE handle) { return static_cast<int>(HandleToLong(handle)); }
HANDLE HandleOf(int number) { return LongToHandle(number); }

}  // namespace

InputFile::InputFile(const String& name, FileLock lock)
    : InputFile(win32::Utf8FromWide(WidePath(name, OpenFailure)), name, lock) {}

InputFile::InputFile(const NativePath& path, FileLock lock) : InputFile(path.Path, Utf8ToCp932(path.Path), lock) {}

// The open shares the file with nobody (Exclusive) or with readers only
// (Shared): another handle that holds it makes the open fail.
InputFile::InputFile(const std::string& path, const String& name, FileLock lock) : fd_(0), size_(0) {
    std::optional<std::wstring> wide = win32::WideFromUtf8(path);
    if (!wide || wide->empty()) throw OpenFailure(name);
    Handle file(sys::Open(*wide, GENERIC_READ, lock == FileLock::Shared ? FILE_SHARE_READ : 0, OPEN_EXISTING));
    if (!file.Valid() || !sys::DiskFileSize(file.Get(), size_)) throw OpenFailure(name);
    fd_ = HandleNumber(file.Release());
}

InputFile::~InputFile() { sys::Close(HandleOf(fd_)); }  // a reader has nothing to lose on close

void InputFile::ReadExactly(char* buffer, size_t count) {
    size_t done = 0;
    while (done < count) {
        DWORD got = 0;
        const auto chunk = static_cast<DWORD>(std::min<size_t>(count - done, kTransferChunk));
        if (!sys::Read(HandleOf(fd_), buffer + done, chunk, got) || got == 0) {
            throw ReadError("ｽﾄﾘｰﾑからの読み込みｴﾗｰ");
        }
        done += got;
    }
}

namespace {

struct Target {
    std::wstring path;  // the final file, every link resolved
    bool exists = false;
    DWORD attributes = 0;
};

Target ExamineTarget(const std::wstring& path, const String& name) {
    Target target{path};
    target.attributes = sys::Attributes(path);
    if (target.attributes == INVALID_FILE_ATTRIBUTES) {
        if (GetLastError() != ERROR_FILE_NOT_FOUND) throw CreateFailure(name);
        return target;
    }
    target.exists = true;
    return target;
}

// Checks that the existing target may be replaced and opens it shared with
// nobody, keeping other opens out while the new file is written; the target
// becomes the final file, every link resolved. Returns the handle. The open
// asks for write access, so that a file we may not write is refused by the
// open itself; the read-only attribute is refused first.
HANDLE LockExistingTarget(Target& target, const String& name) {
    if (target.attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) throw CreateFailure(name);
    Handle lock(sys::Open(target.path, GENERIC_WRITE, 0, OPEN_EXISTING));
    int64_t size = 0;
    if (!lock.Valid() || !sys::DiskFileSize(lock.Get(), size) || !sys::FinalPath(lock.Get(), target.path)) {
        throw CreateFailure(name);
    }
    return lock.Release();
}

// A temporary file beside the target, removed on destruction unless it was
// renamed into place.
class TemporaryFile {
public:
    TemporaryFile(const std::wstring& targetPath, DWORD attributes, const String& name)
        : path_(targetPath + kTemporarySuffix), file_(sys::CreateTemporary(path_, attributes)) {
        if (!file_.Valid()) throw CreateFailure(name);
    }
    ~TemporaryFile() {
        if (renamed_) return;
        if (file_.Valid()) file_.Close();
        // Outside the fault seam: this runs only after a failure, and tests
        // check that it leaves nothing behind.
        DeleteFileW(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    HANDLE Get() const { return file_.Get(); }
    bool Close() { return file_.Close(); }
    bool RenameOver(const std::wstring& target) {
        renamed_ = sys::MoveReplacing(path_, target);
        return renamed_;
    }

private:
    std::wstring path_;
    Handle file_;
    bool renamed_ = false;
};

// Writes every byte; a short write fails.
bool WriteAll(HANDLE file, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        const auto chunk = static_cast<DWORD>(std::min<size_t>(size - done, kTransferChunk));
        DWORD written = 0;
        if (!sys::Write(file, data + done, chunk, written) || written != chunk) return false;
        done += chunk;
    }
    return true;
}

// Windows refuses to rename over a file that is open, even by us: the lock
// on the old file is given up just before the rename. A program that opens
// the file in that moment makes the rename fail, and the old file stays.
void Replace(const std::wstring& path, const String& name, const char* data, size_t size) {
    if (path.empty() || IsSeparator(path.back())) throw CreateFailure(name);
    Target target = ExamineTarget(path, name);
    Handle lock(target.exists ? LockExistingTarget(target, name) : INVALID_HANDLE_VALUE);

    TemporaryFile temporary(target.path, target.exists ? target.attributes & kKeptAttributes : FILE_ATTRIBUTE_NORMAL,
                            name);
    if (!WriteAll(temporary.Get(), data, size) || !sys::Flush(temporary.Get()) || !temporary.Close() ||
        (lock.Valid() && !lock.Close()) || !temporary.RenameOver(target.path)) {
        throw WriteFailure();
    }
}

// Creates the missing directories of a path; those that exist are kept.
bool MakeDirectories(const std::wstring& directory) {
    for (size_t at = directory.find_first_of(L"\\/", 1); at != std::wstring::npos;
         at = directory.find_first_of(L"\\/", at + 1)) {
        const std::wstring part = directory.substr(0, at);
        if (part.empty() || part.back() == L':' || IsSeparator(part.back())) continue;  // a drive, or "\\"
        if (!sys::MakeDirectory(part) && GetLastError() != ERROR_ALREADY_EXISTS) return false;
    }
    const DWORD attributes = sys::Attributes(directory);
    return directory.empty() || (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
}

}  // namespace

void WriteFileSafely(const String& name, const char* data, size_t size) {
    Replace(WidePath(name, CreateFailure), name, data, size);
}

// A new file takes the access of its folder whatever access asks: the
// folders the environment names on Windows are the user's own.
void WriteFileSafely(const NativePath& path, const char* data, size_t size, NewFileAccess) {
    const std::wstring wide = WidePath(path, CreateFailure);
    const String name = Utf8ToCp932(path.Path);
    if (!MakeDirectories(DirectoryPrefix(wide))) throw CreateFailure(name);
    Replace(wide, name, data, size);
}

bool FileExists(const String& name) {
    std::optional<std::wstring> path = win32::WideFromCp932(name);
    if (!path || path->empty()) return false;
    const DWORD attributes = sys::Attributes(*path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool RemoveFile(const String& name) {
    std::optional<std::wstring> path = win32::WideFromCp932(name);
    return path && !path->empty() && sys::Delete(*path);
}

}  // namespace fw
