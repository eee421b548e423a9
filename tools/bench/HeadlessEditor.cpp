/*
 * Prepares a temporary directory with a sample roster, then works the editor's form by clicking
 * its buttons. Construction order matters: the directory and the roster come first, the
 * application and the form after them. Success is judged by the messages the widgetset has
 * collected: none after a load, exactly one with the expected text after a write-back.
 */
#include "tools/bench/HeadlessEditor.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "framework/ui/UserInput.h"
#include "tools/sample_roster.h"

namespace bench {

namespace {

std::string MakeDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vokta-bench-XXXXXX").string();
    // mkdtemp puts the real name into pattern in place of the X's.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
    // Set before the application and the form are constructed, so they already see the new
    // directory.
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        setenv(variable, pattern.c_str(), 1);
    return pattern;
}

std::string WriteSampleRoster(const std::string& directory) {
    const std::string path = directory + "/busyo.bin";
    const auto bytes = sample_roster::MakeSampleRoster();
    // The unnamed stream is closed at the end of this statement, so the file is complete on
    // return.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace

HeadlessEditor::HeadlessEditor()
    : directory_(MakeDirectory()),
      rosterPath_(WriteSampleRoster(directory_)),
      application_(widgetset_, "/usr/bin/vokta"),
      form_(nullptr) {}

HeadlessEditor::~HeadlessEditor() { std::filesystem::remove_all(directory_); }

void HeadlessEditor::Load() {
    widgetset_.AnswerNextOpenDialog(rosterPath_);
    fw::user::Click(*form_.Button1);
    if (!widgetset_.Messages.empty()) throw std::runtime_error("the sample roster did not load");
}

void HeadlessEditor::WriteBack() {
    fw::user::Click(*form_.Button3);
    const bool written = widgetset_.Messages.size() == 1 && widgetset_.Messages[0].Text == "データを書き換えました。";
    // Cleared even on failure, since a later Load takes any message left here as its own failure.
    widgetset_.Messages.clear();
    if (!written) throw std::runtime_error("the write-back failed");
}

}  // namespace bench
