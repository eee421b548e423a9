// Window descriptions: what they build, and faults named by their line.
#include <gtest/gtest.h>

#include "editor/Unit1.h"
#include "framework/description/WindowDescription.h"
#include "framework/ui/Label.h"
#include "framework/ui/Memo.h"
#include "tests/support/HeadlessApp.h"

using namespace test_support;

namespace {

// Adds nothing to HeadlessApp but a suite name of its own, so forms and controls are built here on
// the headless widget set.
class DescriptionTest : public HeadlessApp {};

TEST_F(DescriptionTest, TheMainWindowIsBuiltAsDesigned) {
    TForm1 form(nullptr);
    EXPECT_EQ(form.Text(), "ヴォクタル");
    EXPECT_EQ(form.Bounds(), (fw::Rect{716, 133, 553, 395}));
    EXPECT_EQ(form.Position(), fw::FormPosition::ScreenCenter);
    EXPECT_EQ(form.GetFont(), (fw::Font{"ＭＳ Ｐゴシック", 12, false, false, fw::Black}));

    // Differs from the form's own font in size, 15 against 12, and in being bold, so a label that
    // took the form's font instead of its group box's would fail below.
    fw::Font groupFont{"ＭＳ Ｐゴシック", 15, true, false, fw::Black};
    auto& group = form.Find<fw::Control>("GroupBox2");
    EXPECT_EQ(group.Text(), "武将情報");
    EXPECT_EQ(group.GetFont(), groupFont);
    auto& label = form.Find<fw::Label>("Label3");
    EXPECT_EQ(label.Parent(), &group);
    EXPECT_EQ(label.Text(), "忠誠度");
    EXPECT_EQ(label.GetFont(), groupFont);  // taken from its group box
    EXPECT_EQ(form.Edit8->Bounds(), (fw::Rect{160, 208, 81, 23}));
    EXPECT_EQ(form.Edit8->Text(), "0");
    EXPECT_EQ(form.Button6->Text(), "Ａｂｏｕｔ");
    EXPECT_EQ(form.StatusBar1->Panels().at(0).Width, 500);

    // Starting from nullptr gives the first control. The order runs in a ring, so the walk ends
    // when the first name comes round again; the limit of 20 ends it if that name never returns.
    std::vector<fw::String> order;
    for (const fw::Control* c = form.NextInTabOrder(nullptr, true); c && order.size() < 20;
         c = form.NextInTabOrder(c, true)) {
        if (!order.empty() && c->Name == order.front()) break;
        order.push_back(c->Name);
    }
    EXPECT_EQ(order, (std::vector<fw::String>{"Button1", "Button4", "Button5", "Button6"}));
}

TEST_F(DescriptionTest, MemoLinesAndNonVisualComponents) {
    fw::Form form(nullptr);
    fw::BuildFromDescription(form, 
        "form F box=0,0,100,100\n"
        "  # a comment\n"
        "  memo M box=1,2,3,4 lines=3 line.1=\"  two words\" visible=false\n"
        "  timer T interval=100\n",
        {});
    auto& memo = form.Find<fw::Memo>("M");
    EXPECT_EQ(memo.Lines(), (std::vector<fw::String>{"", "  two words", ""}));
    EXPECT_FALSE(memo.Visible());
}

TEST_F(DescriptionTest, FaultsNameTheirLine) {
    struct Case {
        const char* description;
        const char* message;
    };
    const Case cases[] = {
        {"label L pos=1,1", "line 1: a description starts with its form"},
        {"form F\n  widget W", "line 2: unknown kind widget"},
        {"form F\n\n  edit E box=1,2,3", "line 3: missing value"},
        {"form F\n  edit E box=1,2,3,x", "line 2: not a number: x"},
        {"form F\n  edit E text=\"open", "line 2: unterminated quote"},
        {"form F\n   edit E", "line 2: indentation is not a multiple of two"},
        {"form F\n    edit E", "line 2: indentation does not match a parent"},
        {"form F\n  edit E colour=red", "line 2: E has no property colour"},
        {"form F\n  edit E OnExit=Missing", "line 2: no handler named Missing"},
        {"form F\n  label L OnClick=H", "line 2: L has no event OnClick"},
        {"form F\n  edit E\n  edit E", "line 3: a second control named E"},
        {"form F\n  edit", "line 2: a line needs a kind and a name"},
        {"form F\n  memo M lines=-1", "line 2: line count outside 0 to 10000: -1"},
        {"form F\n  memo M lines=2000000000", "line 2: line count outside 0 to 10000: 2000000000"},
    };
    // H exists, so OnClick=H on a label fails for the missing event and not for an unknown
    // handler.
    fw::EventHandlers handlers{{{"H", [](fw::Component&) {}}}, {}, {}};
    for (const Case& c : cases) {
        // A fresh form for each case, because a description can fail after some of its controls
        // are built, and a leftover E would then count as a duplicate.
        fw::Form form(nullptr);
        try {
            fw::BuildFromDescription(form, c.description, handlers);
            ADD_FAILURE() << "accepted: " << c.description;
        } catch (const fw::DescriptionError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
