#pragma once
// A growable byte image in memory with a size, a capacity and a position.
// Its size is bounded by the 32-bit range; growing past it, or running out of
// memory, throws OutOfMemoryError.
#include <cstdint>
#include <vector>

#include "framework/base/Text.h"
#include "framework/system/FileSystem.h"

namespace fw {

class MemoryStream {
public:
    int32_t Size() const { return size_; }
    int32_t Capacity() const { return static_cast<int32_t>(buffer_.size()); }
    int64_t Position() const { return position_; }
    const char* Memory() const { return buffer_.data(); }
    char* Memory() { return buffer_.data(); }

    // Moves the position, counted from the start; it may lie before the start
    // or past the end, where reads transfer nothing.
    void Seek(int64_t position) { position_ = position; }
    // Copies up to count bytes from the position; returns how many it copied.
    int32_t Read(void* buffer, int32_t count);
    // Copies count bytes in at the position, moving the end when the write
    // reaches past it; bytes between the old end and the position become 0.
    // Nothing is written at a negative position. Returns the bytes written.
    int32_t Write(const void* buffer, int32_t count);
    // Grows or shrinks the image; grown bytes are 0. The position stays.
    void SetSize(int64_t size);
    void Swap(MemoryStream& other) noexcept;

    // Replaces the image by the whole file, position 0; the image is
    // unchanged when this throws (FileOpenError, ReadError, OutOfMemoryError).
    void LoadFromFile(const String& name, FileLock lock = FileLock::Exclusive);
    // The same from a file already open.
    void LoadFromFile(InputFile& file);
    // Writes the whole image, whatever the position, with WriteFileSafely.
    void SaveToFile(const String& name) const;

private:
    // Makes the capacity at least needed bytes.
    void Reserve(int64_t needed);

    std::vector<char> buffer_;  // capacity bytes, always initialised
    int32_t size_ = 0;
    int64_t position_ = 0;
};

}  // namespace fw
