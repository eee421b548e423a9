/*
 * Carries out the commands on roster files, from opening them to the closing report. Set and
 * import take one path: the roster is opened for writing, an edited copy of its records is made,
 * and WriteEdits compares that copy with the loaded records before anything reaches the disk.
 * Export turns the loaded records into CSV text for standard output or for a file whose name is
 * checked first. Restore opens the backup copy as a roster before it lets the copy replace the
 * file. A file in place but not yet flushed gives a warning, not an error.
 */
#include "cli/RosterCommands.h"

#include <filesystem>
#include <system_error>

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

namespace cli {

namespace {

std::string CountOfRecords(size_t count) { return std::to_string(count) + (count == 1 ? " record" : " records"); }

void PrintLines(const std::vector<std::string>& lines, std::ostream& out) {
    for (const std::string& line : lines) out << line << '\n';
}

// Prints line, what a command wrote; returns it.
std::string Report(const std::string& line, std::ostream& out) {
    out << line << '\n';
    return line;
}

// Prints the changes from the roster to edited and, unless dryRun or
// nothing changes, writes them after the backup copy.
std::string WriteEdits(RosterFile& roster, const std::vector<RosterRecord>& edited, bool dryRun, std::ostream& out,
                       std::ostream& err) {
    // Each line stands for one record, so changes.size() counts records and not values: two
    // attributes changed in record 12 give one line and "1 record".
    const std::vector<std::string> changes = ValueChanges(roster.Records(), edited);
    PrintLines(changes, out);
    const std::string file = ToTerminal(roster.Path());
    // Tested before dryRun, so that a dry run without changes says so as well. Returning here also
    // means that no backup copy is made for a write that would alter nothing.
    if (changes.empty()) {
        out << "nothing changes: " << file << " is left as it is\n";
        return "";
    }
    if (dryRun) {
        out << "dry run: " << CountOfRecords(changes.size()) << " would change; nothing is written\n";
        return "";
    }
    // Write throws when the save fails, so the report below is printed only once the file has been
    // replaced. An empty name means no copy was made, for which Write has already put a warning on
    // err.
    const fw::String backup = roster.Write(edited, err);
    return Report("wrote " + file + ": " + CountOfRecords(changes.size()) + " changed" +
                      (backup.empty() ? "" : "; backup copy in " + ToTerminal(backup)),
                  out);
}

// Takes the size as text because standard input has no known total: ReadCsv can say only "more
// than" the limit, while ReadCsvFile gives the exact number.
std::string TooLarge(const std::string& size) {
    return "the CSV file is too large: " + size + " bytes, where at most " + std::to_string(kCsvSizeLimit) +
           " are read";
}

std::string ReadCsvFile(const std::string& csv) {
    const fw::String path = ComponentPath(csv);
    try {
        fw::InputFile file(path, fw::FileLock::Shared);
        // Checked before the buffer is made, so that an oversized file is refused without
        // allocating its size. A file of exactly kCsvSizeLimit bytes is still read.
        if (file.Size() > static_cast<int64_t>(kCsvSizeLimit)) throw ToolError(TooLarge(std::to_string(file.Size())));
        std::string text(static_cast<size_t>(file.Size()), '\0');
        file.ReadExactly(text.data(), text.size());
        return text;
    } catch (const fw::Exception& failure) {
        throw ToolError(WithReason(ToTerminal(failure.Message()), failure.Reason()));
    }
}

std::string ReadCsv(const std::string& csv, std::istream& in) {
    if (csv != kStandardStream) return ReadCsvFile(csv);
    // Room for one byte past the limit tells a text that just fits from one that is too long: the
    // first leaves gcount at kCsvSizeLimit, the second fills the buffer and is refused below.
    std::string text(kCsvSizeLimit + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Only bad() is an error here. Input shorter than the buffer, the usual case, sets the end and
    // fail bits, so a test of the stream itself would refuse every text within the limit.
    if (in.bad()) throw ToolError("cannot read the CSV text from standard input");
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kCsvSizeLimit) throw ToolError(TooLarge("more than " + std::to_string(kCsvSizeLimit)));
    return text;
}

// Without force the file must be new, up to the moment it is put in place:
// a file another program makes meanwhile is not written over. A new file
// gets the roster's permissions, as cp gives; a replaced one keeps its own.
// A file in place whose folder could not be flushed is a warning, as for
// the roster.
void WriteCsvFile(const fw::String& path, const std::string& text, bool force, const fw::FilePermissions& roster,
                  std::ostream& err) {
    try {
        if (force) fw::WriteFileSafely(path, text.data(), text.size(), roster, fw::CopiedPermissions::ForNewFile);
        else fw::CreateFileSafely(path, text.data(), text.size(), roster);
    } catch (const fw::NotDurableError& failure) {
        err << "vokta-roster: warning: wrote " << ToTerminal(path) << ", but it is not yet safely on disk ("
            << failure.Reason() << ")\n";
    } catch (const fw::Exception& failure) {
        throw ToolError(WithReason(ToTerminal(failure.Message()), failure.Reason()));
    }
}

// Compares the files themselves, not the spelling of the paths, so a link to the roster or a
// relative path to it counts as the roster. An error, as for a target that does not exist yet,
// gives false.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code unknown;
    return std::filesystem::equivalent(a, b, unknown);
}

// An export writes only a file that is not there or, with force, one that
// is not the roster it reads.
void CheckExportTarget(const std::string& file, const std::string& csv, const fw::String& path, bool force) {
    // Comes first and does not look at force, so --force cannot replace the roster by its own
    // export. The test below gives an early, plain refusal; CreateFileSafely still guards the time
    // between this check and the write.
    if (SameFile(file, csv)) throw ToolError("will not write " + csv + ": it is the roster " + file + " itself");
    if (!force && fw::FileExists(path)) throw ToolError(csv + " already exists; give --force to replace it");
}

// What a restore would do: the differences from the file to its backup.
void DescribeRestore(const fw::String& path, RosterFile& saved, std::ostream& out) {
    try {
        // Throws when the present file is missing, too short or otherwise unreadable. That does
        // not rule out a restore, so the catch below reports a whole replacement in place of a
        // list of differences.
        RosterFile current(path);
        const std::vector<std::string> differences =
            DifferenceLines(CompareRosters(current, saved), ToTerminal(path), ToTerminal(saved.Path()));
        PrintLines(differences, out);
        if (differences.empty()) out << "nothing changes: the file and its backup copy are identical\n";
    } catch (const ToolError& unreadable) {
        out << "the file is replaced whole: " << unreadable.what() << '\n';
    }
    out << "dry run: nothing is written\n";
}

}  // namespace

