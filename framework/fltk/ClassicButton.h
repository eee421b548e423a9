#pragma once
// A push button of the classic look: raised 3-D frame, its text drawn
// literally in the widget's label font, a dotted focus rectangle, embossed
// gray text when disabled.
#include <FL/Fl_Button.H>

#include <string>

namespace fw::fltk {

class ClassicButton : public Fl_Button {
public:
    ClassicButton(int x, int y, int w, int h);

    void SetText(const std::string& utf8) { text_ = utf8; redraw(); }
    const std::string& Text() const { return text_; }
    // A default button has an extra black frame.
    void SetDefault(bool isDefault) { default_ = isDefault; redraw(); }

protected:
    void draw() override;

private:
    std::string text_;
    bool default_ = false;
};

}  // namespace fw::fltk
