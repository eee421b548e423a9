#pragma once
// The files this process holds through WriteLocks, and the bounded wait for
// a file another program holds open.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

// A file held through a WriteLock, by the full form of its path, compared
// as Windows compares names: without regard to case.
struct HeldFile {
    std::wstring key;
    HANDLE handle;  // INVALID_HANDLE_VALUE once a replace has given it up
};

// The full form of path, in upper case: how this process and FileTurn
// name a file.
std::wstring KeyOf(const std::wstring& path);

std::vector<HeldFile*>& HeldByThisProcess();
// The file at path this process holds, or nullptr.
HeldFile* HeldHere(const std::wstring& path);

// Whether error is another program's hold on the file.
bool IsInUse(DWORD error);
// Whether error may be a denial that passes: Windows denies for a moment a
// file another program holds, renames over, deletes, scans or indexes.
bool IsPassingDenial(DWORD error);
// The reason of a failed open: a sharing violation is another program's lock.
std::string OpenReason(DWORD error);

// Opens path, waiting until deadline (MonotonicMilliseconds) while another
// program holds it open without sharing it with us, or while it is denied
// and its attributes cannot be read either, as for a file being deleted or
// renamed over. A denial of a file whose attributes can be read is one of
// rights, and fails at once. A wait that runs out fails as in use.
HANDLE OpenWaiting(const std::wstring& path, DWORD access, DWORD share, int64_t deadline);

}  // namespace fw
