// The main window headless: entry checks, write-back with its backup copy,
// undo, help and exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "components/qovfileio.h"
#include "editor/Unit1.h"
#include "framework/system/FaultSeam.h"
#include "framework/ui/UserInput.h"
#include "tests/support/MainWindowTest.h"
#include "tests/support/ToolProcess.h"
#include "tools/sample_roster.h"

using namespace test_support;
namespace sr = sample_roster;

namespace {

// Builds on a loaded roster of 32-byte records, so a field's byte is record * 32 + offset. The
// tests rely on offset 14 for Edit1, 17 for Edit3, 18 for Edit2, 19 for Edit7 and 20 for Edit8.
class WriteTest : public MainWindowTest {
protected:
    WriteTest() : MainWindowTest(5) {}

    // A click moves the focus to Button3 first, so a field just typed into runs its exit check
    // before the write. If that check fails or shows a box, the click is lost and nothing is
    // written.
    void Write() { fw::user::Click(*form.Button3); }

    // Needs at least one message shown so far. It gives the newest one, so after an accepted
    // overwrite it is the result and no longer the question.
    const fw::String& LastMessage() { return widgetset.Messages.back().Text; }

    // arm is handed a callback that starts the second program and must hang it on a call the write
    // makes. If the callback never runs, the helper fails because no writer exists.
    void ExpectAWriterArrivingAtTheMomentToKeepItsChange(const std::function<void(std::function<void()>)>& arm);

