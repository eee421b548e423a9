#pragma once
// The Win32 calls of the file layer, each counted by the fault seam
// (FaultSeam.h) under the name of the POSIX step it stands for, so that a
// test names the steps alike on both systems: "open" (CreateFileW), "fstat"
// (the open file's kind and size), "stat" (GetFileAttributesW), "readlink"
// (the final path of an open file), "mkostemp" (the exclusive create of a
// temporary file), "read", "write", "fsync" (FlushFileBuffers), "close",
// "rename" (MoveFileExW), "mkdir" and "unlink".
//
// Paths are UTF-16. A faked failure sets the last error and does nothing,
// except for Close, which closes the handle as a failed close still would.
#include <windows.h>

#include <cstdint>
#include <string>

#include "framework/system/FaultSeam.h"

namespace fw {

namespace sys {

// The most bytes one read or write call of the file layer moves.
inline constexpr DWORD TransferChunk = 1 << 20;

// INVALID_HANDLE_VALUE on failure.
HANDLE Open(const std::wstring& path, DWORD access, DWORD share, DWORD disposition);
// What the system knows of an open file; false when it is not a file on a
// disk (a directory, a pipe, a console, a device), with the last error
// ERROR_DIRECTORY for a directory and ERROR_BAD_FILE_TYPE for the others.
bool DiskFileInformation(HANDLE file, BY_HANDLE_FILE_INFORMATION& information);
// INVALID_FILE_ATTRIBUTES on failure.
DWORD Attributes(const std::wstring& path);
// Milliseconds since Windows started, 64 bits wide: GetTickCount64 where
// Windows has it (Vista and later), else the 32-bit count carried on past
// its wrap.
ULONGLONG WINAPI TickCount64();
// The path of the file an open handle holds, every link resolved.
bool FinalPath(HANDLE file, std::wstring& path);
// Creates from pattern (ending in "XXXXXX") a new file, opened for writing
// and shared with nobody, with the given attributes; pattern receives the
// name made. INVALID_HANDLE_VALUE on failure.
HANDLE CreateTemporary(std::wstring& pattern, DWORD attributes);
bool Read(HANDLE file, void* buffer, DWORD count, DWORD& done);
bool Write(HANDLE file, const void* buffer, DWORD count, DWORD& done);
bool Flush(HANDLE file);
bool Close(HANDLE file);
// Renames from over to, replacing it, and returns once the rename is on disk.
bool MoveReplacing(const std::wstring& from, const std::wstring& to);
// The same, only while nothing is at to (ERROR_ALREADY_EXISTS otherwise).
bool MoveToNewName(const std::wstring& from, const std::wstring& to);
bool MakeDirectory(const std::wstring& path);
bool Delete(const std::wstring& path);

}  // namespace sys

}  // namespace fw
