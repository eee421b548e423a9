#pragma once
// Our programs' turn at one file: a named mutex per file, taken before the
// file is locked and given back after the file is renamed into place.
// Windows renames over no open file, so a replace gives up the file's own
// lock just before the rename; a program of ours waiting for the file
// waits for its turn first and cannot take the file in that moment (and,
// its own write done, see it replaced by the older content).
#include <windows.h>

#include <cstdint>
#include <string>

namespace fw {

class FileTurn {
public:
    FileTurn() = default;
    FileTurn(const FileTurn&) = delete;
    FileTurn& operator=(const FileTurn&) = delete;
    ~FileTurn();

    // Waits until deadline (MonotonicMilliseconds) for the turn at the file
    // of this full path, compared without regard to case; false when another
    // program kept it that long. Taken again by the thread that holds it, it
    // is held until each taking has ended.
    bool Take(const std::wstring& fullPath, int64_t deadline);

private:
    HANDLE mutex_ = nullptr;
    bool held_ = false;
};

}  // namespace fw
