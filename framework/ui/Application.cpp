#include "framework/ui/Application.h"

#include <cassert>

#include "framework/ui/Form.h"

namespace fw {

namespace {

Application* current = nullptr;

}  // namespace

// Characters, not bytes: the trail byte of a double-byte character may be
// an ASCII capital's code and stays as it is.
String TitleFromProgramPath(const String& path) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // taken. "bin/VOKTA.EXE" becomes "VOKTA.EXE", then "VOKTA", and the loop below makes it
    // "Vokta".
    String name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));
    std::size_t at = name.empty() ? 0 : CharacterLength(name, 0);
    while (at < name.size()) {
        const std::size_t length = CharacterLength(name, at);
        if (length == 1) name[at] = LowerAscii(name[at]);
        at += length;
    }
    return name;
}

Application::Application(Widgetset& widgetset, const String& programPath)
    : widgetset_(widgetset), title_(TitleFromProgramPath(programPath)) {
    assert(!current);
    current = this;
}

Application::~Application() { current = nullptr; }

Application& App() {
    assert(current);
    return *current;
}

Application::ModalRun::ModalRun(const Form* form) {
    ++App().modalRuns_;
    App().modal_.push_back(form);
}

Application::ModalRun::~ModalRun() { App().modal_.pop_back(); }

void Application::HelpContext(int context) { widgetset_.ShowHelp(HelpFile, context); }

void Application::ShowMessage(const String& text) {
    MessageBox(text, title_, MessageIcon::None, MessageButtons::Ok);
}

MessageAnswer Application::MessageBox(const String& text, const String& caption,
                                      MessageIcon icon, MessageButtons buttons) {
    ModalRun run(nullptr);
    return widgetset_.MessageBox(text, caption, icon, buttons);
}

void Application::ShowException(const Exception& failure) {
    MessageBox(failure.Message() + ".", title_, MessageIcon::Error, MessageButtons::Ok);
}

// Only fw Exception is caught; an exception of another type passes through to the caller.
bool Application::Dispatch(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const Exception& failure) {
        ShowException(failure);
        return false;
    }
}

void Application::Run(Form& mainForm, const std::function<void(Form&)>& started) {
    mainForm_ = &mainForm;
    Dispatch([&] { mainForm.Show(); });
    if (started && mainForm.Showing()) Dispatch([&] { started(mainForm); });
    widgetset_.Run(mainForm);
    mainForm_ = nullptr;
}

}  // namespace fw
