// Which language the programs speak, and the catalogues they read it from:
// the rule as tables, and a damaged or partial catalogue falling back to
// the Japanese source texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/base/Translation.h"
#include "framework/system/Language.h"
#include "framework/system/MessageCatalogue.h"
#include "tests/support/EnglishCatalogue.h"

using namespace test_support;

namespace {

TEST(LanguageRule, TheLocaleVariablesDecideInGettextsOrder) {
    struct Case {
        fw::LocaleVariables locale;
        const char* language;
    };
    const Case cases[] = {
        {{}, ""},
        {{"", "", "", "C"}, ""},
        {{"", "", "", "POSIX"}, ""},
        {{"", "", "", "C.UTF-8"}, ""},
        {{"en", "", "", "C.UTF-8"}, ""},  // LANGUAGE counts for nothing in the C locale
        {{"", "", "", "ja_JP.UTF-8"}, ""},
        {{"", "", "", "ja_JP.eucJP"}, ""},
        {{"", "", "", "en_US.UTF-8"}, "en"},
        {{"", "", "", "en_GB"}, "en"},
        {{"", "", "", "de_DE.UTF-8"}, "en"},  // no German catalogue yet: English
        {{"", "", "", "pt_BR.UTF-8@euro"}, "en"},
        {{"", "C", "", "en_US.UTF-8"}, ""},  // LC_ALL before LANG
        {{"", "en_US.UTF-8", "", "ja_JP.UTF-8"}, "en"},
        {{"", "", "ja_JP.UTF-8", "en_US.UTF-8"}, ""},  // LC_MESSAGES before LANG
        {{"", "", "en_US.UTF-8", "ja_JP.UTF-8"}, "en"},
        {{"", "ja_JP.UTF-8", "en_US.UTF-8", ""}, ""},  // LC_ALL before LC_MESSAGES
        {{"ja", "", "", "en_US.UTF-8"}, ""},  // LANGUAGE before the locale
        {{"en", "", "", "ja_JP.UTF-8"}, "en"},
        {{"de:ja", "", "", "en_US.UTF-8"}, ""},  // the first with a catalogue or Japanese
        {{"de:en:ja", "", "", "ja_JP.UTF-8"}, "en"},
        {{"de:fr", "", "", "ja_JP.UTF-8"}, "en"},
        {{"::", "", "", "ja_JP.UTF-8"}, ""},  // an empty list is no list
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::CatalogueLanguageOfLocale(c.locale), c.language)
            << "LANGUAGE=" << c.locale.Language << " LC_ALL=" << c.locale.All
            << " LC_MESSAGES=" << c.locale.Messages << " LANG=" << c.locale.Lang;
}

TEST(LanguageRule, WindowsLanguageIdsGiveJapaneseOnlyForJapaneseAndTheNeutralIds) {
    const std::pair<unsigned, const char*> cases[] = {
        {0x0411, ""},    {0x0011, ""},    {0x0000, ""},    {0x007F, ""},   {0x0409, "en"},
        {0x0809, "en"},  {0x0407, "en"},  {0x0804, "en"},  {0x0412, "en"}, {0x0C0A, "en"},
    };
    for (auto [id, language] : cases) EXPECT_EQ(fw::CatalogueLanguageOfWindows(id), language) << std::hex << id;
}

// A compiled catalogue of entries (the header first, its source empty) in
// either byte order, laid out as msgfmt lays it out.
std::string MessageCatalogueBytes(const std::vector<std::pair<std::string, std::string>>& entries, bool bigEndian) {
    std::string bytes;
    auto word = [&](std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (bigEndian ? 24 - 8 * i : 8 * i));
    };
    const std::uint32_t count = static_cast<std::uint32_t>(entries.size());
    const std::uint32_t sources = 28, translations = sources + 8 * count;
    std::uint32_t text = translations + 8 * count;
    std::string texts;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> placed;
    for (int side = 0; side < 2; ++side)
        for (const auto& entry : entries) {
            const std::string& s = side == 0 ? entry.first : entry.second;
            placed.push_back({static_cast<std::uint32_t>(s.size()), text});
            texts += s + '\0';
            text += static_cast<std::uint32_t>(s.size() + 1);
        }
    for (std::uint32_t value : {0x950412DEu, 0u, count, sources, translations, 0u, 0u}) word(value);
    for (auto [length, offset] : placed) {
        word(length);
        word(offset);
    }
    return bytes + texts;
}

const std::vector<std::pair<std::string, std::string>> kEntries = {
    {"", "Content-Type: text/plain; charset=CP932\n"}, {"終了", "Exit"}, {"検索", ""}};

TEST(MessageCatalogue, ReadsBothByteOrdersAndTheBuiltEnglishCatalogue) {
    for (bool bigEndian : {false, true}) {
        auto catalogue = fw::MessageCatalogue::Read(MessageCatalogueBytes(kEntries, bigEndian));
        ASSERT_TRUE(catalogue) << bigEndian;
        EXPECT_EQ(catalogue->Find("終了"), "Exit");
        EXPECT_EQ(catalogue->Find("ヘルプ"), std::nullopt);
        EXPECT_EQ(catalogue->Find(""), std::nullopt);  // the header is no text
    }
    auto english = fw::MessageCatalogue::Read(EnglishCatalogueBytes());
    ASSERT_TRUE(english);
    EXPECT_EQ(english->Find("値が無効です。有効値は（0～%s）です。"), "Invalid value. The valid values are 0 to %s.");
}

TEST(MessageCatalogue, ADamagedCatalogueIsNoneAtAll) {
    const std::string sound = MessageCatalogueBytes(kEntries, false);
    std::string wrongMagic = sound, pastTheEnd = sound, noNul = sound, newRevision = sound;
    wrongMagic[0] = 'x';
    pastTheEnd[28 + 8 + 4] = '\x7F';  // the first text's offset
    noNul.back() = 'x';
    newRevision[7] = 1;  // a major revision this reader does not know
    for (const std::string& damaged :
         {std::string(), sound.substr(0, 3), sound.substr(0, 27), sound.substr(0, sound.size() - 1), wrongMagic,
          pastTheEnd, noNul, newRevision, std::string(4096, '\xFF')})
        EXPECT_EQ(fw::MessageCatalogue::Read(damaged), nullptr) << damaged.size();
}

TEST(Translate, GivesTheSourceWithoutACatalogueAndForAMissingOrEmptyTranslation) {
    EXPECT_EQ(fw::Translate("終了"), "終了");
    fw::UseCatalogue(fw::MessageCatalogue::Read(MessageCatalogueBytes(kEntries, false)));
    EXPECT_EQ(fw::Translate("終了"), "Exit");
    EXPECT_EQ(fw::Translate("検索"), "検索");  // an empty translation never blanks a caption
    EXPECT_EQ(fw::Translate("ヘルプ"), "ヘルプ");
    EXPECT_EQ(fw::Translate(""), "");
    fw::UseCatalogue(nullptr);
    EXPECT_EQ(fw::Translate("終了"), "終了");
}

}  // namespace
