#include "app/Aboutman.h"

#include <cstdlib>
#include <memory>

#include "framework/description/WindowDescription.h"
#include "resources/Resources.h"
#include "app/Placement.h"

using fw::Component;

TfrmAboutMan* frmAboutMan = nullptr;

namespace {

// The credits as one text, their blank lines left out: what the paint box
// that scrolls them is called by a screen reader.
fw::String CreditsText(const fw::Memo& credits) {
    fw::String text;
    for (const fw::String& line : credits.Lines())
        if (fw::String trimmed = fw::Trim(line); !trimmed.empty()) text += (text.empty() ? "" : "\n") + trimmed;
    return text;
}

}  // namespace

TfrmAboutMan::TfrmAboutMan(Component* owner) : Form(owner) {
    fw::BuildFromDescription(*this, resources::AboutmanDescription,
                    {{{"FormCreate", Bind(&TfrmAboutMan::FormCreate)},
                      {"Timer1Timer", Bind(&TfrmAboutMan::Timer1Timer)},
                      {"Button1Click", Bind(&TfrmAboutMan::Button1Click)}},
                     {{"FormClose", Bind(&TfrmAboutMan::FormClose)}},
                     {}});
    Panel1 = &Find<fw::Panel>("Panel1");
    Image2 = &Find<fw::Image>("Image2");
    Label1 = &Find<fw::Label>("Label1");
    imgBack = &Find<fw::Image>("imgBack");
    pbxView = &Find<fw::PaintBox>("pbxView");
    Memo1 = &Find<fw::Memo>("Memo1");
    Button1 = &Find<fw::Button>("Button1");
    Timer1 = &Find<fw::Timer>("Timer1");
    Image2->SetPicture(resources::AboutEmblem());
    imgBack->SetPicture(resources::AboutBackground());
    pbxView->SetText(CreditsText(*Memo1));
    Created();
}

void TfrmAboutMan::FormCreate(Component&) {
    placement::RestorePlacement(*this, placement::AboutBoxKey);
    ScrollOffset = 0;
    fw::Canvas& canvas = pbxView->GetCanvas();
    canvas.TextFont.Name = Memo1->GetFont().Name;
    canvas.TextFont.Height = Memo1->GetFont().Height;
    canvas.TextFont.Italic = true;
    canvas.ClearBrush = true;
    Timer1->SetInterval(100);
    Timer1->SetEnabled(true);
}

void TfrmAboutMan::FormClose(Component&, fw::CloseAction&) {
    placement::StorePlacement(*this, placement::AboutBoxKey);
}

// One frame: the background, then every credit line, shadow first; then the
// text moves up a pixel, starting again once the last line has left the top.
void TfrmAboutMan::Timer1Timer(Component&) {
    fw::Canvas& canvas = pbxView->GetCanvas();
    const fw::Rect surface{0, 0, pbxView->Width(), pbxView->Height()};
    canvas.Background = fw::BackgroundMode::Opaque;
    canvas.CopyRect(surface, *imgBack->GetPicture(), surface);
    canvas.Background = fw::BackgroundMode::Transparent;

    const int pitch = std::abs(canvas.TextFont.Height) + 4;
    const int lineCount = static_cast<int>(Memo1->Lines().size());
    for (int i = 0; i < lineCount; ++i) {
        const int y = pitch * i + ScrollOffset;
        canvas.TextFont.FontColor = fw::Gray;
        canvas.TextOut(23, y + 3, Memo1->Lines()[i]);
        canvas.TextFont.FontColor = fw::Black;
        canvas.TextOut(20, y, Memo1->Lines()[i]);
    }

    --ScrollOffset;
    if (ScrollOffset < -(lineCount * pitch)) ScrollOffset = 0;
}

void TfrmAboutMan::Button1Click(Component&) { Close(); }

void ShowAboutBox(Component& owner) {
    auto box = std::make_unique<TfrmAboutMan>(&owner);
    frmAboutMan = box.get();
    // However the modal loop ends, the global never outlives the box.
    struct ForgetBox {
        ~ForgetBox() { frmAboutMan = nullptr; }
    } forget;
    box->ShowModal();
}
