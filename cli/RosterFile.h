#pragma once
// A roster as vokta-roster opens it: the file image loaded with the window's
// length check, its records read out, and the write back after a backup
// copy, the way the window writes.
#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "components/qovfileio.h"
#include "roster/RosterFormat.h"
#include "framework/base/Text.h"

namespace cli {

// The window's caption over the names.
inline constexpr const char* kNameCaption = "武将名";

struct RosterRecord {
    int Index = 0;
    fw::String Name;
    std::array<int, roster::Attributes.size()> Values{};  // in the order of roster::Attributes
};

// The CP932 form of a path typed in the terminal; throws ToolError for a
// path CP932 cannot hold.
fw::String ComponentPath(const std::string& terminalPath);

// A reader shares the roster with other readers; a writer holds it alone
// from the load to the write, so that no other program's change comes
// between and is lost.
enum class RosterAccess { Read, Write };

class RosterFile {
public:
    // Loads the roster at path (CP932); throws ToolError with the file
    // image's message for a file that is missing, unreadable, in use,
    // shorter than the 842 records or too large.
    explicit RosterFile(const fw::String& path, RosterAccess access = RosterAccess::Read);

    const fw::String& Path() const { return image_.FileName; }
    const fw::FilePermissions& Permissions() const { return image_.Permissions; }
    const std::vector<RosterRecord>& Records() const { return records_; }
    // Every byte of the file as loaded, valid until the next write.
    std::string_view Bytes() const { return image_.Image(); }

    // Puts the records' values into the image and replaces the file by it:
    // first the backup copy, whose failure is a warning and does not stop
    // the write, as in the window; then the atomic save, whose failure
    // throws ToolError; a save or copy not yet flushed to the disk is a
    // warning. Returns the backup's name, "" when none was made.
    fw::String Write(const std::vector<RosterRecord>& records, std::ostream& warnings);

private:
    fw::String BackUp(std::ostream& warnings);

    TQovFileDump image_{nullptr};
    std::vector<RosterRecord> records_;
};

}  // namespace cli