    // The backup takes the roster's name with another extension, as short.bin and short.BAK do
    // further down.
    std::string backupPath = dir / "busyo.BAK";
};

// vokta-roster as a second program reading or writing the same roster.
class SecondWriter : public ToolProcess {
public:
    SecondWriter(const std::vector<std::string>& arguments, const std::filesystem::path& output)
        : ToolProcess(VOKTA_ROSTER_EXECUTABLE, arguments, output) {}
};

// A value out of range is replaced by "0" and reported in one box. An accepted one keeps its text
// exactly as typed, spaces and leading zeros included, and becomes a number only when it is
// stored.
TEST_F(WriteTest, EntryChecksRefuseValuesOutsideTheFieldsRange) {
    struct Case {
        // A pointer to the form's member, not to a control, so the table needs no form.
        // form.*c.field yields the member's fw::Edit*, which is then dereferenced.
        fw::Edit* TForm1::*field;
        const char* typed;
        const char* shownAfter;  // "0" when refused
        const char* message;     // nullptr when accepted
    };
    // Pairs such as 100 and 101 or 255 and 256 pin both sides of a limit. Edit7 appears twice, so
    // the later "007" is what the write at the end stores.
    const Case cases[] = {
        {&TForm1::Edit1, "101", "0", "値が無効です。有効値は（0～100）です。"},
        {&TForm1::Edit1, "100", "100", nullptr},
        {&TForm1::Edit2, "256", "0", "値が無効です。有効値は（0～255）です。"},
        {&TForm1::Edit2, "255", "255", nullptr},
        {&TForm1::Edit5, "17", "0", "値が無効です。有効値は（0～16）です。"},
        {&TForm1::Edit4, "-1", "0", "値が無効です。有効値は（0～16）です。"},
        {&TForm1::Edit8, "-1", "0", "値が無効です。有効値は（0～50）です。"},
        {&TForm1::Edit3, "$10", "$10", nullptr},
        {&TForm1::Edit7, " 50 ", " 50 ", nullptr},
        {&TForm1::Edit7, "007", "007", nullptr},
    };
    Load(rosterPath);
    fw::user::Pick(*form.ComboBox1, 100);
    for (const Case& c : cases) {
        fw::Edit& field = *(form.*c.field);
        std::size_t before = widgetset.Messages.size();
        fw::user::Type(field, c.typed);
        // Only leaving the field runs its check. Button1 is focused rather than clicked, because a
        // click on it would open the load dialog.
        fw::user::Focus(*form.Button1);
        EXPECT_EQ(field.Text(), c.shownAfter) << c.typed;
        if (!c.message) {
            EXPECT_EQ(widgetset.Messages.size(), before) << c.typed;
            continue;
        }
        ASSERT_EQ(widgetset.Messages.size(), before + 1) << c.typed;
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(widgetset.Messages.back().Caption, "入力確認");
        EXPECT_EQ(widgetset.Messages.back().Icon, fw::MessageIcon::Information);
    }
    // All cases edited record 100, so one write stores what the fields hold now. "$10" is
    // hexadecimal and lands as 16 at byte 100 * 32 + 17 = 3217.
    Write();
    Bytes written = ReadBytes(rosterPath);
    EXPECT_EQ(written[100 * 32 + 17], 16);  // "$10" in the loyalty field
    EXPECT_EQ(written[100 * 32 + 19], 7);   // "007" soldiers
}

// Unlike a value out of range, text that is no integer is not replaced by "0": the error leaves
// both text and focus where they were, so the user can correct it. A minus before the hexadecimal
// sign is refused as well.
TEST_F(WriteTest, TextsThatAreNotIntegersRaiseTheConversionErrorAndStay) {
    Load(rosterPath);
    fw::user::Pick(*form.ComboBox1, 100);
    for (const char* typed : {"abc", "", "-$10"}) {
        // The refused text kept the focus in Edit3, so each new text replaces the last one without
        // another exit check in between.
        fw::user::Type(*form.Edit3, typed);
        fw::user::Focus(*form.Button1);
        EXPECT_EQ(LastMessage(), fw::String("'") + typed + "' は整数ではありません.");
        EXPECT_EQ(widgetset.Messages.back().Icon, fw::MessageIcon::Error);
        EXPECT_EQ(form.Edit3->Text(), typed);
        EXPECT_EQ(form.ActiveControl(), form.Edit3);
    }
}

// The fields of the record on show are stored on each write, edited or not. Comparing the whole
// file catches a value changed by that round trip and any byte the window does not show but fails
// to carry over.
TEST_F(WriteTest, AWriteRightAfterALoadKeepsEveryByteAndMakesTheBackup) {
    Load(rosterPath);
    Write();
    EXPECT_EQ(LastMessage(), "データを書き換えました。");
    EXPECT_EQ(ReadBytes(rosterPath), original);
    EXPECT_EQ(ReadBytes(backupPath), original);
}

TEST_F(WriteTest, ChangingOneAttributeChangesExactlyThatByte) {
    Load(rosterPath);
    fw::user::Pick(*form.ComboBox1, 600);
    fw::user::Type(*form.Edit8, "49");
    Write();
    Bytes expected = original;
    // Record 600 begins at byte 19200, so this is byte 19220. Comparing all the bytes also proves
    // that no neighbouring field or record moved.
    expected[600 * 32 + 20] = 49;
    EXPECT_EQ(ReadBytes(rosterPath), expected);
    EXPECT_EQ(ReadBytes(backupPath), original);

    fw::user::Type(*form.Edit8, "48");
    Write();  // the backup now holds the first write's result
    EXPECT_EQ(ReadBytes(backupPath), expected);
    EXPECT_EQ(ReadBytes(rosterPath)[600 * 32 + 20], 48);
}

// The backup is made before the roster is replaced, so a write that fails at the roster still
// leaves a complete copy of the old bytes.
TEST_F(WriteTest, AReadOnlyRosterKeepsItsBytesAndGetsItsBackup) {
    Load(rosterPath);
    fw::user::Pick(*form.ComboBox1, 1);
    fw::user::Type(*form.Edit1, "33");
    // Done after the load and the typing, so that only the write meets the read-only file. If it
    // cannot be set, the test stops, as the expected failure depends on it.
    ASSERT_TRUE(test_support::MakeReadOnly(rosterPath));
    Write();
    EXPECT_EQ(LastMessage(), "ﾌｧｲﾙ " + rosterPath + " を作成できません");
    EXPECT_EQ(ReadBytes(rosterPath), original);
    EXPECT_EQ(ReadBytes(backupPath), original);
}

// While the question is on screen the roster is held against writers, yet
// another program reads it (a reader waiting for the lock would fail after
// the lock's wait); the answer gives the lock up.
TEST_F(WriteTest, ARosterChangedOnDiskIsWrittenOverOnlyWhenTheUserSaysSo) {
    Bytes other = original;
    other[100 * 32 + 14] = 77;  // another program's change of record 100
    for (const fw::MessageAnswer answer : {fw::MessageAnswer::No, fw::MessageAnswer::Yes}) {
        SCOPED_TRACE(answer == fw::MessageAnswer::Yes ? "yes" : "no");
        WriteBytes(rosterPath, original);
        std::filesystem::remove(backupPath);
        Load(rosterPath);
        fw::user::Pick(*form.ComboBox1, 5);
        fw::user::Type(*form.Edit1, "33");
        WriteBytes(rosterPath, other);
        bool held = false;
        int readerStatus = -1;
        widgetset.WhileNextMessage([&] {
            held = HeldAgainstWriters(rosterPath);
            readerStatus = SecondWriter({"show", rosterPath, "100"}, dir / "reader.txt").Wait();
        });
        widgetset.AnswerNextMessage(answer);
        Write();
        EXPECT_TRUE(held);
        EXPECT_EQ(readerStatus, 0) << ReadText(dir / "reader.txt");
        EXPECT_NE(ReadText(dir / "reader.txt").find("77"), std::string::npos) << ReadText(dir / "reader.txt");
        EXPECT_FALSE(HeldAgainstWriters(rosterPath)) << "the answer gives the lock up";
        const fw::ShownMessage& question = widgetset.Messages.back();
        if (answer == fw::MessageAnswer::No) {
            EXPECT_EQ(question.Text, "ﾌｧｲﾙ " + rosterPath +
                                         " は読み込んだ後にほかのプログラムが書き換えています。\n上書きしますか？");
            EXPECT_EQ(question.Caption, "上書きの確認");
            EXPECT_EQ(question.Icon, fw::MessageIcon::Question);
            EXPECT_EQ(question.Buttons, fw::MessageButtons::YesNoDefaultNo);
            EXPECT_EQ(ReadBytes(rosterPath), other);
            EXPECT_FALSE(std::filesystem::exists(backupPath));
        } else {
            EXPECT_EQ(LastMessage(), "データを書き換えました。");
            EXPECT_EQ(ReadBytes(rosterPath)[5 * 32 + 14], 33);
            EXPECT_EQ(ReadBytes(rosterPath)[100 * 32 + 14], original[100 * 32 + 14]);
            EXPECT_EQ(ReadBytes(backupPath), other);
            Write();  // the file is now the one written: no question
            EXPECT_EQ(LastMessage(), "データを書き換えました。");
        }
    }
}

// A check that cannot read the file does not say it changed: the write
// fails with the create message, no question is asked, nothing is written.
TEST_F(WriteTest, ACheckThatCannotReadTheFileIsAFailedWrite) {
    struct Case {
        const char* what;
        const char* call;  // the first call of the write that fails; nullptr: the file is held elsewhere
        int error;
    };
    const Case cases[] = {
        {"the open refused", "open", EACCES},
        {"the file's state unknown", "fstat", EIO},
#ifndef _WIN32
        {"the lock refused", "flock", EIO},
#endif
        {"the read failed", "read", EIO},
        {"held by another program", nullptr, 0},
    };
    Load(rosterPath);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A trial write finds which call is to fail. It is a real write, so the fields must hold
        // the loaded values here or the roster would change, and the backup it makes has to be
        // removed before the case proper.
        const int failing = c.call ? FirstCallNumber(c.call, [&] { Write(); }) : 0;
        fw::FaultSeam::Disengage();
        std::filesystem::remove(backupPath);
        fw::user::Pick(*form.ComboBox1, 9);
        fw::user::Type(*form.Edit1, "21");
        const size_t shown = widgetset.Messages.size();
        {
            // The holder lives only in this block, so the file is free again before the test reads
            // it back.
            std::optional<ForeignHolder> holder;
            if (c.call) {
                // Counting has to restart here, so that the number found in the trial write means
                // the same call in this one.
                fw::FaultSeam::Reset();
                fw::FaultSeam::FailCall(failing, c.error, fw::FaultSeam::Repeat::Once);
            } else {
                holder.emplace(rosterPath);
            }
            Write();
            fw::FaultSeam::Disengage();
        }
        // Exactly one new message means that no overwrite question came before the failure.
        ASSERT_EQ(widgetset.Messages.size(), shown + 1);
        EXPECT_EQ(LastMessage(), "ﾌｧｲﾙ " + rosterPath + " を作成できません");
        EXPECT_EQ(widgetset.Messages.back().Buttons, fw::MessageButtons::Ok);
        EXPECT_EQ(ReadBytes(rosterPath), original);
        EXPECT_FALSE(std::filesystem::exists(backupPath));
        fw::user::Type(*form.Edit1, fw::IntToStr(original[9 * 32 + 14]));  // as loaded, for the next case
    }
}

