// A window manager's frame: the arithmetic between outer and client boxes,
// and what a form keeps when the frame around its window becomes known.
#include <gtest/gtest.h>

#include "framework/description/WindowDescription.h"
#include "framework/ui/Form.h"
#include "framework/ui/Scale.h"
#include "framework/ui/UserInput.h"
#include "framework/ui/WindowFrame.h"
#include "tests/support/HeadlessApp.h"

namespace {

using fw::FrameExtents;
using fw::Rect;

TEST(WindowFrame, ClientAndOuterBoxesDifferByEachEdgeOfTheFrame) {
    struct Case {
        Rect Outer;
        FrameExtents Frame;
        Rect Client;
    };
    const Case cases[] = {
        {{363, 314, 553, 395}, {0, 0, 0, 0}, {363, 314, 553, 395}},  // no window manager
        {{363, 314, 553, 395}, {1, 1, 20, 5}, {364, 334, 551, 370}},  // a sizeable frame
        {{467, 350, 346, 323}, {1, 1, 20, 1}, {468, 370, 344, 302}},  // a dialog frame
        {{0, 0, 100, 50}, {4, 6, 24, 8}, {4, 24, 90, 18}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fw::ClientBox(c.Outer, c.Frame), c.Client);
        EXPECT_EQ(fw::OuterBox(c.Client, c.Frame), c.Outer);
    }
    EXPECT_EQ((FrameExtents{1, 2, 20, 5}.Total()), (fw::Size{3, 25}));
}

// A form's position is in screen pixels, its size in units: only the size
// scales, and the frame's pixels count as units rounded.
TEST(WindowFrame, AFormsClientBoxOnTheScreenScalesOnlyItsSize) {
    struct Case {
        int Dpi;
        Rect Bounds;
        FrameExtents Frame;
        Rect ScreenClient;
    };
    const Case cases[] = {
        {96, {1003, 602, 553, 395}, {1, 1, 22, 1}, {1004, 624, 551, 372}},
        {192, {1003, 602, 553, 395}, {0, 0, 0, 0}, {1003, 602, 1106, 790}},
        {192, {1003, 602, 553, 395}, {1, 1, 22, 1}, {1004, 624, 1102, 766}},
        {144, {10, 20, 346, 323}, {1, 1, 20, 1}, {11, 40, 516, 464}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Dpi);
        const fw::Scale scale = fw::Scale::OfDpi(c.Dpi);
        EXPECT_EQ(fw::ScreenClientBox(c.Bounds, c.Frame, scale), c.ScreenClient);
        EXPECT_EQ(fw::FormBounds(c.ScreenClient, c.Frame, scale), c.Bounds);
    }
}

class FrameChangeTest : public test_support::HeadlessApp {
protected:
    FrameChangeTest() : form(nullptr) {}

    // The window manager frames the window shown so far without a frame.
    void Framed(fw::Size frame) {
        fw::Size before = widgetset.Frame;
        widgetset.Frame = frame;
        form.FrameChanged(before);
    }

    fw::Form form;
};

TEST_F(FrameChangeTest, ADesignedClientSizeStaysAndTheCentredBoxGrowsAroundIt) {
    fw::BuildFromDescription(form, "form F pos=489,354 border=dialog client=344,302 position=center", {});
    form.Show();
    EXPECT_EQ(form.Bounds(), (Rect{468, 361, 344, 302}));
    Framed({2, 21});
    EXPECT_EQ(form.Bounds(), (Rect{467, 350, 346, 323}));  // centred on its outer size
    EXPECT_EQ(form.ClientSize(), (fw::Size{344, 302}));
    Framed({2, 21});  // the same frame again: nothing moves
    EXPECT_EQ(form.Bounds(), (Rect{467, 350, 346, 323}));
}

TEST_F(FrameChangeTest, ADesignedOuterSizeStaysAndTheClientAreaGivesWay) {
    fw::BuildFromDescription(form, "form F box=716,133,553,395 position=center", {});
    form.Show();
    Framed({2, 25});
    EXPECT_EQ(form.Bounds(), (Rect{363, 314, 553, 395}));
    EXPECT_EQ(form.ClientSize(), (fw::Size{551, 370}));
}

TEST_F(FrameChangeTest, AStoredOuterBoxStaysWhereverItIs) {
    fw::BuildFromDescription(form, "form F border=dialog client=344,302 position=center", {});
    form.SetBounds({39, 40, 346, 323});  // restored: an outer box
    form.SetPosition(fw::FormPosition::Designed);
    form.Show();
    Framed({2, 21});
    EXPECT_EQ(form.Bounds(), (Rect{39, 40, 346, 323}));
}

TEST_F(FrameChangeTest, AMovedWindowIsNotCentredAgain) {
    fw::BuildFromDescription(form, "form F border=dialog client=344,302 position=center", {});
    form.Show();
    fw::user::FrameMoved(form, {40, 60, 344, 302});
    Framed({2, 21});
    EXPECT_EQ(form.Bounds(), (Rect{40, 60, 346, 323}));
}

}  // namespace
