#include "cli/RosterTool.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <map>

#include "cli/AttributeValues.h"
#include "cli/RosterCommands.h"
#include "cli/ToolError.h"

namespace cli {

namespace {

constexpr int kSuccess = 0;
constexpr int kDifferent = 1;
constexpr int kFailure = 2;

// What the command line gave, filled in by CLI11.
struct Arguments {
    std::string file;
    std::string other;  // diff's B, the CSV file of export and import
    std::string record;
    std::vector<std::string> assignments;
    std::string format = "table";
    bool dryRun = false;
};

ListFormat FormatNamed(const std::string& name) {
    if (name == "csv") return ListFormat::Csv;
    if (name == "json") return ListFormat::Json;
    return ListFormat::Table;
}

void AddPath(CLI::App& command, std::string& path, const std::string& name,
             const std::string& description = "a roster file (busyo.bin)") {
    command.add_option(name, path, description)->required();
}

void AddDryRun(CLI::App& command, bool& dryRun) {
    command.add_flag("--dry-run", dryRun, "print what would change, record by record, and write nothing");
}

// Declares the commands; returns what each one runs.
std::map<const CLI::App*, std::function<int()>> DeclareCommands(CLI::App& tool, Arguments& a, std::ostream& out,
                                                              std::ostream& err) {
    std::map<const CLI::App*, std::function<int()>> commands;
    auto declare = [&](const char* name, const char* description, std::function<void()> run) {
        CLI::App* command = tool.add_subcommand(name, description);
        commands[command] = [run] {
            run();
            return kSuccess;
        };
        return command;
    };

    CLI::App* list = declare("list", "Print every record: index, name and the seven attributes.",
                             [&] { RunList(a.file, FormatNamed(a.format), out); });
    AddPath(*list, a.file, "FILE");
    list->add_option("--format", a.format, "table, csv or json")
        ->check(CLI::IsMember({"table", "csv", "json"}))
        ->capture_default_str();

    CLI::App* show = declare("show", "Print one record.", [&] { RunShow(a.file, a.record, out); });
    AddPath(*show, a.file, "FILE");
    show->add_option("RECORD", a.record, "an index or an exact name")->required();

    CLI::App* set = declare("set", "Set attributes of one record or many, after a backup copy of the file.",
                            [&] { RunSet(a.file, a.record, a.assignments, a.dryRun, out, err); });
    AddPath(*set, a.file, "FILE");
    set->add_option("RECORD", a.record, "an index, a range such as 100-199, all, or an exact name")->required();
    set->add_option("ASSIGNMENT", a.assignments, "ATTR=VALUE; ATTR is one of " + AttributeNames())->required();
    AddDryRun(*set, a.dryRun);

    CLI::App* exportCsv = declare("export", "Write every record to a UTF-8 CSV file with a header row.",
                                  [&] { RunExport(a.file, a.other, out); });
    AddPath(*exportCsv, a.file, "FILE");
    AddPath(*exportCsv, a.other, "CSV", "the CSV file to write");

    CLI::App* importCsv = declare("import",
                                  "Set the attributes from a CSV file such as export writes, after a backup copy; "
                                  "every row is checked first, and any refused row stops the whole import.",
                                  [&] { RunImport(a.file, a.other, a.dryRun, out, err); });
    AddPath(*importCsv, a.file, "FILE");
    AddPath(*importCsv, a.other, "CSV", "the CSV file to read");
    AddDryRun(*importCsv, a.dryRun);

    CLI::App* diff = tool.add_subcommand(
        "diff", "Print the records and attributes that differ between two rosters, and whether any other byte does. "
                "Exit status 0: identical, 1: different, 2: error.");
    commands[diff] = [&] { return RunDiff(a.file, a.other, out) ? kDifferent : kSuccess; };
    AddPath(*diff, a.file, "A");
    AddPath(*diff, a.other, "B");

    CLI::App* restore = declare("restore", "Copy the file's backup (busyo.bin: busyo.BAK) back over it.",
                                [&] { RunRestore(a.file, a.dryRun, out, err); });
    AddPath(*restore, a.file, "FILE");
    AddDryRun(*restore, a.dryRun);
    return commands;
}

}  // namespace

int RunRosterTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    CLI::App tool("Scripted and batch edits of the warlord roster busyo.bin.", "vokta-roster");
    tool.require_subcommand(1);
    tool.footer("Exit status: 0 on success, 1 when diff finds differences, 2 on any error.");
    Arguments a;
    const auto commands = DeclareCommands(tool, a, out, err);
    try {
        std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());  // as CLI11 takes them
        tool.parse(reversed);
    } catch (const CLI::ParseError& failure) {
        return tool.exit(failure, out, err) == kSuccess ? kSuccess : kFailure;
    }
    try {
        return commands.at(tool.get_subcommands().front())();
    } catch (const std::exception& failure) {
        err << "vokta-roster: " << failure.what() << '\n';
        return kFailure;
    }
}

}  // namespace cli
