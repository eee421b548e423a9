#pragma once
// Book-keeping of modal loops (message boxes, dialogs, modal forms).
class Fl_Window;

namespace fw::fltk {

class FormPeer;

namespace modal {

// Held while a modal loop runs: afterwards gives the native focus back to
// the form that had it.
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    FormPeer* previous_;
};

// Places a window about to be shown centred on the form that has the
// keyboard, else on the screen, and wholly on the screen.
void CentreOnOwner(Fl_Window& window);

}  // namespace modal
}  // namespace fw::fltk