// Another program's write that lands while the window writes waits for the
// window, then applies its change on top of the window's: neither is lost.
// arm gives the moment it arrives to the fault seam.
void WriteTest::ExpectAWriterArrivingAtTheMomentToKeepItsChange(
    const std::function<void(std::function<void()>)>& arm) {
    Load(rosterPath);
    fw::user::Pick(*form.ComboBox1, 5);
    fw::user::Type(*form.Edit1, "33");
    std::optional<SecondWriter> writer;
    bool endedMeanwhile = false;
    // Runs in the middle of the window's write and holds it up for as long as EndsWithin waits. A
    // writer that finished within those 1.5 seconds did not wait for the window, which is the
    // failure looked for.
    arm([&] {
        writer.emplace(std::vector<std::string>{"set", rosterPath, "100", "age=77"}, dir / "writer.txt");
        endedMeanwhile = writer->EndsWithin(1500);
    });
    Write();
    fw::FaultSeam::Disengage();
    ASSERT_TRUE(writer);
    // Waits only after Write has returned, when the window no longer keeps the writer out. The
    // files are read after this, once both programs are done.
    EXPECT_EQ(writer->Wait(), 0) << ReadText(dir / "writer.txt");
    EXPECT_FALSE(endedMeanwhile);
    EXPECT_EQ(LastMessage(), "データを書き換えました。");
    const Bytes written = ReadBytes(rosterPath);
    EXPECT_EQ(written[5 * 32 + 14], 33);
    EXPECT_EQ(written[100 * 32 + 14], 77);
    const Bytes backup = ReadBytes(backupPath);  // the second writer's: the window's write
    EXPECT_EQ(backup[5 * 32 + 14], 33);
    EXPECT_EQ(backup[100 * 32 + 14], original[100 * 32 + 14]);
}

