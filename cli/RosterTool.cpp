/*
 * Turns an argument list into one roster command and an exit status. DeclareCommands builds the
 * CLI11 subcommands, binds their options to one Arguments object and returns a map from each
 * subcommand to the function that runs it. ParseAndRun lets CheckNames vet the names, parses, then
 * looks up the chosen subcommand in that map, so the functions read the bound values only after
 * parsing. Failures travel as exceptions up to RunRosterTool, which prints them and passes the
 * status through CheckOutput, where a failed stream turns it into 2.
 */
#include "cli/RosterTool.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <map>

#include "cli/AttributeValues.h"
#include "cli/RosterCommands.h"
#include "cli/TerminalText.h"
#include "cli/ToolError.h"
#include "cli/UsageErrors.h"
#include "framework/system/Console.h"

namespace cli {

namespace {

constexpr int kSuccess = 0;
constexpr int kDifferent = 1;
constexpr int kFailure = 2;

const char* const kToolName = "vokta-roster";

// What the command line gave, filled in by CLI11.
struct Arguments {
    // One object serves all the commands: CLI11 parses the options of the chosen subcommand only,
    // so list and show can both bind file and format. The command functions hold references to it,
    // so it must outlive them.
    std::string file;
    std::string other;  // diff's B, the CSV file of export and import
    std::string record;
    std::vector<std::string> assignments;
    std::string format = "text";  // "table" or "text" for Format::Text
    std::string encoding = "utf-8";
    ExportOptions exportOptions;
    bool dryRun = false;
};

// Refuses nothing: OneOf has already turned away unknown names during parsing, so what falls
// through here is "table" or "text".
Format FormatNamed(const std::string& name) {
    if (name == "csv") return Format::Csv;
    if (name == "json") return Format::Json;
    return Format::Text;
}

// An exact comparison is enough because the transform in AddEncoding has already rewritten a value
// such as "CP932" to "cp932".
CsvEncoding EncodingNamed(const std::string& name) {
    return name == "cp932" ? CsvEncoding::Cp932 : CsvEncoding::Utf8;
}

void AddPath(CLI::App& command, std::string& path, const std::string& name,
             const std::string& description = "a roster file (busyo.bin)") {
    command.add_option(name, path, description)->required();
}

void AddFormat(CLI::App& command, std::string& format, const std::vector<std::string>& names) {
    // Must come before capture_default_str, which copies the current value into the help text. The
    // string is shared, so later declarations overwrite it: list stores "table", then show and
    // diff store "text". A list without --format therefore runs with "text", which FormatNamed
    // maps to the same Format.
    format = names.front();
    command.add_option("--format", format, Alternatives(names) + "; the JSON schema is in the README")
        ->check(OneOf(names))
        ->capture_default_str();
}

void AddEncoding(CLI::App& command, std::string& encoding) {
    command
        .add_option("--encoding", encoding,
                    "utf-8, or cp932 (Shift-JIS) as Excel on Japanese Windows opens and saves CSV files")
        ->transform(OneOf({"utf-8", "cp932"}, true))
        ->capture_default_str();
}

void AddDryRun(CLI::App& command, bool& dryRun) {
    command.add_flag("--dry-run", dryRun, "print what would change, record by record, and write nothing");
}

// Declares the commands; returns what each one runs. A command that
// writes a file leaves in written the line that says so.
std::map<const CLI::App*, std::function<int()>> DeclareCommands(CLI::App& tool, Arguments& a, std::istream& in,
                                                              std::ostream& out, std::ostream& err,
                                                              std::string& written) {
    std::map<const CLI::App*, std::function<int()>> commands;
    auto declare = [&](const char* name, const char* description, std::function<void()> run) {
        CLI::App* command = tool.add_subcommand(name, description);
        // run is copied into the stored function because the parameter is gone once declare
        // returns. A normal return becomes status 0, so a command declared this way can report
        // failure only by throwing.
        commands[command] = [run] {
            run();
            return kSuccess;
        };
        return command;
    };
    auto declareWriter = [&](const char* name, const char* description, std::function<std::string()> run) {
        // The assignment happens only if run returns, so after an exception written is still empty
        // and CheckOutput claims no write.
        return declare(name, description, [run, &written] { written = run(); });
    };

    CLI::App* list = declare("list", "Print every record: index, name and the seven attributes.",
                             [&] { RunList(a.file, FormatNamed(a.format), out); });
    AddPath(*list, a.file, "FILE");
    AddFormat(*list, a.format, {"table", "csv", "json"});

    CLI::App* show = declare("show", "Print one record.", [&] { RunShow(a.file, a.record, FormatNamed(a.format), out); });
    AddPath(*show, a.file, "FILE");
    show->add_option("RECORD", a.record, "an index, or an exact name as list shows it (a control character as \\x1b, a backslash as \\\\)")
        ->required();
    AddFormat(*show, a.format, {"text", "json"});

    CLI::App* set = declareWriter("set", "Set attributes of one record or many, after a backup copy of the file.",
                                  [&] { return RunSet(a.file, a.record, a.assignments, a.dryRun, out, err); });
    AddPath(*set, a.file, "FILE");
    set->add_option("RECORD", a.record, "an index, a range such as 100-199, all, or an exact name as list shows it")
        ->required();
    // Has to be declared after FILE and RECORD: CLI11 fills positionals in the order of
    // declaration, and a vector takes all that are left. Of five words after set, the last three
    // become assignments.
    set->add_option("ASSIGNMENT", a.assignments, "ATTR=VALUE; ATTR is one of " + AttributeNames())->required();
    AddDryRun(*set, a.dryRun);

    CLI::App* exportCsv = declareWriter("export",
                                        "Write every record to a CSV file with a header row. It never replaces the "
                                        "roster it reads, nor any other existing file without --force.",
                                        [&] {
                                            // Converted when the command runs, since a.encoding
                                            // still holds its default while the commands are being
                                            // declared.
                                            a.exportOptions.Encoding = EncodingNamed(a.encoding);
                                            return RunExport(a.file, a.other, a.exportOptions, out, err);
                                        });
    AddPath(*exportCsv, a.file, "FILE");
    AddPath(*exportCsv, a.other, "CSV", "the CSV file to write; - writes to standard output");
    AddEncoding(*exportCsv, a.encoding);
    exportCsv->add_flag("--bom", a.exportOptions.ByteOrderMark,
                        "begin the UTF-8 file with a byte order mark, so that Excel reads it as UTF-8");
    exportCsv->add_flag("--force", a.exportOptions.Force, "replace the CSV file if it exists");

    CLI::App* importCsv = declareWriter(
        "import",
        "Set the attributes from a CSV file such as export writes, after a backup copy; "
        "every row is checked first, and any refused row stops the whole import.",
        [&] { return RunImport(a.file, a.other, EncodingNamed(a.encoding), a.dryRun, in, out, err); });
    AddPath(*importCsv, a.file, "FILE");
    AddPath(*importCsv, a.other, "CSV", "the CSV file to read; - reads standard input");
    AddEncoding(*importCsv, a.encoding);
    AddDryRun(*importCsv, a.dryRun);

    CLI::App* diff = tool.add_subcommand(
        "diff", "Print the records and attributes that differ between two rosters, and whether any other byte does. "
                "Exit status 0: identical, 1: different, 2: error.");
    // Registered without declare, which would turn a normal return into status 0; here a true
    // result from RunDiff must become 1.
    commands[diff] = [&] { return RunDiff(a.file, a.other, FormatNamed(a.format), out) ? kDifferent : kSuccess; };
    AddPath(*diff, a.file, "A");
    AddPath(*diff, a.other, "B");
    AddFormat(*diff, a.format, {"text", "json"});

    CLI::App* restore = declareWriter("restore", "Copy the file's backup (busyo.bin: busyo.BAK) back over it.",
                                      [&] { return RunRestore(a.file, a.dryRun, out, err); });
    AddPath(*restore, a.file, "FILE");
    AddDryRun(*restore, a.dryRun);
    return commands;
}

int ParseAndRun(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err,
                std::string& written) {
    CLI::App tool("Scripted and batch edits of the warlord roster busyo.bin.", kToolName);
    // Exactly one subcommand, which is what makes front() valid where the command is looked up
    // below.
    tool.require_subcommand(1);
    tool.set_version_flag("--version", std::string(kToolName) + " " + VOKTA_VERSION);
    tool.footer("FILE, A and B are rosters; RECORD names records as list shows them. "
                "Exit status: 0 on success, 1 when diff finds differences, 2 on any error.");
    Arguments a;
    const auto commands = DeclareCommands(tool, a, in, out, err, written);
    // Stands before parse and outside the try block, so its ToolError goes straight to
    // RunRosterTool. The command it finds lets UsageMessage name that command when parse fails.
    const CLI::App* command = CheckNames(tool, arguments);
    try {
        std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());  // as CLI11 takes them
        tool.parse(reversed);
    } catch (const CLI::ParseError& failure) {
        // CLI11 throws for --help and --version too, with the exit code Success. Those are not
        // errors: tool.exit prints their text to out and returns 0.
        if (failure.get_exit_code() != static_cast<int>(CLI::ExitCodes::Success))
            throw ToolError(UsageMessage(failure, tool, command));
        return tool.exit(failure, out, err);  // --help, --version
    }
    // The lookup cannot miss, because each subcommand gets its entry in the map when it is
    // declared.
    return commands.at(tool.get_subcommands().front())();
}

// A status of 2 when out or err could not take everything written. A file
// the command wrote is named all the same, so that a script does not take
// the failure for a write that did not happen.
int CheckOutput(int status, std::ostream& out, std::ostream& err, const std::string& written) {
    // The flush forces out buffered text, and the stream's state also remembers writes that failed
    // earlier. If import succeeds but out is closed, status goes from 0 to 2 and err gets both
    // lines, the second one quoting written.
    if (!out.flush()) {
        const std::string reason = fw::WriteFailureReason(out);
        err << kToolName << ": cannot write to standard output" << (reason.empty() ? "" : ": " + reason) << '\n';
        if (!written.empty()) err << kToolName << ": the command was carried out all the same: " << written << '\n';
        status = kFailure;
    }
    // Tested last, because the lines above may themselves have just written to err.
    return err.flush() ? status : kFailure;
}

}  // namespace

int RunRosterTool(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
    // Keeps this value when ParseAndRun throws, so a caught exception ends in status 2.
    int status = kFailure;
    std::string written;
    try {
        status = ParseAndRun(arguments, in, out, err, written);
    } catch (const std::exception& failure) {  // a ToolError, or the system failing (no CP932 converter)
        err << kToolName << ": " << failure.what() << '\n';
    }
    return CheckOutput(status, out, err, written);
}

}  // namespace cli
