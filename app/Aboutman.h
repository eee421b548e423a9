#pragma once
// The About box: the program's credits scroll upwards over a picture, each
// line with a gray drop shadow, and start again once all have passed.
#include "framework/ui/Button.h"
#include "framework/ui/Form.h"
#include "framework/ui/Image.h"
#include "framework/ui/Label.h"
#include "framework/ui/Memo.h"
#include "framework/ui/PaintBox.h"
#include "framework/ui/Panel.h"
#include "framework/ui/Timer.h"

class TfrmAboutMan : public fw::Form {
public:
    explicit TfrmAboutMan(fw::Component* owner);

    // Vertical position of the first credit line on pbxView, in pixels.
    int ScrollOffset = 0;

    fw::Panel* Panel1;
    fw::Image* Image2;
    fw::Label* Label1;
    fw::Image* imgBack;
    fw::PaintBox* pbxView;
    fw::Memo* Memo1;
    fw::Button* Button1;
    fw::Timer* Timer1;

private:
    void FormCreate(fw::Component& sender);
    void FormClose(fw::Component& sender, fw::CloseAction& action);
    void Timer1Timer(fw::Component& sender);
    void Button1Click(fw::Component& sender);
};

// The box while it is shown; nullptr otherwise.
extern TfrmAboutMan* frmAboutMan;

// Creates the box owned by owner, shows it modally and destroys it once it
// has closed.
void ShowAboutBox(fw::Component& owner);
