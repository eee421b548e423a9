#include "framework/system/FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/system/Encoding.h"
#include "framework/system/win32/SystemCalls.h"
#include "framework/system/win32/WideText.h"

namespace fw {

namespace {

constexpr DWORD kTransferChunk = 1 << 20;
const wchar_t kTemporaryInfix[] = L".vokta-tmp.";
constexpr size_t kTemporaryLetters = 6;  // the XXXXXX that CreateTemporary fills
constexpr DWORD kLongestPause = 50;      // milliseconds
// The attributes a replacement takes over from the file it replaces, or a
// copy from its source.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The system's message for error, in English where Windows has it, without
// the closing full stop.
std::string Reason(DWORD error) {
    char* text = nullptr;
    const DWORD flags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    DWORD length = FormatMessageA(flags, nullptr, error, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                                  reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason = length ? std::string(text, length) : "error " + std::to_string(error);
    LocalFree(text);
    while (!reason.empty() && (reason.back() == '.' || std::isspace(static_cast<unsigned char>(reason.back()))))
        reason.pop_back();
    return reason;
}

std::string LastReason() { return Reason(GetLastError()); }

bool IsInUse(DWORD error) { return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION; }

// The reason of a failed open: a sharing violation is another program's lock.
std::string OpenReason(DWORD error) { return IsInUse(error) ? FileInUseReason : Reason(error); }

FileOpenError OpenFailure(const String& name, const std::string& reason) {
    return FileOpenError(FormatText("ﾌｧｲﾙ %s は開けません", name), reason);
}

FileCreateError CreateFailure(const String& name, const std::string& reason) {
    return FileCreateError(FormatText("ﾌｧｲﾙ %s を作成できません", name), reason);
}

WriteError WriteFailure(const std::string& reason) { return WriteError("ｽﾄﾘｰﾑへの書き込みｴﾗｰ", reason); }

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
std::wstring Cp932Path(const String& name, Failure failure) {
    std::optional<std::wstring> path = win32::WideFromCp932(name);
    if (!path) throw failure(name, "the name has characters that are not in CP932");
    return *path;
}

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Everything up to and including the last separator, or "" for a bare name.
std::wstring DirectoryPrefix(const std::wstring& path) {
    const size_t last = path.find_last_of(L"\\/");
    return last == std::wstring::npos ? std::wstring() : path.substr(0, last + 1);
}

// InputFile keeps its handle in an int: Windows keeps handles in 32 bits on
// every system, so the conversion is exact.
int HandleNumber(HANDLE handle) { return static_cast<int>(HandleToLong(handle)); }
HANDLE HandleOf(int number) { return LongToHandle(number); }

// The files this process holds through WriteLocks, by the full form of
// their path, compared as Windows compares names: without regard to case.
struct HeldFile {
    std::wstring key;
    HANDLE handle;  // INVALID_HANDLE_VALUE once a replace has given it up
};

std::wstring KeyOf(const std::wstring& path) {
    std::wstring full(MAX_PATH, L'\0');
    DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length >= full.size()) {
        full.resize(length);
        length = GetFullPathNameW(path.c_str(), length, full.data(), nullptr);
    }
    full.resize(length);
    std::transform(full.begin(), full.end(), full.begin(), [](wchar_t c) { return std::towupper(c); });
    return full;
}

std::vector<HeldFile*>& HeldByThisProcess() {
    static std::vector<HeldFile*> held;
    return held;
}

HeldFile* HeldHere(const std::wstring& path) {
    if (HeldByThisProcess().empty()) return nullptr;
    const std::wstring key = KeyOf(path);
    for (HeldFile* file : HeldByThisProcess()) {
        if (file->key == key && file->handle != INVALID_HANDLE_VALUE) return file;
    }
    return nullptr;
}

// Opens path, waiting up to LockWaitMilliseconds while another program
// holds it open without sharing it with us. The elapsed ticks are taken as
// a difference, which stays right when the 32-bit count wraps.
HANDLE OpenWaiting(const std::wstring& path, DWORD access, DWORD share) {
    const DWORD start = GetTickCount();
    DWORD pause = 1;
    for (;;) {
        HANDLE file = sys::Open(path, access, share, OPEN_EXISTING);
        if (file != INVALID_HANDLE_VALUE || !IsInUse(GetLastError()) || GetTickCount() - start >= LockWaitMilliseconds)
            return file;
        Sleep(pause);
        pause = std::min(pause * 2, kLongestPause);
    }
}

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

// Opens the file for reading, shared with nobody (Exclusive) or with readers
// only (Shared), once no other program holds it. information gets its state.
HANDLE OpenLocked(const std::wstring& path, const String& name, FileLock lock,
                  BY_HANDLE_FILE_INFORMATION& information) {
    if (path.empty()) throw OpenFailure(name, Reason(ERROR_FILE_NOT_FOUND));
    const HeldFile* held = HeldHere(path);
    Handle file(held ? ReopenHeld(*held)
                     : OpenWaiting(path, GENERIC_READ, lock == FileLock::Shared ? FILE_SHARE_READ : 0));
    if (!file.Valid()) throw OpenFailure(name, OpenReason(GetLastError()));
    if (!sys::DiskFileInformation(file.Get(), information)) throw OpenFailure(name, LastReason());
    return file.Release();
}

}  // namespace

InputFile::InputFile(const String& name, FileLock lock)
    : InputFile(win32::Utf8FromWide(Cp932Path(name, OpenFailure)), name, lock) {}

InputFile::InputFile(const NativePath& path, FileLock lock) : InputFile(path.Path, Utf8ToCp932(path.Path), lock) {}

InputFile::InputFile(const std::string& path, const String& name, FileLock lock) : fd_(0) {
    std::optional<std::wstring> wide = win32::WideFromUtf8(path);
    if (!wide) throw OpenFailure(name, "the name is not UTF-8");
    BY_HANDLE_FILE_INFORMATION information{};
    fd_ = HandleNumber(OpenLocked(*wide, name, lock, information));
    stamp_ = StampOf(information);
    permissions_.Bits = information.dwFileAttributes;
}

InputFile::~InputFile() { sys::Close(HandleOf(fd_)); }  // a reader has nothing to lose on close

void InputFile::ReadExactly(char* buffer, size_t count) {
    size_t done = 0;
    while (done < count) {
        DWORD got = 0;
        const auto chunk = static_cast<DWORD>(std::min<size_t>(count - done, kTransferChunk));
        if (!sys::Read(HandleOf(fd_), buffer + done, chunk, got) || got == 0) {
            throw ReadError("ｽﾄﾘｰﾑからの読み込みｴﾗｰ", got == 0 && GetLastError() == 0 ? "the file ended early" : LastReason());
        }
        done += got;
    }
}

struct WriteLock::Held : HeldFile {};

WriteLock::WriteLock(const String& name) {
    const std::wstring path = Cp932Path(name, OpenFailure);
    BY_HANDLE_FILE_INFORMATION information{};
    const HANDLE file = OpenLocked(path, name, FileLock::Exclusive, information);
    held_.reset(new Held{{KeyOf(path), file}});
    HeldByThisProcess().push_back(held_.get());
}

WriteLock::~WriteLock() {
    std::vector<HeldFile*>& held = HeldByThisProcess();
    held.erase(std::find(held.begin(), held.end(), held_.get()));
    if (held_->handle != INVALID_HANDLE_VALUE) sys::Close(held_->handle);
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
        if (GetLastError() != ERROR_FILE_NOT_FOUND) throw CreateFailure(name, LastReason());
        return target;
    }
    target.exists = true;
    return target;
}

