/*
 * Keeps a whole file as a byte image in memory, edits it there as little-endian integers and
 * writes it back in one piece. A load and a save both end by recording a reference (name, stamp
 * and bytes), and a later comparison uses it to notice that the file on disk has changed. One
 * write lock may outlive a call: a load or a comparison takes it, and a save, the next load or an
 * explicit unlock gives it up. Framework exceptions stop here and become error text, with a result
 * where the method has one.
 */
#include "components/qovfileio.h"

#include <algorithm>
#include <cstring>

#include "framework/base/Exception.h"
#include "framework/base/Translation.h"
#include "framework/system/FileFailures.h"

TQovFileDump::TQovFileDump(fw::Component* owner) : fw::Component(owner) {}

bool TQovFileDump::LoadFile() {
    // Dropped before a new lock is requested, so the component holds at most one, and a load that
    // fails leaves none behind.
    lock_.reset();
    try {
        // Stays in a local until the load has succeeded, so each early return and exception below
        // releases it. It is taken before the file is opened, so the size, bytes and stamp are all
        // read under the lock.
        std::unique_ptr<fw::WriteLock> lock = KeepLocked ? std::make_unique<fw::WriteLock>(FileName) : nullptr;
        fw::InputFile file(FileName, fw::FileLock::Shared);
        if (MaximumSize > 0 && file.Size() > MaximumSize) {
            Fail(fw::FormatText(fw::Translate("ﾌｧｲﾙ %s は大きすぎます（%s バイト。%s バイトまでです）"),
                                {FileName, std::to_string(file.Size()), fw::IntToStr(MaximumSize)}),
                 "");
            return false;
        }
        // A separate stream takes the bytes, so a file that is too short, or a read that throws,
        // leaves image_ untouched.
        fw::MemoryStream loaded;
        loaded.LoadFromFile(file);
        if (loaded.Size() < MinimumSize) {
            Fail(fw::FormatText(fw::Translate("ﾌｧｲﾙ %s は短すぎます（%s バイト。%s バイト以上が必要です）"),
                                {FileName, fw::IntToStr(loaded.Size()), fw::IntToStr(MinimumSize)}),
                 "");
            return false;
        }
        // The swap must come before Remember, which copies its bytes out of image_; the other way
        // round, the new stamp would be paired with the old contents.
        image_.Swap(loaded);
        Permissions = file.Permissions();
        Remember(file.Stamp());
        lock_ = std::move(lock);
        return true;
    } catch (const fw::Exception& failure) {
        Fail(failure.Message(), failure.Reason());
        return false;
    }
}

bool TQovFileDump::SaveFile() {
    Flushed = true;
    try {
        image_.SaveToFile(FileName);
    } catch (const fw::NotDurableError& failure) {
        // No return here: the new contents are in place, so the reference must still be renewed
        // and the result is true, although ErrMsg is set.
        Flushed = false;
        Fail(failure.Message(), failure.Reason());
    } catch (const fw::Exception& failure) {
        // A failed save gives up the lock too, but keeps the old reference, so the next comparison
        // still measures against the last version loaded or saved.
        lock_.reset();
        Fail(failure.Message(), failure.Reason());
        return false;
    }
    // Read while the lock still keeps our other programs out, so that the
    // next writer's rename does not meet this open.
    RememberFileOnDisk();
    lock_.reset();
    return true;
}

// Only the stamp is read from disk; the bytes remembered are those of image_, which has just been
// written. A failure here does not turn a finished save into a failed one.
void TQovFileDump::RememberFileOnDisk() {
    try {
        Remember(fw::InputFile(FileName, fw::FileLock::Shared).Stamp());
    } catch (const fw::Exception&) {
        Remember({});  // a stamp no file has: the next check asks
    }
}

TQovFileDump::FileState TQovFileDump::LockAndCompare() {
    // With nothing to compare or no file to protect, a save may go ahead, so this is not an error.
    if (!reference_ || reference_->name != FileName || fw::NothingAt(FileName)) return FileState::AsLoaded;
    try {
        auto lock = std::make_unique<fw::WriteLock>(FileName);
        fw::InputFile file(FileName, fw::FileLock::Shared);
        // The stamp is the cheap test. Bytes are read only when it matches, which also means the
        // sizes agree, so reading the reference's length covers the whole file.
        bool same = file.Stamp() == reference_->stamp;
        if (same) {
            std::string bytes(reference_->bytes.size(), '\0');
            file.ReadExactly(bytes.data(), bytes.size());
            same = bytes == reference_->bytes;
        }
        // Kept for Changed as well as AsLoaded, so the caller can ask the user while the file is
        // held. A caller that then decides against saving must call Unlock.
        lock_ = std::move(lock);
        return same ? FileState::AsLoaded : FileState::Changed;
    } catch (const fw::Exception& failure) {
        Fail(fw::CreateFailure(FileName, failure.Reason()).Message(), failure.Reason());
        return FileState::Unreadable;
    }
}

