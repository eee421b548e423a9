#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/system/Registry.h"
#include "framework/system/posix/RegistryHive.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// The accessor takes a key without its root, the hive with it. Both spellings must stay in step,
// or a test would look into a key that was never written.
const fw::String kUnit1 = "SOFTWARE\\QOV\\VOKTA_E\\UNIT1";
const fw::String kUnit1Path = "HKEY_LOCAL_MACHINE\\SOFTWARE\\QOV\\VOKTA_E\\UNIT1";
const fw::String kAboutPath = "HKEY_LOCAL_MACHINE\\SOFTWARE\\QOV\\VOKTA_E\\Aboutman";

using test_support::ModeOf;
using test_support::ReadText;
using test_support::WriteText;

// The message of the RegistryError that action throws.
std::string RegistryErrorOf(const std::function<void()>& action) {
    return test_support::FailureMessage<fw::RegistryError>(action);
}

// Every test gets a fresh home and configuration directory.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only home is created. The config directory stays absent, so the first save has to make
        // it, and the later check of its mode sees what the save chose.
        fs::create_directories(root_ / "home");
        environment_.Set("HOME", root_ / "home");
        environment_.Set("XDG_CONFIG_HOME", root_ / "config");
    }

    fs::path HiveFile() const { return root_ / "config" / "vokta" / "registry.reg"; }

    test_support::TempDir tempDir_;
    // Refers into tempDir_, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    const fs::path& root_ = tempDir_.Path();
    test_support::EnvironmentOverride environment_;
};

// An absolute XDG_CONFIG_HOME wins; a relative one and an unset one both lead to .config below
// HOME.
TEST_F(RegistryTest, HiveFileIsFoundFromTheEnvironment) {
    EXPECT_EQ(fw::RegistryHive::FilePath(), HiveFile().string());
    setenv("XDG_CONFIG_HOME", "relative/config", 1);  // not absolute: ignored
    EXPECT_EQ(fw::RegistryHive::FilePath(), (root_ / "home/.config/vokta/registry.reg").string());
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(fw::RegistryHive::FilePath(), (root_ / "home/.config/vokta/registry.reg").string());
}

TEST_F(RegistryTest, HiveKeepsKeysValuesAndTheirKinds) {
    fw::RegistryHive hive;
    hive.SetDword(kUnit1Path, "Top", 0xa0);
    hive.SetDword(kUnit1Path, "Left", 0xfffffff8);
    hive.SetString(kAboutPath, "Name", "表示 \\ \"quoted\"");  // 表 ends in a backslash byte
    hive.SetDword(kAboutPath, "Top", 0);
    ASSERT_NO_THROW(hive.Save(HiveFile()));

    // Escaping goes byte by byte: 表 is 95 5C, and its 5C is doubled like any real backslash, hence
    // the extra backslash between 表 and 示. Dwords are eight lower-case hex digits, and keys and
    // values stand in the order in which they were first set.
    EXPECT_EQ(ReadText(HiveFile()),
              "REGEDIT4\n\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QOV\\VOKTA_E\\UNIT1]\n"
              "\"Top\"=dword:000000a0\n"
              "\"Left\"=dword:fffffff8\n\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QOV\\VOKTA_E\\Aboutman]\n"
              "\"Name\"=\"表\\示 \\\\ \\\"quoted\\\"\"\n"
              "\"Top\"=dword:00000000\n\n");

    fw::RegistryHive loaded = fw::RegistryHive::Load(HiveFile());
    const fw::RegistryValue* left = loaded.Find(kUnit1Path, "Left");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->kind, fw::RegistryValue::Kind::Dword);
    EXPECT_EQ(left->dword, 0xfffffff8u);
    const fw::RegistryValue* name = loaded.Find(kAboutPath, "Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->kind, fw::RegistryValue::Kind::String);
    EXPECT_EQ(name->text, "表示 \\ \"quoted\"");
    // Equal text after a round trip also covers the order and the values that are not looked up
    // singly above.
    EXPECT_EQ(loaded.Text(), hive.Text());
}

