#pragma once
// vokta-roster's command line: the arguments after the program's name,
// parsed with CLI11 and run. Exit status: 0 on success (diff: the rosters
// are identical), 1 when diff finds differences, 2 on any error, with its
// message on err; a failure to write out or err is an error too. in is
// what import reads for the CSV file "-".
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

int RunRosterTool(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace cli
