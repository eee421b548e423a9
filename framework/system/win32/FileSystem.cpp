#include "framework/system/FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/system/Encoding.h"
#include "framework/system/FileFailures.h"
#include "framework/system/Replace.h"
#include "framework/system/win32/FileTurn.h"
#include "framework/system/win32/SystemCalls.h"
#include "framework/system/WideText.h"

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

// A handle closed on destruction; a failure to close there is ignored:
// nothing was written through it, or a failure was already reported.
class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~Handle() {
        if (Valid()) sys::Close(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            if (Valid()) sys::Close(handle_);
            handle_ = other.Release();
        }
        return *this;
    }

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

// Opens path, waiting until deadline (MonotonicMilliseconds) while another
// program holds it open without sharing it with us.
HANDLE OpenWaiting(const std::wstring& path, DWORD access, DWORD share, int64_t deadline) {
    DWORD pause = 1;
    for (;;) {
        HANDLE file = sys::Open(path, access, share, OPEN_EXISTING);
        if (file != INVALID_HANDLE_VALUE || !IsInUse(GetLastError()) || MonotonicMilliseconds() >= deadline)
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
                     : OpenWaiting(path, GENERIC_READ, lock == FileLock::Shared ? FILE_SHARE_READ : 0,
                                   LockDeadlineFromNow()));
    if (!file.Valid()) throw OpenFailure(name, OpenReason(GetLastError()));
    if (!sys::DiskFileInformation(file.Get(), information)) throw OpenFailure(name, LastReason());
    return file.Release();
}

}  // namespace

int64_t MonotonicMilliseconds() { return static_cast<int64_t>(sys::TickCount64()); }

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

// The turn is given back after the file is closed (members go last).
struct WriteLock::Held : HeldFile {
    FileTurn turn;
};

WriteLock::WriteLock(const String& name) {
    const std::wstring path = Cp932Path(name, OpenFailure);
    held_.reset(new Held{{KeyOf(path), INVALID_HANDLE_VALUE}, {}});
    if (!held_->turn.Take(held_->key, LockDeadlineFromNow())) throw OpenFailure(name, FileInUseReason);
    BY_HANDLE_FILE_INFORMATION information{};
    held_->handle = OpenLocked(path, name, FileLock::Exclusive, information);
    HeldByThisProcess().push_back(held_.get());
}

WriteLock::~WriteLock() {
    std::vector<HeldFile*>& held = HeldByThisProcess();
    held.erase(std::find(held.begin(), held.end(), held_.get()));
    if (held_->handle != INVALID_HANDLE_VALUE) sys::Close(held_->handle);
}