// Checks that the existing target may be replaced and opens it shared with
// nobody, keeping other opens out while the new file is written; the target
// becomes the final file, every link resolved. Returns the handle. The open
// asks for write access, so that a file we may not write is refused by the
// open itself; the read-only attribute is refused first. A file this process
// holds through a WriteLock is in our hands already: its handle is taken
// over, to be given up before the rename.
HANDLE LockExistingTarget(Target& target, const String& name) {
    if (target.attributes & FILE_ATTRIBUTE_DIRECTORY) throw CreateFailure(name, Reason(ERROR_DIRECTORY));
    if (target.attributes & FILE_ATTRIBUTE_READONLY) throw CreateFailure(name, "the file is read-only");
    HeldFile* held = HeldHere(target.path);
    Handle lock(held ? std::exchange(held->handle, INVALID_HANDLE_VALUE)
                     : OpenWaiting(target.path, GENERIC_WRITE, 0));
    if (!lock.Valid()) throw CreateFailure(name, OpenReason(GetLastError()));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!sys::DiskFileInformation(lock.Get(), information) || !sys::FinalPath(lock.Get(), target.path)) {
        throw CreateFailure(name, LastReason());
    }
    return lock.Release();
}

bool IsTemporaryName(const std::wstring& entry, const std::wstring& prefix) {
    return entry.size() == prefix.size() + kTemporaryLetters && entry.starts_with(prefix) &&
           std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(prefix.size()), entry.end(),
                       [](wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9'); });
}

// Removes what a replace of the target that was killed left behind: files
// named as its temporary files are. Runs under the target's lock, so that
// no replace of it is under way. Outside the fault seam, as the replace
// does not depend on it.
void RemoveStaleTemporaries(const std::wstring& targetPath) {
    const std::wstring directory = DirectoryPrefix(targetPath);
    const std::wstring prefix = targetPath.substr(directory.size()) + kTemporaryInfix;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((targetPath + kTemporaryInfix + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsTemporaryName(found.cFileName, prefix))
            DeleteFileW((directory + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// A temporary file beside the target, removed on destruction unless it was
// renamed into place.
class TemporaryFile {
public:
    TemporaryFile(const std::wstring& targetPath, DWORD attributes, const String& name)
        : path_(targetPath + kTemporaryInfix + std::wstring(kTemporaryLetters, L'X')),
          file_(sys::CreateTemporary(path_, attributes)) {
        if (!file_.Valid()) throw CreateFailure(name, LastReason());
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
    // Renames the file to target: over what is there, or only while nothing is.
    bool MoveTo(const std::wstring& target, bool replacing) {
        renamed_ = replacing ? sys::MoveReplacing(path_, target) : sys::MoveToNewName(path_, target);
        return renamed_;
    }

private:
    std::wstring path_;
    Handle file_;
    bool renamed_ = false;
};

// Writes every byte. A short write fails, with reason telling why.
bool WriteAll(HANDLE file, const char* data, size_t size, std::string& reason) {
    size_t done = 0;
    while (done < size) {
        const auto chunk = static_cast<DWORD>(std::min<size_t>(size - done, kTransferChunk));
        DWORD written = 0;
        if (!sys::Write(file, data + done, chunk, written)) {
            reason = LastReason();
            return false;
        }
        if (written != chunk) {
            reason = "the system wrote only part of the data";
            return false;
        }
        done += chunk;
    }
    return true;
}

// The attributes the file written gets: a copy's source's, a replaced
// file's own, or none; never read-only, so that the next write can replace
// it.
DWORD FinalAttributes(const Target& target, const std::optional<DWORD>& copied) {
    const DWORD kept = (copied ? *copied : target.exists ? target.attributes : 0) & kKeptAttributes;
    return kept ? kept : FILE_ATTRIBUTE_NORMAL;
}

const char kFileExistsReason[] = "the file already exists";

bool IsExistsError(DWORD error) { return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS; }

// Windows refuses to rename over a file that is open, even by us: the lock
// on the old file is given up just before the rename. A program that opens
// the file in that moment makes the rename fail, and the old file stays.
// The rename writes through, so there is no folder to flush afterwards. A
// new file only (newFileOnly) is never written over anything: what is at
// the name before the write refuses it, and the rename refuses what another
// program put there meanwhile.
void Replace(const std::wstring& path, const String& name, const char* data, size_t size,
             const std::optional<DWORD>& copied, bool newFileOnly = false) {
    if (path.empty()) throw CreateFailure(name, Reason(ERROR_FILE_NOT_FOUND));
    if (IsSeparator(path.back())) throw CreateFailure(name, Reason(ERROR_DIRECTORY));
    Target target = ExamineTarget(path, name);
    if (newFileOnly && target.exists) throw CreateFailure(name, kFileExistsReason);
    Handle lock(target.exists ? LockExistingTarget(target, name) : INVALID_HANDLE_VALUE);
    if (target.exists) RemoveStaleTemporaries(target.path);

    TemporaryFile temporary(target.path, FinalAttributes(target, copied), name);
    std::string reason;
    if (!WriteAll(temporary.Get(), data, size, reason)) throw WriteFailure(reason);
    if (!sys::Flush(temporary.Get()) || !temporary.Close() || (lock.Valid() && !lock.Close())) {
        throw WriteFailure(LastReason());
    }
    if (!temporary.MoveTo(target.path, !newFileOnly)) {
        if (newFileOnly && IsExistsError(GetLastError())) throw CreateFailure(name, kFileExistsReason);
        throw WriteFailure(LastReason());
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
    if (directory.empty()) return true;
    const DWORD attributes = sys::Attributes(directory);
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return true;
    SetLastError(ERROR_DIRECTORY);
    return false;
}

}  // namespace

void WriteFileSafely(const String& name, const char* data, size_t size) {
    Replace(Cp932Path(name, CreateFailure), name, data, size, std::nullopt);
}

void WriteFileSafely(const String& name, const char* data, size_t size, const FilePermissions& permissions) {
    Replace(Cp932Path(name, CreateFailure), name, data, size, permissions.Bits);
}

// A new file takes the access of its folder whatever access asks: the
// folders the environment names on Windows are the user's own.
void WriteFileSafely(const NativePath& path, const char* data, size_t size, NewFileAccess) {
    const String name = Utf8ToCp932(path.Path);
    std::optional<std::wstring> wide = win32::WideFromUtf8(path.Path);
    if (!wide) throw CreateFailure(name, "the name is not UTF-8");
    if (!MakeDirectories(DirectoryPrefix(*wide))) throw CreateFailure(name, LastReason());
    Replace(*wide, name, data, size, std::nullopt);
}

void CreateFileSafely(const String& name, const char* data, size_t size) {
    Replace(Cp932Path(name, CreateFailure), name, data, size, std::nullopt, true);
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