void RunList(const std::string& file, Format format, std::ostream& out) {
    RosterFile roster(ComponentPath(file));
    WriteRecords(out, roster.Records(), format);
}

void RunShow(const std::string& file, const std::string& record, Format format, std::ostream& out) {
    RosterFile roster(ComponentPath(file));
    // The selected index serves directly as a subscript: RosterFile stores record n at position n,
    // and SelectOneRecord refuses an index outside the roster.
    WriteRecord(out, roster.Records()[SelectOneRecord(record, roster.Records())], format);
}

std::string RunSet(const std::string& file, const std::string& records, const std::vector<std::string>& assignments,
                   bool dryRun, std::ostream& out, std::ostream& err) {
    RosterFile roster(ComponentPath(file), RosterAccess::Write);
    const std::vector<int> selected = SelectRecords(records, roster.Records());
    // The edits go into a copy, as WriteEdits needs the loaded records unchanged to find what
    // differs.
    std::vector<RosterRecord> edited = roster.Records();
    // Each assignment goes to all selected records, whatever they held before. With "10-12"
    // selected and record 11 already holding the value, three records are set but WriteEdits finds
    // two changed.
    for (const Assignment& assignment : ParseAssignments(assignments))
        for (int index : selected) edited[index].Values[assignment.Attribute] = assignment.Value;
    return WriteEdits(roster, edited, dryRun, out, err);
}

std::string RunExport(const std::string& file, const std::string& csv, const ExportOptions& options,
                      std::ostream& out, std::ostream& err) {
    if (options.ByteOrderMark && options.Encoding != CsvEncoding::Utf8)
        throw ToolError("--bom is for UTF-8: a CP932 file has no byte order mark");
    RosterFile roster(ComponentPath(file));
    // The mark is part of the text itself, so it comes before the header row both in a file and on
    // standard output.
    const std::string text = (options.ByteOrderMark ? "\xEF\xBB\xBF" : "") + CsvText(roster.Records(), options.Encoding);
    // No report line follows here: out carries the CSV text, and a line added to it would be read
    // as one more row.
    if (csv == kStandardStream) {
        out << text;
        return "";
    }
    const fw::String path = ComponentPath(csv);
    CheckExportTarget(file, csv, path, options.Force);
    WriteCsvFile(path, text, options.Force, roster.Permissions(), err);
    return Report("exported " + CountOfRecords(roster.Records().size()) + " to " + csv, out);
}

std::string RunImport(const std::string& file, const std::string& csv, CsvEncoding encoding, bool dryRun,
                      std::istream& in, std::ostream& out, std::ostream& err) {
    // Opened before the CSV text is read, so a roster that cannot be opened is refused without
    // waiting for standard input. The access is the same for a dry run.
    RosterFile roster(ComponentPath(file), RosterAccess::Write);
    const std::vector<RosterRecord> edited = ImportCsv(ReadCsv(csv, in), roster.Records(), encoding);
    return WriteEdits(roster, edited, dryRun, out, err);
}

std::string RunRestore(const std::string& file, bool dryRun, std::ostream& out, std::ostream& err) {
    const fw::String path = ComponentPath(file);
    // The backup component trims its names: it would restore another file.
    if (fw::Trim(path) != path) throw ToolError("cannot restore " + file + ": the name begins or ends with a blank");
    TQovBackUpFile backup(nullptr);
    backup.OrgFileName = path;
    backup.BackUpFileName = backup.MakeBackUpFileName(path);
    if (backup.BackUpFileName.empty()) throw ToolError(ToTerminal(backup.ErrMsg));
    const std::string backupName = ToTerminal(backup.BackUpFileName);
    RosterFile saved(backup.BackUpFileName);  // a missing or short backup is refused here
    // Placed after the name checks and the opening of the backup, so a dry run meets the same
    // refusals as a real restore up to this point.
    if (dryRun) {
        out << file << " would be restored from " << backupName << '\n';
        DescribeRestore(path, saved, out);
        return "";
    }
    if (!backup.Restore()) throw ToolError(file + ": " + WithReason(ToTerminal(backup.ErrMsg), backup.ErrReason));
    const std::string report = Report("restored " + file + " from " + backupName, out);
    // The restore has already taken place, so this warning follows the report and does not alter
    // the returned line.
    if (!backup.Flushed)
        err << "vokta-roster: warning: " << file << " is not yet safely on disk (" << backup.ErrReason << ")\n";
    return report;
}

bool RunDiff(const std::string& a, const std::string& b, Format format, std::ostream& out) {
    RosterFile first(ComponentPath(a));
    RosterFile second(ComponentPath(b));
    const RosterDifference difference = CompareRosters(first, second);
    if (format == Format::Json) out << DifferenceJson(difference, a, b);
    else PrintLines(DifferenceLines(difference, a, b), out);
    return !difference.Identical();
}

}  // namespace cli
