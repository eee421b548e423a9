// Runs loads and write-backs of the sample roster through the headless
// editor, for strace to count their system calls. A load runs first,
// uncounted, so that what a process does only once (opening the text
// converters) stays out of the counts. Each counted action is framed by
// marker lines written to standard error, "@@ NAME" and "@@ end":
//   first-write-back  the backup copy creates busyo.BAK
//   load              a load of the roster
//   write-back        the backup copy replaces busyo.BAK, the save busyo.bin
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <string>

#include "tools/bench/HeadlessEditor.h"

namespace {

void Mark(const std::string& line) {
    if (::write(STDERR_FILENO, line.data(), line.size()) < 0) std::perror("write");
}

// Runs action between the marker lines "@@ name" and "@@ end".
void Framed(const std::string& name, const std::function<void()>& action) {
    Mark("@@ " + name + "\n");
    action();
    Mark("@@ end\n");
}

}  // namespace

int main() {
    try {
        bench::HeadlessEditor editor;
        editor.Load();
        Framed("first-write-back", [&] { editor.WriteBack(); });
        Framed("load", [&] { editor.Load(); });
        Framed("write-back", [&] { editor.WriteBack(); });
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "file_calls: %s\n", failure.what());
        return 1;
    }
}
