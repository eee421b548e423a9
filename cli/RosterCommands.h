#pragma once
// The commands of vokta-roster. Each reads its rosters through the file
// image component and throws ToolError for anything it refuses; paths and
// texts are the terminal's.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CsvEncoding.h"
#include "cli/RecordListing.h"

namespace cli {

// The CSV file name that stands for standard input or output.
inline constexpr const char* kStandardStream = "-";

struct ExportOptions {
    CsvEncoding Encoding = CsvEncoding::Utf8;
    bool ByteOrderMark = false;  // UTF-8 only
    bool Force = false;          // replace an existing file (never the roster itself)
};

void RunList(const std::string& file, Format format, std::ostream& out);
void RunShow(const std::string& file, const std::string& record, Format format, std::ostream& out);

// The commands that write print what changes, record by record; with
// dryRun they write nothing. Warnings (a backup copy not made, a file not
// yet safely on disk) go to err. Each returns the line it printed last to
// say what it wrote, "" when it wrote no file.
std::string RunSet(const std::string& file, const std::string& records, const std::vector<std::string>& assignments,
                   bool dryRun, std::ostream& out, std::ostream& err);
// csv "-" writes the CSV text to out.
std::string RunExport(const std::string& file, const std::string& csv, const ExportOptions& options,
                      std::ostream& out, std::ostream& err);
// csv "-" reads the CSV text from in.
std::string RunImport(const std::string& file, const std::string& csv, CsvEncoding encoding, bool dryRun,
                      std::istream& in, std::ostream& out, std::ostream& err);
std::string RunRestore(const std::string& file, bool dryRun, std::ostream& out, std::ostream& err);

// Prints what differs from a to b; true when anything does.
bool RunDiff(const std::string& a, const std::string& b, Format format, std::ostream& out);

}  // namespace cli