TEST_F(RegistryTest, KeyAndValueNamesIgnoreCase) {
    fw::RegistryHive hive;
    hive.SetDword(kUnit1Path, "Top", 1);
    hive.SetDword("hkey_local_machine\\software\\qov\\vokta_e\\unit1", "TOP", 2);
    const fw::RegistryValue* top = hive.Find("HKEY_LOCAL_MACHINE\\Software\\Qov\\Vokta_E\\Unit1", "top");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->dword, 2u);
    // The second write replaced the number but kept the first spelling, Top rather than TOP, and
    // added no second key.
    EXPECT_EQ(hive.Text(), "REGEDIT4\n\n[" + kUnit1Path + "]\n\"Top\"=dword:00000002\n\n");

    // The trail byte of a double-byte character is not a letter: ア (83 41) and
    // ヂ (83 61) differ only in a byte that looks like 'A' and 'a'.
    hive.SetDword(kUnit1Path, "ア", 3);
    EXPECT_EQ(hive.Find(kUnit1Path, "ヂ"), nullptr);
}

TEST_F(RegistryTest, HiveRefusesTextsThatWouldBreakItsLines) {
    fw::RegistryHive hive;
    EXPECT_FALSE(hive.SetDword(kUnit1Path, "To\np", 1));
    EXPECT_FALSE(hive.SetString(kUnit1Path, "Name", "two\r\nlines"));
    EXPECT_FALSE(hive.SetDword("", "Top", 1));
    // A refused write leaves nothing behind, not even an empty key: the two refused writes to this
    // key did not create it.
    EXPECT_FALSE(hive.HasKey(kUnit1Path));
}

TEST_F(RegistryTest, WrittenValuesAreReadBackInAnotherAccessor) {
    {
        fw::Registry registry;
        ASSERT_TRUE(registry.OpenKey(kUnit1, true));
        registry.WriteInteger("Top", 160);
        registry.WriteInteger("Left", -8);
        registry.WriteInteger("Width", 640);
        registry.WriteInteger("Height", 480);
        registry.CloseKey();
    }
    // The first accessor is gone by now, so these numbers can only come from the file. The key and
    // "left" are spelled differently from the writing side on purpose, and -8 has to survive being
    // stored as an unsigned dword, fffffff8.
    fw::Registry registry;
    ASSERT_TRUE(registry.OpenKey("software\\qov\\vokta_e\\unit1", false));
    EXPECT_EQ(registry.ReadInteger("Top"), 160);
    EXPECT_EQ(registry.ReadInteger("left"), -8);
    EXPECT_EQ(registry.ReadInteger("Width"), 640);
    EXPECT_EQ(registry.ReadInteger("Height"), 480);
    EXPECT_EQ(ModeOf(HiveFile()), 0600u);
    EXPECT_EQ(ModeOf(HiveFile().parent_path()), 0700u);
    EXPECT_EQ(ModeOf(root_ / "config"), 0700u);
}

TEST_F(RegistryTest, StringsAreReadBackAndADwordIsNoString) {
    {
        fw::Registry registry;
        ASSERT_TRUE(registry.OpenKey(kUnit1, true));
        registry.WriteString("Folder", "/home/u/.wine/drive_c/能見 \"x\"");
        registry.WriteInteger("Top", 1);
    }
    fw::Registry registry;
    ASSERT_TRUE(registry.OpenKey(kUnit1, false));
    EXPECT_EQ(registry.ReadString("folder"), "/home/u/.wine/drive_c/能見 \"x\"");
    // Kinds are not converted in either direction: a dword does not read as text, nor text as a
    // number.
    EXPECT_THROW(registry.ReadString("Top"), fw::RegistryError);
    EXPECT_THROW(registry.ReadInteger("Folder"), fw::RegistryError);
    EXPECT_THROW(registry.WriteString("Folder", "two\nlines"), fw::RegistryError);
}

