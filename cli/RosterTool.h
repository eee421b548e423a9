#pragma once
// vokta-roster's command line: the arguments after the program's name,
// parsed with CLI11 and run. Exit status: 0 on success (diff: the rosters
// are identical), 1 when diff finds differences, 2 on any error, with its
// message on err.
#include <ostream>
#include <string>
#include <vector>

namespace cli {

int RunRosterTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace cli
