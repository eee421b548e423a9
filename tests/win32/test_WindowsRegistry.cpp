// The registry accessor on Windows' own registry: dwords under
// HKEY_CURRENT_USER, the values of an older version under
// HKEY_LOCAL_MACHINE read while the user has none, and anything but a dword
// read as a failure.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "framework/base/Exception.h"
#include "framework/system/Registry.h"
#include "tests/support/TestSupport.h"

using namespace test_support;

namespace {

const char kKey[] = "SOFTWARE\\QOV\\VOKTA_E\\UNIT1";
const wchar_t kWideKey[] = L"SOFTWARE\\QOV\\VOKTA_E\\UNIT1";

// Fixture that sets up and checks values with the Windows calls themselves, so the accessor is
// compared with the registry and not with its own reading.
class WindowsRegistry : public ::testing::Test {
protected:
    static void Set(HKEY root, const wchar_t* name, DWORD type, const void* data, DWORD size) {
        // A failed ASSERT leaves only this helper; the test is marked failed but goes on.
        ASSERT_EQ(RegSetKeyValueW(root, kWideKey, name, type, data, size), ERROR_SUCCESS);
    }
    static void SetDword(HKEY root, const wchar_t* name, DWORD value) { Set(root, name, REG_DWORD, &value, sizeof value); }
    static std::optional<DWORD> DwordAt(HKEY root, const wchar_t* name) {
        DWORD value = 0, size = sizeof value;
        // The flag admits dwords only, so a value of another type gives nullopt just as an absent
        // one does.
        if (RegGetValueW(root, kWideKey, name, RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
            return std::nullopt;
        return value;
    }
    static bool KeyExists(HKEY root) {
        HKEY key = nullptr;
        if (RegOpenKeyExW(root, kWideKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
        RegCloseKey(key);
        return true;
    }
    // Opens the key without creating it, with a new accessor for each name, and gives "(no
    // failure)" when the value reads well.
    static std::string ReadFailure(const char* name) {
        fw::Registry registry;
        registry.OpenKey(kKey, false);
        return FailureMessage<fw::RegistryError>([&] { registry.ReadInteger(name); });
    }

    RegistrySandbox sandbox;
};

TEST_F(WindowsRegistry, ValuesAreDwordsUnderTheCurrentUser) {
    {
        fw::Registry registry;
        ASSERT_TRUE(registry.OpenKey(kKey, true));
        registry.WriteInteger("Top", -100);
        registry.WriteInteger("Left", 5000);
        EXPECT_EQ(registry.ReadInteger("Top"), -100);
    }
    // -100 is stored as its two's complement: 0x100000000 - 100 = 0xffffff9c.
    EXPECT_EQ(DwordAt(HKEY_CURRENT_USER, L"Top"), 0xffffff9cu);
    EXPECT_EQ(DwordAt(HKEY_CURRENT_USER, L"left"), 5000u);  // names ignore case
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE));
}

TEST_F(WindowsRegistry, StringsAreReadBackAndADwordIsNoString) {
    {
        fw::Registry registry;
        ASSERT_TRUE(registry.OpenKey(kKey, true));
        // The second byte of 能 in CP932 is 0x5C, a backslash, so the text must come back without
        // being split or escaped there.
        registry.WriteString("InitialDir", "C:\\ゲーム\\能見");
        registry.WriteInteger("Top", 1);
    }
    // A second accessor, so the string has to come from the registry; it is asked for in another
    // letter case.
    fw::Registry registry;
    ASSERT_TRUE(registry.OpenKey(kKey, false));
    EXPECT_EQ(registry.ReadString("initialdir"), "C:\\ゲーム\\能見");
    EXPECT_EQ(FailureMessage<fw::RegistryError>([&] { registry.ReadString("Top"); }), "'Top' の値を読めません");
}

TEST_F(WindowsRegistry, AMissingKeyIsNotCreatedByReadingAndFailsEveryValue) {
    fw::Registry registry;
    EXPECT_FALSE(registry.OpenKey(kKey, false));
    EXPECT_EQ(FailureMessage<fw::RegistryError>([&] { registry.ReadInteger("Top"); }), "'Top' の値を読めません");
    EXPECT_EQ(FailureMessage<fw::RegistryError>([&] { registry.WriteInteger("Top", 1); }), "'Top' の設定に失敗しました");
    // Checked after the failed write as well, so neither opening nor writing has made the key.
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER));
}

TEST_F(WindowsRegistry, AnythingButADwordReadsAsAFailure) {
    SetDword(HKEY_CURRENT_USER, L"Top", 100);
    const wchar_t text[] = L"500";
    // The size counts the terminating null, as REG_SZ data should: four characters of two bytes, 8
    // in all.
    Set(HKEY_CURRENT_USER, L"Width", REG_SZ, text, sizeof text);
    // The value would fit in a dword, but the type is what counts.
    const ULONGLONG wide = 400;
    Set(HKEY_CURRENT_USER, L"Height", REG_QWORD, &wide, sizeof wide);
    // Four bytes, exactly a dword's size, so a check of the size alone would let this through.
    Set(HKEY_CURRENT_USER, L"Left", REG_BINARY, "\x01\x02\x03\x04", 4);
    EXPECT_EQ(ReadFailure("Width"), "'Width' の値を読めません");
    EXPECT_EQ(ReadFailure("Height"), "'Height' の値を読めません");
    EXPECT_EQ(ReadFailure("Left"), "'Left' の値を読めません");
    EXPECT_EQ(ReadFailure("Top"), "(no failure)");
}

TEST_F(WindowsRegistry, AnOlderVersionsMachineValuesAreReadUntilTheUserHasItsOwn) {
    SetDword(HKEY_LOCAL_MACHINE, L"Top", 1);
    SetDword(HKEY_LOCAL_MACHINE, L"Left", 2);
    {
        fw::Registry registry;
        ASSERT_TRUE(registry.OpenKey(kKey, false));
        EXPECT_EQ(registry.ReadInteger("Top"), 1);
        EXPECT_EQ(registry.ReadInteger("Left"), 2);
    }
    {
        fw::Registry registry;
        // Opening with true creates the user's key, still without values, so reading goes on to
        // the machine's until the write below.
        ASSERT_TRUE(registry.OpenKey(kKey, true));
        EXPECT_EQ(registry.ReadInteger("Top"), 1);  // an empty key of the user's counts as none
        registry.WriteInteger("Top", 7);
    }
    fw::Registry registry;
    ASSERT_TRUE(registry.OpenKey(kKey, false));
    EXPECT_EQ(registry.ReadInteger("Top"), 7);
    // One placement is read from one key: the user's has no Left.
    EXPECT_THROW(registry.ReadInteger("Left"), fw::RegistryError);
    // The user's write of 7 left the machine's value alone.
    EXPECT_EQ(DwordAt(HKEY_LOCAL_MACHINE, L"Top"), 1u);
}

}  // namespace