namespace {

bool IsTemporaryName(const std::wstring& entry, const std::wstring& prefix) {
    return entry.size() == prefix.size() + kTemporaryLetters && entry.starts_with(prefix) &&
           std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(prefix.size()), entry.end(),
                       [](wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9'); });
}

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

bool IsExistsError(DWORD error) { return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS; }

// A replace's steps in Win32 calls. The lock is an open for writing shared
// with nobody, so that the open itself refuses a file we may not write;
// the open names the file and locks it in one call, so the name always
// holds the file locked. Windows renames over no open file, even ours: the
// lock is given up just before the rename, and our programs' turn at the
// file (FileTurn) is kept until after it; another program that opens the
// file in that moment makes the rename fail, the old file staying. The
// rename writes through, so there is no folder to flush afterwards.
class Win32Replace final : public ReplaceSteps {
public:
    Win32Replace(std::wstring path, const std::optional<DWORD>& copied, CopiedPermissions use)
        : path_(std::move(path)), copied_(copied), use_(use) {}
    ~Win32Replace() override {
        if (temporary_.empty() || moved_) return;
        if (temporaryFile_.Valid()) temporaryFile_.Close();
        // Outside the fault seam: this runs only after a failure, and tests
        // check that it leaves nothing behind.
        DeleteFileW(temporary_.c_str());
    }

    // Links are resolved once the file is open (Lock).
    bool Resolve(bool, bool& exists) override {
        if (path_.empty()) return Fail(Reason(ERROR_FILE_NOT_FOUND));
        if (IsSeparator(path_.back())) return Fail(Reason(ERROR_DIRECTORY));
        target_ = path_;
        attributes_ = sys::Attributes(target_);
        exists_ = attributes_ != INVALID_FILE_ATTRIBUTES;
        exists = exists_;
        return exists_ || GetLastError() == ERROR_FILE_NOT_FOUND || Fail(LastReason());
    }

    // The read-only attribute is refused before the open. A file this
    // process holds through a WriteLock is in our hands already: its handle
    // is taken over, to be given up before the rename.
    bool Lock(int64_t deadline) override {
        if (attributes_ & FILE_ATTRIBUTE_DIRECTORY) return Fail(Reason(ERROR_DIRECTORY));
        if (attributes_ & FILE_ATTRIBUTE_READONLY) return Fail("the file is read-only");
        if (!turn_.Take(KeyOf(target_), deadline)) return Fail(FileInUseReason);
        HeldFile* held = HeldHere(target_);
        lock_ = Handle(held ? std::exchange(held->handle, INVALID_HANDLE_VALUE)
                            : OpenWaiting(target_, GENERIC_WRITE, 0, deadline));
        if (!lock_.Valid()) return Fail(OpenReason(GetLastError()));
        BY_HANDLE_FILE_INFORMATION information{};
        if (!sys::DiskFileInformation(lock_.Get(), information) || !sys::FinalPath(lock_.Get(), target_))
            return Fail(LastReason());
        return true;
    }

    bool NameHoldsLockedFile(bool& holds) override {
        holds = true;
        return true;
    }

    // Files named as its temporary files are. Runs under the target's lock,
    // so that no replace of it is under way. Outside the fault seam, as the
    // replace does not depend on it.
    void RemoveStaleTemporaries() override {
        const std::wstring directory = DirectoryPrefix(target_);
        const std::wstring prefix = target_.substr(directory.size()) + kTemporaryInfix;
        WIN32_FIND_DATAW found{};
        HANDLE search = FindFirstFileW((target_ + kTemporaryInfix + L"*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return;
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsTemporaryName(found.cFileName, prefix))
                DeleteFileW((directory + found.cFileName).c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }

    // The file is created with its final attributes.
    bool CreateTemporary() override {
        std::wstring pattern = target_ + kTemporaryInfix + std::wstring(kTemporaryLetters, L'X');
        temporaryFile_ = Handle(sys::CreateTemporary(pattern, FinalAttributes()));
        if (!temporaryFile_.Valid()) return Fail(LastReason());
        temporary_ = pattern;
        return true;
    }

    bool Write(const char* data, size_t size) override {
        std::string reason;
        return WriteAll(temporaryFile_.Get(), data, size, reason) || Fail(reason);
    }

    bool TakeAttributes() override { return true; }  // given with the create

    bool Flush() override { return (sys::Flush(temporaryFile_.Get()) && temporaryFile_.Close()) || Fail(LastReason()); }

    bool ReleaseLockForMove() override { return !lock_.Valid() || lock_.Close() || Fail(LastReason()); }

    Moved Move(bool replacing) override {
        moved_ = replacing ? sys::MoveReplacing(temporary_, target_) : sys::MoveToNewName(temporary_, target_);
        if (moved_) return Moved::Done;
        if (!replacing && IsExistsError(GetLastError())) return Moved::NameTaken;
        Fail(LastReason());
        return Moved::Failed;
    }

    bool FlushFolder() override { return true; }

private:
    // The attributes the file written gets: a copy's source's where use
    // says, else a replaced file's own, or none; never read-only, so that
    // the next write can replace it.
    DWORD FinalAttributes() const {
        const bool copy = copied_ && (use_ == CopiedPermissions::ForEveryFile || !exists_);
        const DWORD kept = (copy ? *copied_ : exists_ ? attributes_ : 0) & kKeptAttributes;
        return kept ? kept : FILE_ATTRIBUTE_NORMAL;
    }

    std::wstring path_;  // as named
    std::optional<DWORD> copied_;
    CopiedPermissions use_;
    std::wstring target_;  // the final file, every link resolved once locked
    bool exists_ = false;
    DWORD attributes_ = 0;
    FileTurn turn_;  // given back after the lock is closed and the file renamed
    Handle lock_;
    std::wstring temporary_;
    Handle temporaryFile_;
    bool moved_ = false;
};

void ReplaceAt(const std::wstring& path, const String& name, const char* data, size_t size,
               const std::optional<DWORD>& copied, CopiedPermissions use = CopiedPermissions::ForEveryFile,
               bool newFileOnly = false) {
    Win32Replace steps(path, copied, use);
    Replace(steps, name, data, size, newFileOnly);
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
    ReplaceAt(Cp932Path(name, CreateFailure), name, data, size, std::nullopt);
}

void WriteFileSafely(const String& name, const char* data, size_t size, const FilePermissions& permissions,
                     CopiedPermissions use) {
    ReplaceAt(Cp932Path(name, CreateFailure), name, data, size, permissions.Bits, use);
}

// A new file takes the access of its folder whatever access asks: the
// folders the environment names on Windows are the user's own.
void WriteFileSafely(const NativePath& path, const char* data, size_t size, NewFileAccess) {
    const String name = Utf8ToCp932(path.Path);
    std::optional<std::wstring> wide = win32::WideFromUtf8(path.Path);
    if (!wide) throw CreateFailure(name, "the name is not UTF-8");
    if (!MakeDirectories(DirectoryPrefix(*wide))) throw CreateFailure(name, LastReason());
    ReplaceAt(*wide, name, data, size, std::nullopt);
}

void CreateFileSafely(const String& name, const char* data, size_t size, const FilePermissions& permissions) {
    ReplaceAt(Cp932Path(name, CreateFailure), name, data, size, permissions.Bits, CopiedPermissions::ForEveryFile, true);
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
