/*
 * Turns a roster file into records and puts edited values back. The constructor loads the file
 * image and reads each name and attribute value from it. Write changes the attribute bytes in that
 * same image, so names, other record bytes and trailing data are saved as they were loaded.
 */
#include "cli/RosterFile.h"

#include "cli/TerminalText.h"
#include "cli/ToolError.h"
#include "components/qovbkup.h"

namespace cli {

fw::String ComponentPath(const std::string& terminalPath) {
    // A path without an exact CP932 form is refused, as an approximate one could name a different
    // file.
    std::optional<fw::String> path = FromTerminalExactly(terminalPath);
    if (!path) throw ToolError("the path " + terminalPath + " cannot be written in CP932, the encoding of roster paths");
    return *path;
}

RosterFile::RosterFile(const fw::String& path, RosterAccess access) {
    // The limits and the lock setting have to be in place before LoadFile, which applies them.
    image_.FileName = path;
    image_.MinimumSize = roster::FileSize;
    image_.MaximumSize = roster::MaximumFileSize;
    image_.KeepLocked = access == RosterAccess::Write;
    if (!image_.LoadFile()) throw ToolError(WithReason(ToTerminal(image_.ErrMsg), image_.ErrReason));
    records_.resize(roster::RecordCount);
    for (int index = 0; index < roster::RecordCount; ++index) {
        RosterRecord& record = records_[index];
        record.Index = index;
        // Must come before the ReadByte calls: they get only a position within a record, and this
        // is the one call in the loop that gives the image the index.
        record.Name = roster::RecordName(image_, index);
        for (size_t i = 0; i < roster::Attributes.size(); ++i)
            record.Values[i] = image_.ReadByte(roster::Attributes[i].RecordByte);
    }
}

fw::String RosterFile::Write(const std::vector<RosterRecord>& records, std::ostream& warnings) {
    for (const RosterRecord& record : records) {
        // The place comes from Index, not from the position in the list: record 12 starts at 12 *
        // RecordSize.
        image_.Offset = record.Index * roster::RecordSize;
        for (size_t i = 0; i < roster::Attributes.size(); ++i)
            image_.WriteByte(record.Values[i], roster::Attributes[i].RecordByte);
    }
    records_ = records;
    // Has to precede SaveFile: the copy is taken from the file on disk, which still holds the old
    // values here.
    const fw::String backup = BackUp(warnings);
    if (!image_.SaveFile()) throw ToolError(WithReason(ToTerminal(image_.ErrMsg), image_.ErrReason));
    if (!image_.Flushed)
        warnings << "vokta-roster: warning: wrote " << ToTerminal(Path()) << ", but it is not yet safely on disk ("
                 << image_.ErrReason << ")\n";
    return backup;
}

fw::String RosterFile::BackUp(std::ostream& warnings) {
    // The backup component trims the names it is given: for a name beginning
    // or ending in a blank it would copy another file over another backup.
    if (fw::Trim(Path()) != Path()) {
        warnings << "vokta-roster: warning: no backup copy made, as the file name begins or ends with a blank; "
                 << "writing " << ToTerminal(Path()) << " all the same\n";
        return "";
    }
    TQovBackUpFile backup(nullptr);
    backup.OrgFileName = Path();
    // A copy made but not yet flushed still counts as a backup, so its name is returned along with
    // the warning.
    if (backup.BackUp()) {
        if (!backup.Flushed)
            warnings << "vokta-roster: warning: the backup copy in " << ToTerminal(backup.BackUpFileName)
                     << " is not yet safely on disk (" << backup.ErrReason << ")\n";
        return backup.BackUpFileName;
    }
    const fw::String where = backup.BackUpFileName.empty() ? "" : " in " + backup.BackUpFileName;
    warnings << "vokta-roster: warning: no backup copy made" << ToTerminal(where) << " ("
             << WithReason(ToTerminal(backup.ErrMsg), backup.ErrReason) << "); writing " << ToTerminal(Path())
             << " all the same\n";
    return "";
}

}  // namespace cli
