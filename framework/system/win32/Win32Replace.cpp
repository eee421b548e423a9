#include "framework/system/win32/Win32Replace.h"

#include <algorithm>
#include <utility>

#include "framework/system/FileFailures.h"
#include "framework/system/Replace.h"
#include "framework/system/TemporaryName.h"
#include "framework/system/win32/FileTurn.h"
#include "framework/system/win32/Handle.h"
#include "framework/system/win32/HeldFiles.h"
#include "framework/system/win32/SystemCalls.h"
#include "framework/system/win32/SystemReason.h"

namespace fw {

namespace {

constexpr size_t kLongestName = 255;  // UTF-16 units of one component
// The attributes a replacement takes over from the file it replaces, or a
// copy from its source.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Everything up to and including the last separator, or "" for a bare name.
std::wstring DirectoryPrefix(const std::wstring& path) {
    const size_t last = path.find_last_of(L"\\/");
    return last == std::wstring::npos ? std::wstring() : path.substr(0, last + 1);
}

bool IsTemporaryName(const std::wstring& entry, const std::wstring& prefix) {
    return entry.size() == prefix.size() + TemporaryLetters && entry.starts_with(prefix) &&
           std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(prefix.size()), entry.end(),
                       [](wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9'); });
}

// Writes every byte. A short write fails, with reason telling why.
bool WriteAll(HANDLE file, const char* data, size_t size, std::string& reason) {
    size_t done = 0;
    while (done < size) {
        const auto chunk = static_cast<DWORD>(std::min<size_t>(size - done, sys::TransferChunk));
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

// The stem of path's temporary files: its name within both the longest
// name and the longest path Windows opens without a long-path prefix.
std::wstring TemporaryStemOf(const std::wstring& path) {
    const std::wstring directory = DirectoryPrefix(path);
    const size_t pathRoom = MAX_PATH - 1 > directory.size() ? MAX_PATH - 1 - directory.size() : 0;
    return TemporaryStem(path.substr(directory.size()), std::min(kLongestName, pathRoom));
}

bool IsExistsError(DWORD error) { return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS; }

// A replace's steps in Win32 calls. The lock is an open for writing shared
// with nobody, so that the open itself refuses a file we may not write;
// the open names the file and locks it in one call, so the name always
// holds the file locked. Windows renames over no open file, even ours: the
// lock is given up just before the rename, and our programs' turn at the
// file (FileTurn) is kept until after it; another program that opens the
// file in that moment (a reader, a scanner) makes the rename fail with a
// denial, and it is tried again until the replace's deadline. The rename
// writes through, so there is no folder to flush afterwards.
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
    // process holds through a WriteLock, which lets others read it, is
    // taken whole from here on: its handle is given up for the lock, which
    // our programs' turn keeps theirs from taking in between.
    bool Lock(int64_t deadline) override {
        if (attributes_ & FILE_ATTRIBUTE_DIRECTORY) return Fail(Reason(ERROR_DIRECTORY));
        if (attributes_ & FILE_ATTRIBUTE_READONLY) return Fail("the file is read-only");
        if (!turn_.Take(KeyOf(target_), deadline)) return Fail(FileInUseReason);
        if (HeldFile* held = HeldHere(target_)) Handle(std::exchange(held->handle, INVALID_HANDLE_VALUE));
        lock_ = Handle(OpenWaiting(target_, GENERIC_WRITE, 0, deadline));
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
        const std::wstring prefix = TemporaryStemOf(target_);
        WIN32_FIND_DATAW found{};
        HANDLE search = FindFirstFileW((directory + prefix + L"*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return;
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsTemporaryName(found.cFileName, prefix))
                DeleteFileW((directory + found.cFileName).c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }

    // The file is created with its final attributes.
    bool CreateTemporary() override {
        std::wstring pattern = DirectoryPrefix(target_) + TemporaryStemOf(target_) + std::wstring(TemporaryLetters, L'X');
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
        // The folder took our temporary file and the target let us write
        // it: a denial now is another program's open of the target.
        if (IsPassingDenial(GetLastError())) return Moved::Busy;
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

void ReplaceAt(const std::wstring& path, const String& name, const char* data, size_t size, const ReplaceModes& modes,
               bool newFileOnly) {
    if (modes.createFolders && !MakeDirectories(DirectoryPrefix(path))) throw CreateFailure(name, LastReason());
    Win32Replace steps(path, modes.copied, modes.use);
    Replace(steps, name, data, size, newFileOnly);
}

}  // namespace fw
