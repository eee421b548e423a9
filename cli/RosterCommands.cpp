#include "cli/RosterCommands.h"

#include "cli/AttributeValues.h"
#include "cli/CsvImport.h"
#include "cli/RecordSelection.h"
#include "cli/RosterComparison.h"
#include "cli/RosterFile.h"
#include "cli/TerminalText.h"
#include "cli/ToolError.h"
#include "components/qovbkup.h"
#include "framework/base/Exception.h"
#include "framework/system/FileSystem.h"
#include "framework/system/MemoryStream.h"

namespace cli {

namespace {

std::string CountOfRecords(size_t count) { return std::to_string(count) + (count == 1 ? " record" : " records"); }

void PrintLines(const std::vector<std::string>& lines, std::ostream& out) {
    for (const std::string& line : lines) out << line << '\n';
}

// Prints the changes from the roster to edited and, unless dryRun or
// nothing changes, writes them after the backup copy.
void WriteEdits(RosterFile& roster, const std::vector<RosterRecord>& edited, bool dryRun, std::ostream& out,
                std::ostream& err) {
    const std::vector<std::string> changes = ValueChanges(roster.Records(), edited);
    PrintLines(changes, out);
    const std::string file = ToTerminal(roster.Path());
    if (changes.empty()) {
        out << "nothing changes: " << file << " is left as it is\n";
    } else if (dryRun) {
        out << "dry run: " << CountOfRecords(changes.size()) << " would change; nothing is written\n";
    } else {
        const fw::String backup = roster.Write(edited, err);
        out << "wrote " << file << ": " << CountOfRecords(changes.size()) << " changed"
            << (backup.empty() ? "" : "; backup copy in " + ToTerminal(backup)) << '\n';
    }
}

std::string ReadCsvFile(const std::string& csv) {
    try {
        fw::MemoryStream file;
        file.LoadFromFile(ComponentPath(csv), fw::FileLock::Shared);
        return std::string(file.Memory(), file.Size());
    } catch (const fw::Exception& failure) {
        throw ToolError(ToTerminal(failure.Message()));
    }
}

void WriteCsvFile(const std::string& csv, const std::string& text) {
    try {
        fw::WriteFileSafely(ComponentPath(csv), text.data(), text.size());
    } catch (const fw::Exception& failure) {
        throw ToolError(ToTerminal(failure.Message()));
    }
}

// What a restore would do: the differences from the file to its backup.
void DescribeRestore(const fw::String& path, RosterFile& saved, std::ostream& out) {
    try {
        RosterFile current(path);
        const std::vector<std::string> differences = RosterDifferences(current, saved);
        PrintLines(differences, out);
        if (differences.empty()) out << "nothing changes: the file and its backup copy are identical\n";
    } catch (const ToolError& unreadable) {
        out << "the file is replaced whole: " << unreadable.what() << '\n';
    }
    out << "dry run: nothing is written\n";
}

}  // namespace

void RunList(const std::string& file, ListFormat format, std::ostream& out) {
    RosterFile roster(ComponentPath(file));
    WriteRecords(out, roster.Records(), format);
}

void RunShow(const std::string& file, const std::string& record, std::ostream& out) {
    RosterFile roster(ComponentPath(file));
    WriteRecord(out, roster.Records()[SelectOneRecord(record, roster.Records())]);
}

void RunSet(const std::string& file, const std::string& records, const std::vector<std::string>& assignments,
            bool dryRun, std::ostream& out, std::ostream& err) {
    RosterFile roster(ComponentPath(file), RosterAccess::Write);
    const std::vector<int> selected = SelectRecords(records, roster.Records());
    std::vector<RosterRecord> edited = roster.Records();
    for (const Assignment& assignment : ParseAssignments(assignments))
        for (int index : selected) edited[index].Values[assignment.Attribute] = assignment.Value;
    WriteEdits(roster, edited, dryRun, out, err);
}

void RunExport(const std::string& file, const std::string& csv, std::ostream& out) {
    RosterFile roster(ComponentPath(file));
    WriteCsvFile(csv, CsvText(roster.Records()));
    out << "exported " << CountOfRecords(roster.Records().size()) << " to " << csv << '\n';
}

void RunImport(const std::string& file, const std::string& csv, bool dryRun, std::ostream& out, std::ostream& err) {
    RosterFile roster(ComponentPath(file), RosterAccess::Write);
    const std::vector<RosterRecord> edited = ImportCsv(ReadCsvFile(csv), roster.Records());
    WriteEdits(roster, edited, dryRun, out, err);
}

void RunRestore(const std::string& file, bool dryRun, std::ostream& out, std::ostream& err) {
    const fw::String path = ComponentPath(file);
    // The backup component trims its names: it would restore another file.
    if (fw::Trim(path) != path) throw ToolError("cannot restore " + file + ": the name begins or ends with a blank");
    TQovBackUpFile backup(nullptr);
    backup.OrgFileName = path;
    backup.BackUpFileName = backup.MakeBackUpFileName(path);
    if (backup.BackUpFileName.empty()) throw ToolError(ToTerminal(backup.ErrMsg));
    const std::string backupName = ToTerminal(backup.BackUpFileName);
    RosterFile saved(backup.BackUpFileName);  // a missing or short backup is refused here
    if (dryRun) {
        out << file << " would be restored from " << backupName << '\n';
        return DescribeRestore(path, saved, out);
    }
    if (!backup.Restore()) throw ToolError(file + ": " + ComponentMessage(backup.ErrMsg, backup.ErrReason));
    out << "restored " << file << " from " << backupName << '\n';
    if (!backup.Flushed)
        err << "vokta-roster: warning: " << file << " is not yet safely on disk (" << backup.ErrReason << ")\n";
}

bool RunDiff(const std::string& a, const std::string& b, std::ostream& out) {
    RosterFile first(ComponentPath(a));
    RosterFile second(ComponentPath(b));
    const std::vector<std::string> differences = RosterDifferences(first, second);
    PrintLines(differences, out);
    return !differences.empty();
}

}  // namespace cli
