#pragma once
// TQovFileDump holds a whole file in memory and reads and writes small
// little-endian integers at positions measured from Offset. It never lets a
// framework failure escape: an operation reports false (or 0) and leaves the
// message in ErrMsg, which only failures change.
//
// Positions at or past the end of the image: a read returns 0, and the bytes
// a read at the end cannot reach count as 0 (ReadWord at the last byte gives
// that byte alone). A write past the end grows the image, the gap filled
// with zeros. At a negative absolute position a read gives 0 and a write
// does nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/Component.h"
#include "framework/system/FileSystem.h"
#include "framework/system/MemoryStream.h"

class TQovFileDump : public fw::Component {
public:
    explicit TQovFileDump(fw::Component* owner);

    fw::String FileName;
    int32_t Offset = 0;
    fw::String ErrMsg;
    // The system's reason for the failure in ErrMsg, in English; "" when the
    // component refused on its own (a file too short or too long).
    std::string ErrReason;

    // LoadFile refuses a file shorter than this many bytes.
    int MinimumSize = 0;
    // When positive, LoadFile refuses a longer file before reading it.
    int MaximumSize = 0;
    // LoadFile keeps the file locked against other programs until the next
    // SaveFile or LoadFile, or the component's end: a read-modify-write no
    // other writer can come between.
    bool KeepLocked = false;
    // False after a SaveFile that put the new contents in place but could
    // not flush them to the disk (ErrMsg says so); true after any other.
    bool Flushed = true;
    // The permissions of the file last loaded.
    fw::FilePermissions Permissions;

    // Replaces the image by the file's contents; on any failure the previous
    // image stays exactly as it was.
    bool LoadFile();
    // Replaces the file by the image, all or nothing; true once the new
    // contents are in place.
    bool SaveFile();
    int32_t GetSize() const;
    // The file at FileName against the one this component last loaded from
    // or saved to it.
    enum class FileState { AsLoaded, Changed, Unreadable };
    // Locks the file at FileName against other programs until the next
    // SaveFile or LoadFile, or Unlock, and tells whether it is still the one
    // last loaded or saved: the same size, modification time and bytes.
    // AsLoaded when no file of that name was loaded or saved, or none is
    // there any more (nothing is locked then). Unreadable when it cannot be
    // opened, locked or read: ErrMsg is then the create message, as for a
    // save that fails, with ErrReason telling why.
    FileState LockAndCompare();
    void Unlock();

    int8_t ReadChar(int32_t position);
    uint8_t ReadByte(int32_t position);
    int16_t ReadShort(int32_t position);
    uint16_t ReadWord(int32_t position);
    int32_t ReadInt(int32_t position);
    uint32_t ReadUInt(int32_t position);
    int32_t ReadLong(int32_t position);
    uint32_t ReadULong(int32_t position);

    // Copies count bytes from the position into buffer, as count ReadByte
    // calls would: bytes outside the image read as 0.
    void ReadBlock(int32_t position, void* buffer, int32_t count);
    // The whole image as it is held, without a copy; valid until the next
    // load or write.
    std::string_view Image() const;

    void WriteChar(int32_t value, int32_t position);
    void WriteByte(int32_t value, int32_t position);
    void WriteShort(int32_t value, int32_t position);
    void WriteWord(int32_t value, int32_t position);
    void WriteInt(int32_t value, int32_t position);
    void WriteUInt(uint32_t value, int32_t position);
    void WriteLong(int32_t value, int32_t position);
    void WriteULong(uint32_t value, int32_t position);

private:
    // The width bytes at the position, least significant first.
    uint32_t ReadBytes(int32_t position, int width);
    void WriteBytes(uint32_t value, int32_t position, int width);
    void Fail(const fw::String& message, const std::string& reason);
    // Remembers the image as the contents of the file with stamp.
    void Remember(const fw::FileStamp& stamp);
    // The same, with the stamp of the file now at FileName.
    void RememberFileOnDisk();

    fw::MemoryStream image_;
    std::unique_ptr<fw::WriteLock> lock_;
    // The file as this component last loaded or saved it.
    struct Reference {
        fw::String name;
        fw::FileStamp stamp;
        std::string bytes;
    };
    std::optional<Reference> reference_;
};