TEST_F(WriteTest, AWriterArrivingDuringTheBackupWaitsAndKeepsItsChange) {
    ExpectAWriterArrivingAtTheMomentToKeepItsChange([](std::function<void()> arrive) {
        fw::FaultSeam::AtCall("mkostemp", std::move(arrive));  // the backup copy's temporary file
    });
}

// The moment Windows makes the window give up the file's own lock.
TEST_F(WriteTest, AWriterArrivingJustBeforeTheRenameWaitsAndKeepsItsChange) {
    ExpectAWriterArrivingAtTheMomentToKeepItsChange([](std::function<void()> arrive) {
        fw::FaultSeam::AtCall("rename", [arrive = std::move(arrive)] {  // the backup copy's
            fw::FaultSeam::AtCall("rename", arrive);                    // the new roster's
        });
    });
}

// Three writers of other records released together while the window
// writes, in several rounds: each waits for the window and the others, and
// every change is kept.
TEST_F(WriteTest, ThreeWritersReleasedDuringTheWindowsWriteKeepEveryChange) {
    constexpr int kRounds = 5;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        WriteBytes(rosterPath, original);
        Load(rosterPath);
        fw::user::Pick(*form.ComboBox1, 5);
        fw::user::Type(*form.Edit1, "33");
        const std::filesystem::path folder = dir / ("round" + std::to_string(round));
        std::filesystem::create_directory(folder);
        WritersAtABarrier writers(folder, {{"set", rosterPath, "100", "age=71"},
                                           {"set", rosterPath, "101", "age=72"},
                                           {"set", rosterPath, "102", "age=73"}});
        fw::FaultSeam::AtCall("mkostemp", [&] { writers.Release(); });  // the window holds the roster
        Write();
        fw::FaultSeam::Disengage();
        EXPECT_EQ(LastMessage(), "データを書き換えました。");
        EXPECT_EQ(writers.Failures(), "");
        const Bytes written = ReadBytes(rosterPath);
        EXPECT_EQ(written[5 * 32 + 14], 33);
        for (int record : {100, 101, 102}) EXPECT_EQ(written[record * 32 + 14], 71 + record - 100) << record;
    }
}

// The lock taken for the check is still held when the roster's own replace
// begins, after the backup copy: no other program's write can land between
// the check and the replace.
TEST_F(WriteTest, TheRosterStaysHeldFromTheCheckToItsReplace) {
#ifdef _WIN32
    const char* const firstCallOfAReplace = "stat";
#else
    const char* const firstCallOfAReplace = "lstat";
#endif
    Load(rosterPath);
    fw::user::Pick(*form.ComboBox1, 5);
    fw::user::Type(*form.Edit1, "33");
    bool heldAtTheReplace = false;
    fw::FaultSeam::AtCall("rename", [&] {  // the backup copy's
        fw::FaultSeam::AtCall(firstCallOfAReplace, [&] { heldAtTheReplace = HeldAgainstWriters(rosterPath); });
    });
    Write();
    fw::FaultSeam::Disengage();
    EXPECT_EQ(LastMessage(), "データを書き換えました。");
    EXPECT_TRUE(heldAtTheReplace);
    EXPECT_FALSE(HeldAgainstWriters(rosterPath));
}