// Saving rewrites the whole file, so a write to one key must carry along keys it never opened.
// Were only UNIT1 written, the string Width below Aboutman would be lost.
TEST_F(RegistryTest, WritingKeepsTheOtherKeysAndTheirKinds) {
    WriteText(HiveFile(),
              "REGEDIT4\n\n"
              "[" + kAboutPath + "]\n"
              "\"Width\"=\"wide\"\n\n");
    fw::Registry registry;
    ASSERT_TRUE(registry.OpenKey(kUnit1, true));
    registry.WriteInteger("Top", 1);
    // Opening a second key without CloseKey moves the accessor there; reads now go to Aboutman.
    ASSERT_TRUE(registry.OpenKey("SOFTWARE\\QOV\\VOKTA_E\\Aboutman", false));
    EXPECT_EQ(RegistryErrorOf([&] { registry.ReadInteger("Width"); }), "'Width' の値を読めません");
    fw::RegistryHive saved = fw::RegistryHive::Load(HiveFile());
    const fw::RegistryValue* width = saved.Find(kAboutPath, "Width");
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->text, "wide");
}

TEST_F(RegistryTest, ReadIntegerFailsForAnythingButAStoredDword) {
    WriteText(HiveFile(),
              "REGEDIT4\n\n"
              "[" + kUnit1Path + "]\n"
              "\"Top\"=dword:00000010\n"
              "\"Width\"=\"640\"\n\n");
    fw::Registry registry;
    // Top is in the file, but no key is open yet. The failed OpenKey below must not leave one open
    // either, and CloseKey at the end brings back the same error.
    EXPECT_EQ(RegistryErrorOf([&] { registry.ReadInteger("Top"); }), "'Top' の値を読めません");
    EXPECT_FALSE(registry.OpenKey("SOFTWARE\\QOV\\VOKTA_E\\Aboutman", false));
    EXPECT_EQ(RegistryErrorOf([&] { registry.ReadInteger("Top"); }), "'Top' の値を読めません");

    ASSERT_TRUE(registry.OpenKey(kUnit1, false));
    // The stored digits are hexadecimal: 00000010 is 16.
    EXPECT_EQ(registry.ReadInteger("Top"), 16);
    EXPECT_EQ(RegistryErrorOf([&] { registry.ReadInteger("Width"); }), "'Width' の値を読めません");
    EXPECT_EQ(RegistryErrorOf([&] { registry.ReadInteger("Height"); }), "'Height' の値を読めません");
    registry.CloseKey();
    EXPECT_EQ(RegistryErrorOf([&] { registry.ReadInteger("Top"); }), "'Top' の値を読めません");
}

