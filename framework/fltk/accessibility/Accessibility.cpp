#include "framework/fltk/Xlib.h"  // first: see there

#include "framework/fltk/accessibility/Accessibility.h"

#include <FL/Fl.H>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <thread>

#include "framework/fltk/accessibility/DesktopAccessibility.h"
#include "framework/fltk/accessibility/FltkAccessibleTree.h"
#include "framework/system/SystemPath.h"

namespace fw::fltk {

namespace {

using accessibility::Bridge;
using accessibility::Wait;

// Beside the program in the build, in the library folder once installed.
std::filesystem::path PluginPath() {
    std::error_code error;
    std::filesystem::path folder = ModulePath().parent_path();
    std::filesystem::path beside = folder / VOKTA_ACCESSIBILITY_PLUGIN;
    if (std::filesystem::exists(beside, error)) return beside;
    return folder / VOKTA_PLUGIN_FROM_EXECUTABLE / VOKTA_ACCESSIBILITY_PLUGIN;
}

Bridge* bridge = nullptr;
std::map<int, int> watchedFds;  // fd -> FLTK's FL_READ / FL_WRITE

void Pump();

void FdReady(int, void*) { Pump(); }
void TimeoutDue(void*) { Pump(); }

void WatchFds(const std::vector<Wait>& waits) {
    std::map<int, int> wanted;
    for (const Wait& wait : waits) wanted[wait.Fd] |= (wait.Read ? FL_READ : 0) | (wait.Write ? FL_WRITE : 0);
    for (const auto& [fd, when] : watchedFds)
        if (auto found = wanted.find(fd); found == wanted.end() || found->second != when) Fl::remove_fd(fd);
    for (const auto& [fd, when] : wanted)
        if (auto found = watchedFds.find(fd); found == watchedFds.end() || found->second != when)
            Fl::add_fd(fd, when, FdReady);
    watchedFds.swap(wanted);
}

// Runs what is due in the bridge's loop, then waits in FLTK's for what the
// bridge waits for: its descriptors and its next timeout. Nothing runs
// while both loops are idle.
void Pump() {
    std::vector<Wait> waits;
    int timeoutMs = -1;
    bridge->Dispatch(waits, timeoutMs);
    WatchFds(waits);
    Fl::remove_timeout(TimeoutDue);
    if (timeoutMs >= 0) Fl::add_timeout(timeoutMs / 1000.0, TimeoutDue);
}

// Before FLTK waits: its events may have changed what the desktop is told.
void AfterEvents(void*) {
    bridge->Refresh();
    Pump();
}

void LoadPlugin() {
    std::string path = PluginPath().string();
    void* plugin = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!plugin) {
        std::fprintf(stderr, "vokta: accessibility: %s\n", dlerror());
        return;
    }
    // The plugin stays loaded: its libraries keep threads and types.
    auto start = reinterpret_cast<accessibility::StartFunction>(dlsym(plugin, accessibility::StartSymbol));
    static FltkAccessibleTree tree;
    if (!start || !(bridge = start(tree))) return;
    Fl::add_check(AfterEvents);
    Pump();
}

// The answer from the asking thread: one byte, 1 when accessibility is on.
void Answered(int fd, void*) {
    char on = 0;
    ssize_t got = read(fd, &on, 1);
    Fl::remove_fd(fd);
    close(fd);
    if (got == 1 && on && !bridge) LoadPlugin();
}

}  // namespace

// The session bus may take seconds to answer, or never answer at all (a bus
// that accepts the connection and hangs): it is asked on a thread of its
// own, and the plugin is loaded from the loop once the answer comes, so
// that no window waits for the bus. The thread reads the environment, which
// the program has stopped changing by then (its language is chosen first).
void StartAccessibility() {
    int answer[2];
    if (bridge || pipe2(answer, O_CLOEXEC) != 0) return;
    Fl::add_fd(answer[0], FL_READ, Answered);
    std::thread([fd = answer[1]] {
        char on = DesktopAccessibilityOn() ? 1 : 0;
        ssize_t written = write(fd, &on, 1);
        static_cast<void>(written);  // a program that has ended reads nothing
        close(fd);
    }).detach();
}

}  // namespace fw::fltk
