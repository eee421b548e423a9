#pragma once
// The commands of vokta-roster. Each reads its rosters through the file
// image component and throws ToolError for anything it refuses; paths and
// texts are the terminal's.
#include <ostream>
#include <string>
#include <vector>

#include "cli/RecordListing.h"

namespace cli {

void RunList(const std::string& file, ListFormat format, std::ostream& out);
void RunShow(const std::string& file, const std::string& record, std::ostream& out);

// The commands that write print what changes, record by record; with
// dryRun they write nothing. Warnings (a backup copy not made) go to err.
void RunSet(const std::string& file, const std::string& records, const std::vector<std::string>& assignments,
            bool dryRun, std::ostream& out, std::ostream& err);
void RunExport(const std::string& file, const std::string& csv, std::ostream& out);
void RunImport(const std::string& file, const std::string& csv, bool dryRun, std::ostream& out, std::ostream& err);
void RunRestore(const std::string& file, bool dryRun, std::ostream& out, std::ostream& err);

// Prints what differs from a to b; true when anything does.
bool RunDiff(const std::string& a, const std::string& b, std::ostream& out);

}  // namespace cli
