// Where a status bar and its panels sit.
#include <gtest/gtest.h>

#include "framework/ui/StatusBar.h"
#include "tests/support/HeadlessApp.h"

namespace {

using fw::Rect;

class StatusBarLayoutTest : public test_support::HeadlessApp {
protected:
    fw::StatusBar bar{nullptr};
};

TEST_F(StatusBarLayoutTest, AnAlignedBarRunsAlongTheBottomFullWidth) {
    // The top is the client height less the bar's: 368 - 19 = 349. Once a height is set, only that
    // is used, 368 - 25 = 343, until alignment is turned off.
    EXPECT_EQ(bar.LayoutIn({545, 368}), (Rect{0, 349, 545, 19}));  // no height: the default
    bar.SetBounds({10, 20, 30, 25});
    EXPECT_EQ(bar.LayoutIn({545, 368}), (Rect{0, 343, 545, 25}));
    bar.SetAlign(fw::Align::None);
    EXPECT_EQ(bar.LayoutIn({545, 368}), (Rect{10, 20, 30, 25}));
}

TEST(StatusPanelFrames, PanelsSitSideBySideCutByTheRightEdge) {
    struct Case {
        std::vector<int> Widths;
        Rect Bar;
        std::vector<Rect> Expected;
    };
    // Each frame starts 2 px below the bar's top and is 2 px narrower than its panel, cut at the
    // right edge: 545 - 500 - 2 = 43. A panel of 3 px or a rest of 4 px gives width 0, not 1 or 2.
    const Case cases[] = {
        {{500, 120}, {0, 349, 545, 19}, {{0, 351, 498, 17}, {500, 351, 43, 17}}},
        {{100, 0, 50}, {5, 0, 300, 19}, {{5, 2, 98, 17}, {105, 2, 0, 17}, {105, 2, 48, 17}}},
        {{100, 200}, {0, 0, 104, 19}, {{0, 2, 98, 17}, {100, 2, 0, 17}}},  // 4 px left: too narrow
        {{100, 200, 10}, {0, 0, 100, 19}, {{0, 2, 98, 17}, {100, 2, 0, 17}, {100, 2, 0, 17}}},
        {{3}, {0, 0, 50, 19}, {{0, 2, 0, 17}}},
        {{}, {0, 0, 50, 19}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(fw::StatusPanelFrames(c.Widths, c.Bar), c.Expected);
}

}  // namespace
