// The tables of texts: both languages hold the same keys with the same values, words take
// their values in place, and a run speaks the language it was told, else the one stored,
// else the system's.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "game/foundation/EventHub.h"
#include "game/texts/Language.h"
#include "game/texts/TextTable.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// Exercises the table of texts from its plain functions up to a live component. The first three
// tests feed rows of cases to functions that need no world: comparing two tables, filling marks
// with values, and turning a locale or code into a language. The last two add a TextTable to an
// object in a TestWorld, where the language it speaks also depends on what engine::Settings holds,
// so a stored word has to be written before the component is added.
TextTable::Tables Tables(TextTable::Entries zh, TextTable::Entries en) {
    // Both arguments have the same type, so a swapped pair still compiles; Chinese goes first, as
    // the file names handed to FirstGap do.
    return {std::move(zh), std::move(en)};
}

TEST(TextTable, AKeyOneTableLacksOrAValueItDropsIsOneLineNamingTheKeyAndTheTable) {
    struct Case {
        const char* what;
        TextTable::Tables tables;
        // nullopt when the tables agree, else the whole expected line.
        std::optional<std::string> gap;
    };
    // A missing key is blamed on the table that lacks it, but differing values are put on the
    // English file whether it drops a mark or adds one. Only which marks occur counts, not their
    // order: "{0} {1}" against "{1} of {0}" is no gap.
    const Case cases[] = {
        {"the same keys", Tables({{"a.b", "甲"}, {"c", "{0} 乙"}}, {{"a.b", "A"}, {"c", "B {0}"}}),
         std::nullopt},
        {"missing in English", Tables({{"a.b", "甲"}, {"pause.title", "暂停"}}, {{"a.b", "A"}}),
         "en.json: \"pause.title\": missing from the English table of texts"},
        {"missing in Chinese", Tables({{"a.b", "甲"}}, {{"a.b", "A"}, {"extra", "X"}}),
         "zh.json: \"extra\": missing from the Chinese table of texts"},
        {"a value dropped", Tables({{"wave", "{0}/{1}"}}, {{"wave", "{0}"}}),
         "en.json: \"wave\" takes other values ({0}, {1}...) than its Chinese words"},
        {"a value the code never gives", Tables({{"gems", "+{0}"}}, {{"gems", "+{0} {2}"}}),
         "en.json: \"gems\" takes other values ({0}, {1}...) than its Chinese words"},
        {"the values in another order", Tables({{"buy", "{0} {1}"}}, {{"buy", "{1} of {0}"}}),
         std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextTable::FirstGap(c.tables, "zh.json", "en.json"), c.gap) << c.what;
}

TEST(TextTable, WordsTakeTheirValuesInPlaceAndLeaveOtherBracesAlone) {
    struct Case {
        const char* pattern;
        std::vector<std::string> values;
        const char* words;
    };
    // Marks count from 0 and may repeat: with values a and b, "{1} of {0}, {1}" gives "b of a, b".
    // Braces that hold no number, or never close, come through unchanged.
    const Case cases[] = {
        {"WAVE: {0}/{1}", {"3", "10"}, "WAVE: 3/10"},
        {"{1} of {0}, {1}", {"a", "b"}, "b of a, b"},
        {"+{0} 宝石! ", {"62"}, "+62 宝石! "},
        {"{0} {9} {x} {", {"v"}, "v {9} {x} {"},  // no value 9: the mark stays
        {"no values", {}, "no values"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextTable::Fill(c.pattern, c.values), c.words) << c.pattern;
}

TEST(TextTable, ALocaleOfChineseOrOfNoneSpeaksChineseAndAnyOtherEnglish) {
    struct Case {
        const char* locale;
        Language language;
    };
    // The language part has to be exactly zh, ended by the string's end, "_" or "-": "zh-TW" is
    // Chinese, "zhx" is English. An empty name, C and POSIX name no language and count as Chinese.
    const Case cases[] = {
        {"", Language::zh},          {"C", Language::zh},           {"C.UTF-8", Language::zh},
        {"POSIX", Language::zh},     {"zh_CN.UTF-8", Language::zh}, {"zh-TW", Language::zh},
        {"zh", Language::zh},        {"en_US.UTF-8", Language::en}, {"en-US", Language::en},
        {"de_DE@euro", Language::en}, {"fr", Language::en},          {"zhx", Language::en},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
    // Codes are matched exactly, case included, and an unknown one gives nullopt instead of a
    // default language.
    EXPECT_EQ(LanguageOfCode("en"), Language::en);
    EXPECT_EQ(LanguageOfCode("zh"), Language::zh);
    EXPECT_EQ(LanguageOfCode("EN"), std::nullopt);
    EXPECT_EQ(LanguageOfCode(""), std::nullopt);
}

TEST(TextTable, ARunSpeaksItsOwnLanguageElseTheStoredOneElseTheSystems) {
    struct Case {
        const char* what;
        std::optional<Language> forRun;
        const char* stored;  // nullptr: nothing stored
        Language preferred;
        Language spoken;
    };
    // The rows that test precedence make the sources disagree: with "en" stored and English
    // preferred, a run told zh must still speak Chinese.
    const Case cases[] = {
        {"nothing said", std::nullopt, nullptr, Language::zh, Language::zh},
        {"the system's", std::nullopt, nullptr, Language::en, Language::en},
        {"stored over the system's", std::nullopt, "zh", Language::en, Language::zh},
        {"the run's over the stored", Language::zh, "en", Language::en, Language::zh},
        {"a stored word the game does not know", std::nullopt, "klingon", Language::en,
         Language::en},
    };
    const TextTable::Tables tables = Tables({{"k", "字"}}, {{"k", "word"}});
    for (const Case& c : cases) {
        testing_support::TestWorld world;
        // Comes before AddComponent because the language is checked right after it, with no frame
        // stepped in between.
        if (c.stored) engine::Settings::SetString(TextTable::kSettingsKey, c.stored);
        auto& texts = engine::CreateGameObject("texts").AddComponent<TextTable>(
            tables, LanguageChoice{c.forRun, c.preferred});
        EXPECT_EQ(texts.language(), c.spoken) << c.what;
        EXPECT_EQ(texts.Get("k"), c.spoken == Language::zh ? "字" : "word") << c.what;
    }
}

// The player's choice is spoken at once, heard by every text on view, and stored; a key the
// tables do not have is a mistake of the code, never a blank.
TEST(TextTable, AChoiceIsHeardAtOnceAndStoredAndAnUnknownKeyThrowsNamingIt) {
    testing_support::TestWorld world;
    const TextTable::Tables tables = Tables({{"k", "字"}}, {{"k", "word"}});
    // The default choice has to start in Chinese, or choosing English below would change nothing
    // and the count would not reach 1.
    auto& texts = engine::CreateGameObject("texts").AddComponent<TextTable>(tables,
                                                                            LanguageChoice{});
    int heard = 0;
    struct Ear {
        int* count;
        void Hear() { ++*count; }
    } ear{&heard};
    EventHub::OnLanguageChanged.Subscribe(&ear, &Ear::Hear);
    texts.Choose(Language::en);
    EXPECT_EQ(texts.Get("k"), "word");
    EXPECT_EQ(engine::Settings::GetString(TextTable::kSettingsKey), "en");
    texts.Choose(Language::en);  // the same again: stored, nothing to read again
    EXPECT_EQ(heard, 1);
    texts.Choose(Language::zh);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(engine::Settings::GetString(TextTable::kSettingsKey), "zh");
    // The hub was given a pointer to a local, so it must let go before ear leaves scope. The
    // checks above are EXPECT, which carry on after a failure, so this line is still reached.
    EventHub::OnLanguageChanged.Unsubscribe(&ear, &Ear::Hear);
    try {
        (void)texts.Get("no.such.key");
        // Reached only when Get returns; without it, a missing exception would pass unnoticed.
        ADD_FAILURE() << "an unknown key was answered";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "texts: no words under \"no.such.key\"");
    }
}

}  // namespace
}  // namespace game
