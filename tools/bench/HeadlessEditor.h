#pragma once
// The editor's main window over the headless widgetset, with a sample
// roster in a fresh temporary directory that HOME and the XDG directories
// point into. Both benchmark programs drive the editor through it, by the
// same doors a person uses.
#include <memory>
#include <string>

#include "editor/Unit1.h"
#include "framework/headless/HeadlessWidgetset.h"
#include "framework/ui/Application.h"

namespace bench {

class HeadlessEditor {
public:
    HeadlessEditor();
    ~HeadlessEditor();
    HeadlessEditor(const HeadlessEditor&) = delete;
    HeadlessEditor& operator=(const HeadlessEditor&) = delete;

    // The directory everything is written in.
    const std::string& Directory() const { return directory_; }
    // The sample roster, 842 records (26,944 bytes).
    const std::string& RosterPath() const { return rosterPath_; }

    // ファイル読み込み, choosing the sample roster in the dialog; throws
    // std::runtime_error if it fails.
    void Load();
    // ファイル書き込み: the backup copy, then the save; throws
    // std::runtime_error if it fails.
    void WriteBack();

    fw::HeadlessWidgetset& Widgetset() { return widgetset_; }
    TForm1& Form() { return form_; }

private:
    std::string directory_;
    std::string rosterPath_;
    fw::HeadlessWidgetset widgetset_;
    fw::Application application_;
    TForm1 form_;
};

}  // namespace bench
