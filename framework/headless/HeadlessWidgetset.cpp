/*
 * Plays the user's part for code under test. Calls that would wait for a user take the next entry
 * from the front of a queue, so entries must be queued in the order the calls will come. A form,
 * question or file dialog that finds its queue empty throws UnscriptedModal instead of hanging.
 */
#include "framework/headless/HeadlessWidgetset.h"

#include "framework/headless/RecordingCanvas.h"
#include "framework/ui/Form.h"
#include "framework/ui/OpenDialog.h"
#include "framework/ui/Timer.h"

namespace fw {

void HeadlessWidgetset::TickTimers() {
    // Walks a copy, as a handler may start or stop timers and so change the set. One stopped by an
    // earlier handler is skipped; one newly started waits for the next tick.
    std::vector<Timer*> running(timers_.begin(), timers_.end());
    for (Timer* timer : running)
        if (timers_.contains(timer) && timer->OnTimer) timer->OnTimer(*timer);
}

void HeadlessWidgetset::RunModal(Form& form) {
    if (modalScripts_.empty()) throw UnscriptedModal("modal form " + form.Name + " shown unscripted");
    // Taken off the queue before it runs, so a nested modal form gets the next script.
    auto script = std::move(modalScripts_.front());
    modalScripts_.pop_front();
    script(form);
    if (form.Showing()) form.Close();
}

MessageAnswer HeadlessWidgetset::MessageBox(const String& text, const String& caption,
                                            MessageIcon icon, MessageButtons buttons) {
    Messages.push_back({text, caption, icon, buttons});
    if (!messageScripts_.empty()) {
        auto script = std::move(messageScripts_.front());
        messageScripts_.pop_front();
        script();
    }
    // Leaves answers_ untouched, keeping a queued answer for the next question. The script has
    // already run, so it may queue the answer itself.
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    if (answers_.empty()) throw UnscriptedModal("question shown unscripted: " + text);
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

bool HeadlessWidgetset::ExecuteOpenDialog(OpenDialog& dialog) {
    DialogFilters.push_back(dialog.Filter);
    if (dialogAnswers_.empty()) throw UnscriptedModal("file dialog shown unscripted");
    std::optional<String> answer = dialogAnswers_.front();
    dialogAnswers_.pop_front();
    // A cancelled dialog keeps its old FileName.
    if (!answer) return false;
    dialog.FileName = *answer;
    return true;
}

void HeadlessWidgetset::TimerChanged(Timer& timer, bool running) {
    if (running) timers_.insert(&timer);
    else timers_.erase(&timer);
}

std::unique_ptr<Canvas> HeadlessWidgetset::CreateCanvas(PaintBox&) {
    return std::make_unique<RecordingCanvas>();
}

}  // namespace fw
