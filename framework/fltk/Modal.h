#pragma once
// Book-keeping of modal loops (message boxes, dialogs, modal forms).
namespace fw::fltk {

class FormPeer;

namespace modal {

// How many modal loops have started so far; a press whose focus door ran a
// modal loop is dropped (see ControlPeerBase::PressFocus).
int Runs();

// Held while a modal loop runs: counts it, and afterwards gives the native
// focus back to the form that had it.
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    FormPeer* previous_;
};

}  // namespace modal
}  // namespace fw::fltk