TEST_F(RegistryTest, DamagedFilesReadAsMissingKeys) {
    struct Case {
        const char* what;
        std::string contents;
    };
    // The binary case gives its length, 7, because it starts with a zero byte; taken as a C string
    // it would end there and merely repeat the empty case.
    const Case cases[] = {
        {"empty", ""},
        {"no header", "[" + kUnit1Path + "]\n\"Top\"=dword:00000010\n"},
        {"other header", "Windows Registry Editor Version 5.00\n\n[" + kUnit1Path + "]\n\"Top\"=dword:00000010\n"},
        {"binary", std::string("\x00\xff\x81[\"\n\\", 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteText(HiveFile(), c.contents);
        fw::Registry registry;
        EXPECT_FALSE(registry.OpenKey(kUnit1, false));
        EXPECT_THROW(registry.ReadInteger("Top"), fw::RegistryError);
    }
}

// Nine digits are refused even where the value would fit (0000000a0), while a single digit is
// accepted and written back as 00000007. Orphan stands before any key. The header without its
// closing bracket also takes the values below it out of play: otherwise the last Top would turn
// UNIT1's a0 into 1. Line ends come in as CR LF and go out as LF.
TEST_F(RegistryTest, LinesThatCannotBeReadAreSkipped) {
    WriteText(HiveFile(),
              "REGEDIT4\r\n\r\n"
              "\"Orphan\"=dword:00000001\r\n"
              "[" + kUnit1Path + "]\r\n"
              "\"Top\"=dword:000000a0\r\n"
              "\"Left\"=dword:zz\r\n"
              "\"Width\"=dword:123456789\r\n"
              "\"Height\"=dword:0000000a0\r\n"
              "\"Height\"=dword:\r\n"
              "garbage\r\n"
              "\"Name\"=\"unterminated\r\n"
              "\"Other\"=\"text\"trailing\r\n"
              "\"Small\"=dword:7\r\n"
              "[" + kAboutPath + "\r\n"
              "\"Top\"=dword:00000001\r\n");
    fw::RegistryHive hive = fw::RegistryHive::Load(HiveFile());
    EXPECT_EQ(hive.Text(),
              "REGEDIT4\n\n"
              "[" + kUnit1Path + "]\n"
              "\"Top\"=dword:000000a0\n"
              "\"Small\"=dword:00000007\n\n");
}

// Whatever stands where the file belongs reads as no keys at once: nothing
// blocks (a FIFO without a writer) or reads without end (/dev/zero).
TEST_F(RegistryTest, UnreadableFileReadsAsMissingKeysAtOnce) {
    const std::string valid = "REGEDIT4\n\n[" + kUnit1Path + "]\n\"Top\"=dword:00000010\n";
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"directory", [&] { fs::create_directories(HiveFile()); }},
        {"FIFO", [&] { ASSERT_EQ(mkfifo(HiveFile().c_str(), 0600), 0); }},
        {"link to /dev/zero", [&] { fs::create_symlink("/dev/zero", HiveFile()); }},
        {"over 1 MiB", [&] { WriteText(HiveFile(), valid + std::string(1 << 20, '\n')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous round may have left a directory, a FIFO or a link here. remove_all deletes
        // a link itself, not what it points to.
        fs::remove_all(HiveFile());
        fs::create_directories(HiveFile().parent_path());
        // An ASSERT that fails inside plant only leaves the lambda; the round still goes on.
        c.plant();
        alarm(10);  // a hang ends the test program rather than the test run
        fw::Registry registry;
        EXPECT_FALSE(registry.OpenKey(kUnit1, false));
        alarm(0);
    }
    // The padding brings the file to exactly 1048576 bytes. The case above exceeds that by the
    // length of valid.
    WriteText(HiveFile(), valid + std::string((1 << 20) - valid.size(), '\n'));  // just within the limit
    EXPECT_TRUE(fw::Registry().OpenKey(kUnit1, false));
}

TEST_F(RegistryTest, WriteThatCannotBeSavedNamesTheValue) {
    fw::Registry registry;
    // No key is open, which gives the same message as the failed save further down.
    EXPECT_EQ(RegistryErrorOf([&] { registry.WriteInteger("Top", 1); }), "'Top' の設定に失敗しました");

    WriteText(root_ / "plain-file", "");
    setenv("XDG_CONFIG_HOME", (root_ / "plain-file" / "config").c_str(), 1);
    // Opening with creation succeeds even though a plain file stands where a parent directory is
    // needed; the trouble surfaces at the first write.
    ASSERT_TRUE(registry.OpenKey(kUnit1, true));
    EXPECT_EQ(RegistryErrorOf([&] { registry.WriteInteger("Top", 1); }), "'Top' の設定に失敗しました");
}

TEST_F(RegistryTest, FailedSaveLeavesNoTemporaryFile) {
    fw::Registry registry;
    ASSERT_TRUE(registry.OpenKey(kUnit1, true));
    // This first save creates the directory and the file that the next steps swap for a directory.
    registry.WriteInteger("Top", 1);
    fs::remove(HiveFile());
    fs::create_directories(HiveFile());  // the rename over it fails
    EXPECT_EQ(RegistryErrorOf([&] { registry.WriteInteger("Left", 2); }), "'Left' の設定に失敗しました");
    // The {} is the end iterator, so the vector takes in the whole directory; a leftover temporary
    // file would show up as a second entry.
    std::vector<fs::path> entries(fs::directory_iterator(HiveFile().parent_path()), {});
    EXPECT_EQ(entries, std::vector<fs::path>{HiveFile()});
}

}  // namespace