#ifndef _WIN32  // the folder flush of Linux: Windows renames writing through
// The message after a write says what became of the backup copy and
// whether the new files are safely on the disk.
TEST_F(WriteTest, TheWriteMessageSaysWhatBecameOfTheBackupAndTheFlush) {
    struct Case {
        const char* what;
        int failedFolderFlush;  // 0: none; 1: the backup's; 2: the roster's
        bool backupRefused;
        const char* message;
    };
    const Case cases[] = {
        {"all well", 0, false, "データを書き換えました。"},
        {"no backup copy", 0, true, "データを書き換えました。バックアップﾌｧｲﾙは作成できませんでした。"},
        {"the backup not flushed", 1, false,
         "データを書き換えました。バックアップﾌｧｲﾙはまだディスクに確実には保存されていません。"},
        {"the roster not flushed", 2, false, "データを書き換えましたが、まだディスクに確実には保存されていません。"},
    };
    Load(rosterPath);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write();  // the backup exists, and the window wrote the roster last
        fw::FaultSeam::Reset();
        Write();
        const std::vector<std::string> calls = fw::FaultSeam::Calls();
        fw::FaultSeam::Disengage();
        if (c.backupRefused) {
            std::filesystem::remove(backupPath);
            std::filesystem::create_directory(backupPath);
        }
        if (c.failedFolderFlush > 0) {
            auto at = calls.begin();
            for (int rename = 0; rename < c.failedFolderFlush; ++rename)
                at = std::find(at, calls.end(), "rename") + 1;
            at = std::find(at, calls.end(), "fsync");
            ASSERT_NE(at, calls.end());
            fw::FaultSeam::Reset();
            fw::FaultSeam::FailCall(static_cast<int>(at - calls.begin()) + 1, EIO, fw::FaultSeam::Repeat::Once);
        }
        fw::user::Pick(*form.ComboBox1, 7);
        fw::user::Type(*form.Edit1, c.what[0] == 'a' ? "11" : "12");
        Write();
        fw::FaultSeam::Disengage();
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(ReadBytes(rosterPath)[7 * 32 + 14], c.what[0] == 'a' ? 11 : 12);
        std::filesystem::remove_all(backupPath);
    }
}
#endif

#ifndef _WIN32  // permission bits
TEST_F(WriteTest, APrivateRosterGetsAPrivateBackup) {
    ASSERT_EQ(chmod(rosterPath.c_str(), 0600), 0);
    WriteBytes(backupPath, original);
    ASSERT_EQ(chmod(backupPath.c_str(), 0644), 0);
    Load(rosterPath);
    Write();
    EXPECT_EQ(ModeOf(backupPath), 0600u);
    EXPECT_EQ(ModeOf(rosterPath), 0600u);
}
#endif

// Cancelling leaves the window with no file to write to, so the message names no path. The roster
// loaded before must not be written in its place.
TEST_F(WriteTest, AfterACancelledLoadTheWriteFailsWithTheCreateMessage) {
    Load(rosterPath);
    widgetset.AnswerNextOpenDialog(std::nullopt);
    fw::user::Click(*form.Button1);
    Write();
    EXPECT_EQ(LastMessage(), "ﾌｧｲﾙ  を作成できません");
    EXPECT_EQ(ReadBytes(rosterPath), original);
}

// A missing file leaves the loaded roster in the window but makes the new path the target, so the
// write puts the old roster's bytes there.
TEST_F(WriteTest, AfterALoadOfAMissingFileTheWriteCreatesIt) {
    Load(rosterPath);
    std::string other = dir / "other.bin";
    Load(other);
    Write();
    EXPECT_EQ(LastMessage(), "データを書き換えました。");
    EXPECT_EQ(ReadBytes(other), original);

    fw::user::Pick(*form.ComboBox1, 2);
    fw::user::Type(*form.Edit1, "64");
    Write();  // the file it made holds the roster shown: writing again is fine
    EXPECT_EQ(LastMessage(), "データを書き換えました。");
    EXPECT_EQ(ReadBytes(other)[2 * 32 + 14], 64);
}

