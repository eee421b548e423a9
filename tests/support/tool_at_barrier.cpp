// vokta-roster started ahead and run at a barrier, for tests of writers
// that meet: notes that it waits by creating READY, waits until BARRIER
// exists (a minute at most), then runs the tool's ARGUMENTs as
// vokta-roster does. Tests start several and release them together,
// however long each took to start.
//   vokta_tool_at_barrier READY BARRIER ARGUMENT...
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/RosterTool.h"
#include "framework/system/Console.h"
#include "framework/system/ProgramArguments.h"
#include "framework/system/Replace.h"

namespace {

constexpr int kWaitedAtMost = 60000;  // milliseconds

std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(reinterpret_cast<const char8_t*>(utf8.c_str()));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments = fw::CommandLineArguments(argc, argv);
    if (arguments.size() < 2) return 125;
    std::ofstream{PathOf(arguments[0])};
    const std::filesystem::path barrier = PathOf(arguments[1]);
    const int64_t deadline = fw::MonotonicMilliseconds() + kWaitedAtMost;
    while (!std::filesystem::exists(barrier)) {
        if (fw::MonotonicMilliseconds() >= deadline) return 124;
        fw::SleepMilliseconds(1);
    }
    arguments.erase(arguments.begin(), arguments.begin() + 2);
    return cli::RunRosterTool(arguments, fw::StandardInput(), fw::StandardOutput(), fw::StandardError());
}
