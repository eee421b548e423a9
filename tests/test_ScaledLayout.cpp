// The windows' boxes at a screen scale: the main window and the About box
// laid out at 1, 1.25, 1.5 and 2 keep every control's edges in the same
// order against every other's, so neighbours neither overlap nor part.
#include <gtest/gtest.h>

#include "editor/Unit1.h"
#include "framework/ui/PictureScaling.h"
#include "framework/ui/Scale.h"
#include "app/Aboutman.h"
#include "tests/support/HeadlessApp.h"

namespace {

using fw::Rect;
using fw::Scale;

const int kDpis[] = {96, 120, 144, 192};

int Order(int a, int b) { return (a > b) - (a < b); }

// Every edge of a against every edge of b on the same axis.
std::vector<int> EdgeOrders(const Rect& a, const Rect& b) {
    const int ax[] = {a.Left, a.Left + a.Width}, bx[] = {b.Left, b.Left + b.Width};
    const int ay[] = {a.Top, a.Top + a.Height}, by[] = {b.Top, b.Top + b.Height};
    std::vector<int> orders;
    for (int i : {0, 1})
        for (int j : {0, 1}) {
            orders.push_back(Order(ax[i], bx[j]));
            orders.push_back(Order(ay[i], by[j]));
        }
    return orders;
}

void ExpectEdgesKeptInOrder(fw::Form& form) {
    std::vector<fw::Control*> controls;
    std::function<void(fw::Control&)> collect = [&](fw::Control& parent) {
        for (fw::Control* child : parent.Children()) {
            controls.push_back(child);
            collect(*child);
        }
    };
    collect(form);
    ASSERT_GT(controls.size(), 3u);
    for (int dpi : kDpis) {
        const Scale scale = Scale::OfDpi(dpi);
        for (fw::Control* a : controls)
            for (fw::Control* b : controls) {
                const Rect ua = a->BoundsWithin(&form), ub = b->BoundsWithin(&form);
                EXPECT_EQ(EdgeOrders(scale.Pixels(ua), scale.Pixels(ub)), EdgeOrders(ua, ub))
                    << form.Name << " at " << dpi << " dpi: " << a->Name << " against " << b->Name;
            }
    }
}

class ScaledLayoutTest : public test_support::HeadlessApp {};

TEST_F(ScaledLayoutTest, TheMainWindowsControlsKeepTheirNeighbours) {
    TForm1 form(nullptr);
    ExpectEdgesKeptInOrder(form);
}

TEST_F(ScaledLayoutTest, TheAboutBoxsControlsKeepTheirNeighbours) {
    TfrmAboutMan box(nullptr);
    ExpectEdgesKeptInOrder(box);
}

TEST(Scale, BoxesAtEachScale) {
    struct Case {
        int Dpi;
        Rect Units, Pixels;
    };
    const Case cases[] = {
        {96, {16, 272, 145, 25}, {16, 272, 145, 25}},
        {120, {16, 272, 145, 25}, {20, 340, 181, 31}},    // 161.25 and 297.5 round to 201 and 372
        {144, {16, 272, 145, 25}, {24, 408, 218, 38}},    // 241.5 and 445.5: halves round up
        {192, {16, 272, 145, 25}, {32, 544, 290, 50}},
        {120, {8, 32, 201, 23}, {10, 40, 251, 29}},
        {144, {-3, -3, 5, 5}, {-4, -4, 7, 7}},            // left of the screen's origin
        {72, {16, 272, 145, 25}, {16, 272, 145, 25}},     // below 96 counts as 96
    };
    for (const Case& c : cases) {
        const Scale scale = Scale::OfDpi(c.Dpi);
        EXPECT_EQ(scale.Pixels(c.Units), c.Pixels) << c.Dpi;
        EXPECT_EQ(scale.Units(c.Pixels), c.Units) << c.Dpi;
    }
}

TEST(Scale, LinesAndFontHeights) {
    struct Case {
        int Dpi;
        int Line, Font12, Font15;
    };
    const Case cases[] = {{96, 1, 12, 15}, {120, 1, 15, 19}, {144, 2, 18, 23}, {168, 2, 21, 26}, {192, 2, 24, 30}};
    for (const Case& c : cases) {
        const Scale scale = Scale::OfDpi(c.Dpi);
        EXPECT_EQ(scale.Line(), c.Line) << c.Dpi;
        EXPECT_EQ(scale.Pixels(12), c.Font12) << c.Dpi;
        EXPECT_EQ(scale.Pixels(15), c.Font15) << c.Dpi;
    }
}

TEST(Scale, EveryUnitComesBackFromItsPixels) {
    for (int dpi = 96; dpi <= 288; dpi += 8) {
        const Scale scale = Scale::OfDpi(dpi);
        for (int units = -2000; units <= 4000; ++units) ASSERT_EQ(scale.Units(scale.Pixels(units)), units) << dpi;
    }
}

TEST(Resampled, AtItsOwnSizeAPictureIsCopiedExactly) {
    const fw::Picture picture{3, 2, {0x102030, 0xFFFFFF, 0x000000, 0x808080, 0xFF0000, 0x00FF00}};
    EXPECT_EQ(fw::Resampled(picture, {3, 2}).Pixels, picture.Pixels);
    EXPECT_EQ(fw::Resampled(picture, {1, 1, 2, 1}, {2, 1}).Pixels, (std::vector<std::uint32_t>{0xFF0000, 0x00FF00}));
}

TEST(Resampled, TwiceTheSizeBlendsBetweenNeighboursWithoutSteps) {
    const fw::Picture picture{2, 1, {0x000000, 0xFFFFFF}};
    // The outer pixels keep the colours; the inner ones lie a quarter of the
    // way towards their neighbour.
    EXPECT_EQ(fw::Resampled(picture, {4, 2}).Pixels,
              (std::vector<std::uint32_t>{0x000000, 0x404040, 0xBFBFBF, 0xFFFFFF,  //
                                          0x000000, 0x404040, 0xBFBFBF, 0xFFFFFF}));
}

}  // namespace
