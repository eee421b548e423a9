/*
 * Keeps a byte image in a vector whose length is the capacity, with the used size and the position
 * held apart. Write grows the image through SetSize, and SetSize through Reserve, so the limit and
 * the out-of-memory error are settled on that path. Loading fills a second stream and swaps it in
 * at the end.
 */
#include "framework/system/MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "framework/base/Exception.h"
#include "framework/base/Translation.h"

namespace fw {

namespace {

constexpr int64_t kMaximumSize = std::numeric_limits<int32_t>::max();
constexpr int64_t kGrowthStep = 8192;

[[noreturn]] void ThrowOutOfMemory() {
    throw OutOfMemoryError(Translate("ﾒﾓﾘｽﾄﾘｰﾑの拡大中にﾒﾓﾘが足りなくなりました"));
}

}  // namespace

int32_t MemoryStream::Read(void* buffer, int32_t count) {
    if (count <= 0 || position_ < 0 || position_ >= size_) return 0;
    const auto available = static_cast<int32_t>(std::min<int64_t>(count, size_ - position_));
    std::memcpy(buffer, buffer_.data() + position_, static_cast<size_t>(available));
    position_ += available;
    return available;
}

int32_t MemoryStream::Write(const void* buffer, int32_t count) {
    if (count <= 0 || position_ < 0) return 0;
    const int64_t end = position_ + count;
    // Comes before the copy because growing may move the buffer, and a throw leaves size_ and
    // position_ as they were. With size 4, position 6 and count 2 the size becomes 8, and bytes 4
    // and 5 read as 0.
    if (end > size_) SetSize(end);
    std::memcpy(buffer_.data() + position_, buffer, static_cast<size_t>(count));
    position_ = end;
    return count;
}

void MemoryStream::SetSize(int64_t size) {
    if (size < 0 || size > kMaximumSize) ThrowOutOfMemory();
    // Growing the capacity zeroes the new bytes; those between the old size
    // and the old capacity may still hold bytes cut off earlier.
    const int64_t oldCapacity = Capacity();
    Reserve(size);
    if (size > size_) std::fill(buffer_.begin() + size_, buffer_.begin() + std::min(size, oldCapacity), 0);
    size_ = static_cast<int32_t>(size);
}

void MemoryStream::Reserve(int64_t needed) {
    if (needed <= Capacity()) return;
    // Grow by at least half again, in whole steps, to keep appends cheap.
    int64_t capacity = std::max<int64_t>(needed, Capacity() + int64_t{Capacity()} / 2);
    // A need of 8193 at capacity 8192 gives 12288 above, rounded up here to 16384. The cap cannot
    // fall below needed, which SetSize has already limited to kMaximumSize.
    capacity = std::min((capacity + kGrowthStep - 1) / kGrowthStep * kGrowthStep, kMaximumSize);
    try {
        buffer_.resize(static_cast<size_t>(capacity));
    } catch (const std::bad_alloc&) {
        ThrowOutOfMemory();
    } catch (const std::length_error&) {
        ThrowOutOfMemory();
    }
}

void MemoryStream::Swap(MemoryStream& other) noexcept {
    buffer_.swap(other.buffer_);
    std::swap(size_, other.size_);
    std::swap(position_, other.position_);
}

void MemoryStream::LoadFromFile(const String& name, FileLock lock) {
    InputFile file(name, lock);
    LoadFromFile(file);
}

void MemoryStream::LoadFromFile(InputFile& file) {
    MemoryStream loaded;
    // A file too large for the image is refused here, before a byte is read.
    loaded.SetSize(file.Size());
    file.ReadExactly(loaded.Memory(), static_cast<size_t>(loaded.Size()));
    Swap(loaded);
}

void MemoryStream::SaveToFile(const String& name) const {
    WriteFileSafely(name, buffer_.data(), static_cast<size_t>(size_));
}

}  // namespace fw
