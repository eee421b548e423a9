#pragma once
// Helpers shared by the fuzz targets: the input as text, an invariant that
// aborts with the input's report when broken, a private temporary directory
// and a headless application for the targets that need files or windows.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/headless/HeadlessWidgetset.h"
#include "framework/ui/Application.h"

namespace fuzz_support {

inline fw::String AsText(const uint8_t* data, size_t size) {
    return fw::String(reinterpret_cast<const char*>(data), size);
}

// libFuzzer and the corpus replay both report the abort with the input.
inline void Require(bool holds, const char* invariant) {
    if (holds) return;
    std::fprintf(stderr, "fuzz invariant broken: %s\n", invariant);
    std::abort();
}

// A private temporary directory for the whole process, removed at exit,
// with HOME and the XDG directories pointed into it.
class PrivateDirectory {
public:
    PrivateDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vokta-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        path = pattern;
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
            setenv(variable, path.c_str(), 1);
    }
    ~PrivateDirectory() { std::filesystem::remove_all(path); }
    PrivateDirectory(const PrivateDirectory&) = delete;
    PrivateDirectory& operator=(const PrivateDirectory&) = delete;

    std::filesystem::path path;
};

// An application named "vokta" over the headless widgetset, made afresh for
// each input so that no input leaves anything behind for the next.
struct HeadlessApplication {
    HeadlessApplication() : application(widgetset, "/usr/bin/vokta") {}

    fw::HeadlessWidgetset widgetset;
    fw::Application application;
};

}  // namespace fuzz_support
