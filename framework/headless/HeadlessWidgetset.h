#pragma once
// The widgetset for tests: no display. Modal answers are scripted before
// the action; timers are ticked by hand; canvases record what is drawn.
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "framework/ui/Widgetset.h"

namespace fw {

struct ShownMessage {
    String Text;
    String Caption;
    MessageIcon Icon = MessageIcon::None;
    MessageButtons Buttons = MessageButtons::Ok;
};

struct HelpRequest {
    String HelpFile;
    int Context = 0;
};

// A modal dialog or box that came up with no answer scripted for it.
class UnscriptedModal : public std::logic_error {
    using std::logic_error::logic_error;
};

class HeadlessWidgetset : public Widgetset {
public:
    // Answers the next Yes/No box; plain OK boxes need no answer.
    void AnswerNextMessage(MessageAnswer answer) { answers_.push_back(answer); }
    // The next file dialog confirms fileName, or is cancelled with nullopt.
    void AnswerNextOpenDialog(std::optional<String> fileName) { dialogAnswers_.push_back(fileName); }
    // What the user does while the next message box is shown, before it is
    // answered.
    void WhileNextMessage(std::function<void()> script) { messageScripts_.push_back(std::move(script)); }
    // What the user does while the next modal form is shown; the form is
    // closed afterwards if the script did not close it.
    void WhileNextModal(std::function<void(Form&)> script) { modalScripts_.push_back(std::move(script)); }

    // Every box shown so far, oldest first.
    std::vector<ShownMessage> Messages;
    std::vector<HelpRequest> HelpRequests;
    // Filters of the file dialogs shown so far.
    std::vector<String> DialogFilters;

    // Raises OnTimer of every running timer once.
    void TickTimers();
    bool TimerRunning(const Timer& timer) const { return timers_.contains(const_cast<Timer*>(&timer)); }

    // How often the running copy was asked to come to the front.
    int RunningCopyActivations = 0;

    Size Screen{1280, 1024};
    Size Frame{0, 0};
    Scale Scaling;

    void ShowForm(Form&) override {}
    void HideForm(Form&) override {}
    void FormDestroyed(Form&) override {}
    void RunModal(Form& form) override;
    void Run(Form&) override {}
    MessageAnswer MessageBox(const String& text, const String& caption, MessageIcon icon,
                             MessageButtons buttons) override;
    bool ExecuteOpenDialog(OpenDialog& dialog) override;
    void ShowHelp(const String& helpFile, int context) override { HelpRequests.push_back({helpFile, context}); }
    void TimerChanged(Timer& timer, bool running) override;
    std::unique_ptr<Canvas> CreateCanvas(PaintBox& paintBox) override;
    void ActivateRunningCopy() override { ++RunningCopyActivations; }
    Size ScreenSize() override { return Screen; }
    Size FrameSize(Form&) override { return Frame; }
    Scale FormScale(const Form&) override { return Scaling; }

private:
    std::deque<MessageAnswer> answers_;
    std::deque<std::optional<String>> dialogAnswers_;
    std::deque<std::function<void(Form&)>> modalScripts_;
    std::deque<std::function<void()>> messageScripts_;
    std::set<Timer*> timers_;
};

}  // namespace fw
