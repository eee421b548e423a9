#pragma once
// TQovBackUpFile keeps a safety copy of a file: it copies the file to its
// backup, copies the backup back, deletes it, and derives a backup name.
// Failures never escape: an operation returns false and leaves the message
// in ErrMsg, which successes never clear. The names are used trimmed; the
// properties keep what the caller stored. Copies replace the destination
// atomically, so a failed copy leaves the previous destination whole. A
// backup takes the permissions of its file; a restore keeps the file's own
// (the backup's only where the file is gone).
#include <string>

#include "framework/base/Component.h"

class TQovBackUpFile : public fw::Component {
public:
    explicit TQovBackUpFile(fw::Component* owner);

    fw::String OrgFileName;
    fw::String BackUpFileName;
    fw::String ErrMsg;
    // The system's reason for the most recent copy that failed or was not
    // flushed, in English.
    std::string ErrReason;
    // False after a copy that put the destination in place but could not
    // flush it to the disk; true after any other.
    bool Flushed = true;

    // Copies OrgFileName to the backup, storing a derived BackUpFileName
    // first when none is set.
    bool BackUp();
    // Copies the backup over OrgFileName.
    bool Restore();
    // Deletes the backup; true whether or not there was a file to delete.
    bool DeleteBackUp();
    // name without its extension, plus ".BAK" ("~QOVBKUP.BAK" when nothing
    // is left); "" with ErrMsg set when the base name or extension holds a
    // wildcard.
    fw::String MakeBackUpFileName(const fw::String& name);
};
