// Every caption of the window tables fits its box in Japanese and in
// English at 96, 144 and 192 dpi: each text measured in the face Linux
// draws it in (the IPA faces fontconfig finds for "ＭＳ Ｐゴシック" and
// "ＭＳ ゴシック"), at the scaled size, against its scaled box.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "app/Aboutman.h"
#include "framework/system/Encoding.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Scale.h"
#include "tests/support/EnglishCatalogue.h"
#include "tests/support/MainWindowTest.h"

using namespace test_support;

namespace {

// Room a caption needs inside its box, in units: a button's bevel and focus
// frame each side; a group box's caption starts 8 in, and as much after;
// a label keeps this much from its right-hand neighbour.
constexpr int kButtonMargin = 4, kGroupBoxMargin = 8, kLabelGap = 4;

std::string FontFile(FcConfig* config, const char* family) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcChar8* file = nullptr;
    FcChar8* found = nullptr;
    std::string path;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
        std::string(reinterpret_cast<char*>(found)) == family)
        path = reinterpret_cast<char*>(file);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return path;
}

// Decodes one character of UTF-8 text at at.
char32_t NextCharacter(const std::string& text, std::size_t& at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length && at + i < text.size(); ++i) c = c << 6 | (text[at + i] & 0x3F);
    at += length;
    return c;
}

class Faces {
public:
    // A fontconfig of its own, given back whole with the faces.
    Faces() : config_(FcInitLoadConfigAndFonts()) {
        if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
        for (const char* family : {"IPAPGothic", "IPAGothic"}) {
            const std::string file = config_ ? FontFile(config_, family) : "";
            FT_Face face = nullptr;
            if (library_ && !file.empty() && FT_New_Face(library_, file.c_str(), 0, &face) == 0) faces_[family] = face;
        }
    }
    ~Faces() {
        for (auto& [family, face] : faces_) FT_Done_Face(face);
        if (library_) FT_Done_FreeType(library_);
        if (config_) FcConfigDestroy(config_);
    }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;

    bool Found() const { return faces_.size() == 2; }

    // The width in pixels of text (CP932) in font at scale: the hinted
    // advances, plus what synthetic emboldening adds to each.
    int Width(const fw::String& text, const fw::Font& font, const fw::Scale& scale) const {
        FT_Face face = faces_.at(font.Name == "ＭＳ ゴシック" ? "IPAGothic" : "IPAPGothic");
        const int size = scale.Pixels(font.Height);
        FT_Set_Pixel_Sizes(face, 0, size);
        const std::string utf8 = fw::Cp932ToUtf8(text);
        int width = 0;
        for (std::size_t at = 0; at < utf8.size();) {
            if (FT_Load_Char(face, NextCharacter(utf8, at), FT_LOAD_DEFAULT) != 0) continue;
            width += static_cast<int>((face->glyph->advance.x + 32) >> 6) + (font.Bold ? (size + 12) / 24 : 0);
        }
        return width;
    }

private:
    FcConfig* config_;
    FT_Library library_ = nullptr;
    std::map<std::string, FT_Face> faces_;
};

struct Misfit {
    std::string control;
    fw::String text;
    int width, room;
};

// The right-hand edge a label may reach: its nearest sibling to the right
// on the same row, else its parent's inside.
int LabelLimit(const fw::Control& label, int height, const fw::Form& form) {
    const fw::Rect box = label.Bounds();
    int limit = label.Parent() ? label.Parent()->Bounds().Width - kLabelGap : box.Left + box.Width;
    for (fw::Component* component : form.Components()) {
        auto* other = dynamic_cast<fw::Control*>(component);
        if (!other || other == &label || other->Parent() != label.Parent() || !other->Visible()) continue;
        const fw::Rect o = other->Bounds();
        // A label's box is only its position: its text makes its height.
        const int otherHeight = std::max(o.Height, other->GetFont().Height);
        const bool sameRow = o.Top < box.Top + height && box.Top < o.Top + otherHeight;
        if (sameRow && o.Left > box.Left) limit = std::min(limit, o.Left - kLabelGap);
    }
    return limit;
}

std::vector<Misfit> Misfits(const fw::Form& form, const Faces& faces, const fw::Scale& scale) {
    std::vector<Misfit> misfits;
    auto check = [&](const fw::Control& c, const fw::String& text, int room) {
        const int width = faces.Width(text, c.GetFont(), scale);
        if (width > room)
            misfits.push_back({c.Name + " at " + std::to_string(scale.Dpi()) + " dpi", text, width, room});
    };
    for (fw::Component* component : form.Components()) {
        const fw::Rect box = dynamic_cast<fw::Control*>(component) ? static_cast<fw::Control*>(component)->Bounds()
                                                                   : fw::Rect{};
        if (auto* button = dynamic_cast<fw::Button*>(component))
            check(*button, button->Text(), scale.Pixels(box.Width) - 2 * scale.Pixels(kButtonMargin));
        else if (auto* group = dynamic_cast<fw::GroupBox*>(component))
            check(*group, group->Text(), scale.Pixels(box.Width) - 2 * scale.Pixels(kGroupBoxMargin));
        else if (auto* label = dynamic_cast<fw::Label*>(component))
            check(*label, label->Text(),
                  scale.Pixels(LabelLimit(*label, label->GetFont().Height, form)) - scale.Pixels(box.Left));
    }
    return misfits;
}

class CaptionsFitTest : public MainWindowTest {
protected:
    CaptionsFitTest() : MainWindowTest(0) {}

    void ExpectFits(const fw::Form& form) {
        for (int dpi : {96, 144, 192})
            for (const Misfit& m : Misfits(form, faces, fw::Scale::OfDpi(dpi)))
                ADD_FAILURE() << m.control << ": \"" << fw::Cp932ToUtf8(m.text) << "\" is " << m.width
                              << " px, its box has " << m.room;
    }

    // The credits scroll over pbxView: each line fits its width.
    void ExpectCreditsFit(TfrmAboutMan& box) {
        for (int dpi : {96, 144, 192}) {
            const fw::Scale scale = fw::Scale::OfDpi(dpi);
            for (const fw::String& line : box.Memo1->Lines())
                EXPECT_LE(faces.Width(line, box.Memo1->GetFont(), scale), scale.Pixels(box.pbxView->Bounds().Width))
                    << "\"" << fw::Cp932ToUtf8(line) << "\" at " << dpi << " dpi";
        }
    }

    void ExpectAboutBoxFits() {
        widgetset.WhileNextModal([&](fw::Form& box) {
            ExpectFits(box);
            ExpectCreditsFit(dynamic_cast<TfrmAboutMan&>(box));
        });
        ShowAboutBox(form);
    }

    Faces faces;
};

TEST_F(CaptionsFitTest, TheJapaneseCaptionsFit) {
    if (!faces.Found()) GTEST_SKIP() << "the IPA faces are not installed";
    ExpectFits(form);
    ExpectAboutBoxFits();
}

TEST_F(CaptionsFitTest, TheEnglishCaptionsFit) {
    if (!faces.Found()) GTEST_SKIP() << "the IPA faces are not installed";
    EnglishInUse english;
    TForm1 englishForm(nullptr);
    ExpectFits(englishForm);
    widgetset.WhileNextModal([&](fw::Form& box) {
        ExpectFits(box);
        ExpectCreditsFit(dynamic_cast<TfrmAboutMan&>(box));
    });
    ShowAboutBox(englishForm);
}

}  // namespace
