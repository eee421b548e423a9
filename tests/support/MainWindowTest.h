#pragma once
// A fixture for the main window headless: a sample roster on disk and the
// window, with loading through the file dialog as a person does it.
#include <optional>
#include <string>

#include "editor/Unit1.h"
#include "framework/ui/UserInput.h"
#include "tests/support/HeadlessApp.h"
#include "tools/sample_roster.h"

namespace test_support {

class MainWindowTest : public HeadlessApp {
protected:
    // The roster has trailing bytes after its last record, to show they are kept.
    explicit MainWindowTest(int trailingBytes)
        : original(sample_roster::MakeSampleRoster(sample_roster::kRecordCount, trailingBytes)),
          form(nullptr) {
        WriteBytes(rosterPath, original);
    }

    // Clicks Button1 with the file dialog answering answer (nullopt: cancelled).
    void Load(const std::optional<std::string>& answer) {
        widgetset.AnswerNextOpenDialog(answer);
        fw::user::Click(*form.Button1);
    }

    std::string rosterPath = dir / "busyo.bin";
    Bytes original;
    TForm1 form;
};

}  // namespace test_support
