// The About box headless: its credits, its set-up and the frames its timer
// draws, read back from the recording canvas.
#include <gtest/gtest.h>

#include <set>

#include "framework/headless/RecordingCanvas.h"
#include "framework/system/Registry.h"
#include "framework/ui/UserInput.h"
#include "resources/Resources.h"
#include "app/Aboutman.h"
#include "app/Placement.h"
#include "tests/support/HeadlessApp.h"

using namespace test_support;
using fw::CanvasOperation;

namespace {

// Drives the About box without a screen and compares what it draws with the expected frames. Open
// queues a script, then shows the box; the script runs while the box is modal, and the box is gone
// once Open returns. Inside a script, Frame fires the timer once and hands back that tick's
// drawing operations, which FrameAt checks against a scroll offset. Scroll state lives in the box
// itself, so each Open begins afresh. The last test needs no window and looks at the picture
// resources alone.
constexpr int kPitch = 19;  // "ＭＳ ゴシック" 15 pixels high, plus 4
// With a pitch of 19 the text is 22 * 19 = 418 pixels tall, which is also how far it scrolls
// before starting again.
constexpr int kLines = 22;

class AboutTest : public HeadlessApp {
protected:
    // Opens the box from owner as the About button does and runs script
    // while it is shown.
    void Open(const std::function<void(TfrmAboutMan&)>& script) {
        // Queued before ShowAboutBox, since that call does not come back until the box has closed.
        widgetset.WhileNextModal([&](fw::Form& form) {
            // A failed ASSERT leaves only this lambda, so script is skipped but Open still runs to
            // its end.
            ASSERT_EQ(&form, frmAboutMan);
            script(*frmAboutMan);
        });
        ShowAboutBox(owner);
    }

    static fw::RecordingCanvas& Canvas(TfrmAboutMan& box) {
        // The cast to a reference throws std::bad_cast if the box was given another kind of
        // canvas, so a wrong set-up cannot pass unnoticed.
        return dynamic_cast<fw::RecordingCanvas&>(box.pbxView->GetCanvas());
    }

    // One timer tick; what it drew.
    std::vector<CanvasOperation> Frame(TfrmAboutMan& box) {
        // Without this the operations of earlier ticks would be counted too, and FrameAt would
        // reject the frame for its size.
        Canvas(box).Operations.clear();
        widgetset.TickTimers();
        // Returned by value: a later tick leaves a frame already taken as it was.
        return Canvas(box).Operations;
    }