void TQovFileDump::Unlock() { lock_.reset(); }

void TQovFileDump::Fail(const fw::String& message, const std::string& reason) {
    ErrMsg = message;
    ErrReason = reason;
}

// Takes a full copy of image_, so later edits in memory do not alter what the disk is compared
// with.
void TQovFileDump::Remember(const fw::FileStamp& stamp) {
    reference_ = Reference{FileName, stamp, std::string(image_.Memory(), static_cast<size_t>(image_.Size()))};
}

int32_t TQovFileDump::GetSize() const { return image_.Size(); }

std::string_view TQovFileDump::Image() const { return {image_.Memory(), static_cast<size_t>(image_.Size())}; }

// width must be 1 to 4. The buffer starts as zeros, so bytes the stream cannot deliver count as 0.
// The loop runs from the last byte down: 34 12 (hex) with width 2 gives 0x12 first, then 0x12 << 8
// | 0x34 = 0x1234.
uint32_t TQovFileDump::ReadBytes(int32_t position, int width) {
    unsigned char bytes[4] = {};
    // Added in 64 bits, so a large Offset plus a large position cannot overflow.
    image_.Seek(int64_t{Offset} + position);
    image_.Read(bytes, width);
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

void TQovFileDump::ReadBlock(int32_t position, void* buffer, int32_t count) {
    if (count <= 0) return;
    std::memset(buffer, 0, static_cast<size_t>(count));
    const int64_t start = int64_t{Offset} + position;
    // With Offset 0, position -3 and count 5, start is -3 and skipped is 3: the first three bytes
    // of buffer keep their zeros, and two bytes from image position 0 go in after them.
    const int64_t skipped = std::max<int64_t>(0, -start);  // bytes before the image read as 0
    if (skipped >= count) return;
    image_.Seek(start + skipped);
    image_.Read(static_cast<char*>(buffer) + skipped, static_cast<int32_t>(count - skipped));
}

// Stores the low width bytes of value and drops the rest: 300 (0x12C) with width 1 is stored as 44
// (0x2C). The only sign of a failure is the error text.
void TQovFileDump::WriteBytes(uint32_t value, int32_t position, int width) {
    unsigned char bytes[4];
    for (int i = 0; i < width; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    try {
        image_.Seek(int64_t{Offset} + position);
        image_.Write(bytes, width);
    } catch (const fw::Exception& failure) {
        Fail(failure.Message(), failure.Reason());
    }
}

// The signed readers reinterpret the same bits: a byte FF is 255 from ReadByte and -1 from
// ReadChar.
int8_t TQovFileDump::ReadChar(int32_t position) { return static_cast<int8_t>(ReadBytes(position, 1)); }
uint8_t TQovFileDump::ReadByte(int32_t position) { return static_cast<uint8_t>(ReadBytes(position, 1)); }
int16_t TQovFileDump::ReadShort(int32_t position) { return static_cast<int16_t>(ReadBytes(position, 2)); }
uint16_t TQovFileDump::ReadWord(int32_t position) { return static_cast<uint16_t>(ReadBytes(position, 2)); }
int32_t TQovFileDump::ReadInt(int32_t position) { return static_cast<int32_t>(ReadBytes(position, 4)); }
uint32_t TQovFileDump::ReadUInt(int32_t position) { return ReadBytes(position, 4); }
int32_t TQovFileDump::ReadLong(int32_t position) { return ReadInt(position); }
uint32_t TQovFileDump::ReadULong(int32_t position) { return ReadUInt(position); }

// Signed and unsigned writers of one width store the same bytes. A negative value goes in as two's
// complement, so -2 through WriteShort becomes FE FF.
void TQovFileDump::WriteChar(int32_t value, int32_t position) { WriteBytes(value, position, 1); }
void TQovFileDump::WriteByte(int32_t value, int32_t position) { WriteBytes(value, position, 1); }
void TQovFileDump::WriteShort(int32_t value, int32_t position) { WriteBytes(value, position, 2); }
void TQovFileDump::WriteWord(int32_t value, int32_t position) { WriteBytes(value, position, 2); }
void TQovFileDump::WriteInt(int32_t value, int32_t position) { WriteBytes(value, position, 4); }
void TQovFileDump::WriteUInt(uint32_t value, int32_t position) { WriteBytes(value, position, 4); }
void TQovFileDump::WriteLong(int32_t value, int32_t position) { WriteInt(value, position); }
void TQovFileDump::WriteULong(uint32_t value, int32_t position) { WriteUInt(value, position); }
