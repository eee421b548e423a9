#pragma once
// Book-keeping of modal loops (message boxes, dialogs, modal forms).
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

}  // namespace modal
}  // namespace fw::fltk
