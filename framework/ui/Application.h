#pragma once
// The application object: title, help file, message boxes, the default
// error display, and the guard every user event runs under.
#include <functional>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/ui/Widgetset.h"

namespace fw {

class Form;

class Application {
public:
    // programPath is how the program was started (argv[0]).
    Application(Widgetset& widgetset, const String& programPath);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Derived from the program's path by TitleFromProgramPath.
    const String& Title() const { return title_; }
    Widgetset& GetWidgetset() { return widgetset_; }

    String HelpFile;
    // Asks the help viewer for topic context of HelpFile.
    void HelpContext(int context);

    // A plain box: the title as caption, no icon, an OK button.
    void ShowMessage(const String& text);
    MessageAnswer MessageBox(const String& text, const String& caption, MessageIcon icon,
                             MessageButtons buttons);
    // The default error display: title caption, error icon, message + ".".
    void ShowException(const Exception& failure);

    // Runs an event handler; a framework failure escaping it is shown and
    // the program goes on. Returns false when one escaped.
    bool Dispatch(const std::function<void()>& handler);

    // Held while a modal window runs: a form shown modally, or a box or a
    // dialog of the widgetset's (form nullptr).
    class ModalRun {
    public:
        explicit ModalRun(const Form* form);
        ~ModalRun();
        ModalRun(const ModalRun&) = delete;
        ModalRun& operator=(const ModalRun&) = delete;
    };
    // How many modal boxes, dialogs and forms have been shown so far. A
    // click whose focus change brought one up is lost, as the box took the
    // rest of the gesture.
    int ModalRuns() const { return modalRuns_; }
    // Whether a user action may reach a control of form: only the innermost
    // modal window's take any while one runs, as only it takes the mouse.
    bool TakesUserActions(const Form* form) const { return modal_.empty() || (form && modal_.back() == form); }

    Form* MainForm() const { return mainForm_; }
    // Shows mainForm, runs started on it as an event handler, then runs
    // events until the form closes.
    void Run(Form& mainForm, const std::function<void(Form&)>& started = {});

private:
    Widgetset& widgetset_;
    String title_;
    Form* mainForm_ = nullptr;
    int modalRuns_ = 0;
    std::vector<const Form*> modal_;  // the modal windows running, innermost last
};

// The running application; exactly one exists while the program runs.
Application& App();

// The program file's name without directory and from its first "." on,
// the first character as it is and every following one in lower case:
// "vokta" for vokta.exe, "Vokta" for VOKTA.EXE.
String TitleFromProgramPath(const String& path);

}  // namespace fw