    fw::Component owner{nullptr};
};

// A whole frame for the first line at offset: the background copied
// opaquely, then each line's gray shadow at (23, y + 3) before its black text
// at (20, y), transparently.
::testing::AssertionResult FrameAt(const std::vector<CanvasOperation>& frame, const TfrmAboutMan& box,
                                   int offset) {
    const fw::Rect surface{0, 0, 300, 200};
    // Checked before any indexing: 1 + 2 * 22 = 45 operations, so the highest index used below, 2
    // + 2 * 21 = 44, is in range.
    if (frame.size() != 1 + 2 * kLines) return ::testing::AssertionFailure() << frame.size() << " operations";
    const CanvasOperation& copy = frame[0];
    if (copy.What != CanvasOperation::Kind::CopyRect || copy.Dest != surface || copy.Source != surface ||
        copy.Background != fw::BackgroundMode::Opaque)
        return ::testing::AssertionFailure() << "the background is not copied first, opaquely";
    for (int i = 0; i < kLines; ++i) {
        const CanvasOperation& shadow = frame[1 + 2 * i];
        const CanvasOperation& text = frame[2 + 2 * i];
        const int y = kPitch * i + offset;
        // The shadow has to come first in the frame, or it would be painted over the black text.
        // Both tuples must have the same type for the braced list to compile.
        for (const auto& [op, x, top, colour] :
             {std::tuple{&shadow, 23, y + 3, fw::Gray}, std::tuple{&text, 20, y, fw::Black}}) {
            if (op->What != CanvasOperation::Kind::TextOut || op->X != x || op->Y != top ||
                op->TextFont.FontColor != colour || op->Text != box.Memo1->Lines()[i] ||
                op->Background != fw::BackgroundMode::Transparent || !op->ClearBrush)
                return ::testing::AssertionFailure()
                       << "line " << i << " at offset " << offset << ": drawn at (" << op->X << ", " << op->Y
                       << ") in " << std::hex << op->TextFont.FontColor;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(AboutTest, OpensModallyAsDescribedAndIsDestroyedAfter) {
    Open([&](TfrmAboutMan& box) {
        EXPECT_EQ(box.Owner(), &owner);
        EXPECT_EQ(box.Text(), "About...");
        EXPECT_EQ(box.Border(), fw::FormBorder::Dialog);
        EXPECT_EQ(box.ClientSize(), (fw::Size{344, 302}));
        // The memo is never seen itself: it holds the lines that the timer draws, and FrameAt
        // reads its expected texts from it.
        EXPECT_FALSE(box.imgBack->Visible());
        EXPECT_FALSE(box.Memo1->Visible());
        EXPECT_EQ(box.imgBack->GetPicture(), resources::AboutBackground().get());
        EXPECT_EQ(box.Image2->GetPicture(), resources::AboutEmblem().get());
        EXPECT_TRUE(widgetset.TimerRunning(*box.Timer1));
        EXPECT_EQ(box.Timer1->Interval(), 100);

        // Read before any tick, so the font and the clear brush must come from the box's set-up
        // and not from its first frame.
        const fw::Font& font = Canvas(box).TextFont;
        EXPECT_EQ(font.Name, "ＭＳ ゴシック");
        EXPECT_EQ(font.Height, 15);
        EXPECT_TRUE(font.Italic);
        EXPECT_TRUE(Canvas(box).ClearBrush);

        const std::vector<fw::String>& lines = box.Memo1->Lines();
        // An ASSERT, because the fixed indexes below would run past the end of a shorter list.
        ASSERT_EQ(lines.size(), 22u);
        EXPECT_EQ(lines[11], "         ヴォクタル");
        EXPECT_EQ(lines[13], "           改造プログラム");
        EXPECT_EQ(lines[15], "            Version 1.00");
        EXPECT_NE(lines[17].find_first_not_of(' '), fw::String::npos);
        EXPECT_EQ(lines[19].find_first_not_of(' '), 9u);
        // These 17 lines are empty; with 11, 13, 15, 17 and 19 checked above, all 22 are covered.
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 21}) EXPECT_EQ(lines[i], "") << i;
    });
    // Closing must destroy the box, not just hide it: the global pointer is cleared and the owner
    // no longer lists it.
    EXPECT_EQ(frmAboutMan, nullptr);
    EXPECT_TRUE(owner.Components().empty());
}

TEST_F(AboutTest, FirstFrameShowsOnlyTheBackground) {
    Open([&](TfrmAboutMan& box) {
        std::vector<CanvasOperation> frame = Frame(box);
        EXPECT_TRUE(FrameAt(frame, box, 0));
        EXPECT_EQ(frame[2 + 2 * 11].Y, 209);
        for (const CanvasOperation& op : frame) {
            if (op.Text.empty()) continue;
            EXPECT_GE(op.Y, 200) << op.Text;  // below the picture: clipped
        }
    });
}

TEST_F(AboutTest, ScrollMovesUpAPixelATickAndStartsAgainAfterTheLastLine) {
    Open([&](TfrmAboutMan& box) {
        for (int tick = 0; tick < 425; ++tick) {
            // Tick 418 draws at -418, where the last line sits at 399 - 418 = -19, wholly above
            // the picture. Tick 419 is back at 0, and the loop ends with tick 424 at -5.
            const int offset = tick <= 418 ? -tick : -(tick - 419);
            // Read before the tick: a tick draws at the current offset and moves it afterwards.
            ASSERT_EQ(box.ScrollOffset, offset);
            ASSERT_TRUE(FrameAt(Frame(box), box, offset));
        }
    });
}

TEST_F(AboutTest, OpeningAgainStartsFromTheBeginning) {
    Open([&](TfrmAboutMan& box) {
        for (int tick = 0; tick < 30; ++tick) widgetset.TickTimers();
        EXPECT_EQ(box.ScrollOffset, -30);
    });
    Open([&](TfrmAboutMan& box) {
        EXPECT_EQ(box.ScrollOffset, 0);
        EXPECT_TRUE(FrameAt(Frame(box), box, 0));
    });
}

TEST_F(AboutTest, OkClosesTheBoxAndStoresItsPlacement) {
    Open([&](TfrmAboutMan& box) {
        box.SetBounds({30, 40, 352, 332});
        fw::user::Click(*box.Button1);
        EXPECT_FALSE(box.Showing());
    });
    // Read after Open has returned, when the box is gone, so the values can only come from what it
    // stored.
    fw::Registry registry;
    ASSERT_TRUE(registry.OpenKey(placement::AboutBoxKey, false));
    EXPECT_EQ(registry.ReadInteger("Left"), 30);
    EXPECT_EQ(registry.ReadInteger("Top"), 40);
}

TEST(AboutPictures, HaveTheirSizesAndAtMost256Colours) {
    struct Case {
        const char* What;
        const fw::Picture& Picture;
        int Width, Height;
    };
    const Case cases[] = {
        {"background", *resources::AboutBackground(), 300, 200},
        {"emblem", *resources::AboutEmblem(), 32, 32},
        {"small icon", *resources::ApplicationIcons().at(0), 32, 32},
        {"large icon", *resources::ApplicationIcons().at(1), 48, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(c.Picture.Width, c.Width);
        EXPECT_EQ(c.Picture.Height, c.Height);
        EXPECT_EQ(c.Picture.Pixels.size(), static_cast<std::size_t>(c.Width * c.Height));
        // The set keeps one of each pixel value, so its size is the number of colours used.
        std::set<std::uint32_t> colours(c.Picture.Pixels.begin(), c.Picture.Pixels.end());
        EXPECT_LE(colours.size(), 256u);
        EXPECT_GT(colours.size(), 8u);  // a drawing, not an empty field
    }
}

}  // namespace