// The counterpart of the missing file: this one exists but is too short to load, so writing the
// roster still on show would destroy it. The refusal comes before the backup, so no copy appears
// either.
TEST_F(WriteTest, AFileThatExistsButCouldNotBeLoadedIsNeverWrittenOver) {
    Load(rosterPath);
    std::string shortPath = dir / "short.bin";
    Bytes shortRoster = sr::MakeSampleRoster(10);
    WriteBytes(shortPath, shortRoster);
    Load(shortPath);
    Write();
    EXPECT_NE(LastMessage().find("書き込みません"), std::string::npos);
    EXPECT_EQ(ReadBytes(shortPath), shortRoster);
    EXPECT_FALSE(std::filesystem::exists(dir / "short.BAK"));
}

TEST_F(WriteTest, AWriteAfterAFailedCommitKeepsFieldsAndRecordTogether) {
    Load(rosterPath);
    fw::user::Pick(*form.ComboBox1, 200);
    fw::user::Type(*form.Edit2, "zz");
    fw::user::Focus(*form.Button1);  // refused: the focus stays
    fw::user::Type(*form.Edit2, "7");
    // The only way to leave bad text in a field without the focus: "7" passes the exit check as
    // the click moves the focus, then undo brings "zz" back unchecked.
    fw::user::Click(*form.Button2);  // takes "7" back: "zz" again
    fw::user::Type(*form.Edit1, "44");
    fw::user::Pick(*form.ComboBox1, 201);  // the commit fails at Edit2
    fw::user::Type(*form.Edit2, "12");
    // The fields still belong to record 200, so this write stores 44 and 12 there and only then
    // shows record 201, which was picked.
    Write();
    EXPECT_EQ(form.CurrentIndex, 201);
    EXPECT_EQ(form.Edit1->Text(), fw::IntToStr(original[201 * 32 + 14]));
    Write();  // record 201 gets its own values back, not record 200's
    Bytes written = ReadBytes(rosterPath);
    EXPECT_EQ(written[200 * 32 + 14], 44);
    EXPECT_EQ(written[200 * 32 + 18], 12);
    EXPECT_EQ(std::vector(written.begin() + 201 * 32, written.begin() + 202 * 32),
              std::vector(original.begin() + 201 * 32, original.begin() + 202 * 32));
}

// Undo swaps the text with the one before the last typing, so 100 becomes 99, then 100, then 99
// again. Values filled in by the program leave nothing to undo, which is why Edit2 keeps its 255.
TEST_F(WriteTest, ClearTakesBackTheLastTypingInEachField) {
    Load(rosterPath);
    fw::user::Pick(*form.ComboBox1, sr::kUpperBoundsRecord);
    fw::user::Type(*form.Edit1, "99");  // over 100
    fw::user::Click(*form.Button2);
    EXPECT_EQ(form.Edit1->Text(), "100");
    EXPECT_EQ(form.Edit2->Text(), "255");  // never typed into
    fw::user::Click(*form.Button2);
    EXPECT_EQ(form.Edit1->Text(), "99");
}

TEST_F(WriteTest, HelpAsksForContextOneOfTheHelpFile) {
    fw::user::Click(*form.Button5);
    ASSERT_EQ(widgetset.HelpRequests.size(), 1u);
    EXPECT_EQ(widgetset.HelpRequests[0].HelpFile, "VOKTA2_E.hlp");
    EXPECT_EQ(widgetset.HelpRequests[0].Context, 1);
}

TEST_F(WriteTest, ExitAsksFirstAndNoChangesNothing) {
    // The form must be on show first, or the check after answering no would prove nothing.
    form.Show();
    widgetset.AnswerNextMessage(fw::MessageAnswer::No);
    fw::user::Click(*form.Button4);
    const fw::ShownMessage& question = widgetset.Messages.back();
    EXPECT_EQ(question.Text, "作業を終了しますか？");
    EXPECT_EQ(question.Caption, "終了");
    EXPECT_EQ(question.Icon, fw::MessageIcon::Question);
    EXPECT_EQ(question.Buttons, fw::MessageButtons::YesNo);
    EXPECT_TRUE(form.Showing());

    widgetset.AnswerNextMessage(fw::MessageAnswer::Yes);
    fw::user::Click(*form.Button4);
    EXPECT_FALSE(form.Showing());
}

}  // namespace
