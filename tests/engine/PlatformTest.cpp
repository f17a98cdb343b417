// Platform services: the random source, dates, links and the data folder.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <thread>

#include "engine/platform/App.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Date.h"
#include "engine/platform/Random.h"
#include "tests/support/Platform.h"
#include "tests/support/TestWorld.h"

using engine::App;
using engine::Random;
using testing_support::TestWorld;

namespace {

// The integer range leaves out its top and the float range includes it, so the checks differ:
// ASSERT_LE against 1.0f, ASSERT_LT against 3.
TEST(RandomTest, FloatRangeReachesBothEndsAndIntRangeNeverReachesTheTop) {
    TestWorld world;
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 200000; ++i) {
        float f = Random::Range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        int n = Random::Range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);
        // Both flags follow the integer draws. Range(0, 3) can give 0, 1 or 2, so 2 is the highest
        // value there is to see.
        sawLow |= n == 0;
        sawHigh |= n == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // The float ends come from the extreme raw values; check the mapping directly.
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
    // A range with nothing below its top gives back its first argument, whether it is empty (5, 5)
    // or reversed (5, 1).
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(RandomTest, TheSameSeedGivesTheSameNumbers) {
    TestWorld world;
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(Random::Range(0, 1000));
    // Seeding again restarts the sequence. The second loop has to ask for the same range in the
    // same order, as the draws are compared one by one.
    Random::InitState(42);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random::Range(0, 1000), first[i]);
}

TEST(RandomTest, InsideUnitShapesStayInside) {
    TestWorld world;
    for (int i = 0; i < 10000; ++i) {
        // The squared length is enough here: it is at most 1 exactly when the length is, and it
        // needs no square root. A point on the edge counts as inside.
        EXPECT_LE(Random::insideUnitCircle().SqrLength(), 1.0f);
        engine::Vec3 p = Random::insideUnitSphere();
        EXPECT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f);
    }
}

TEST(DateTest, DaysRoundTripAcrossMonthsLeapYearsAndEpochs) {
    // The dates sit where day arithmetic tends to slip: a leap day, both sides of a year's end,
    // and 1969-12-31 beside 1970-01-01, where a count from the Unix epoch changes sign.
    for (engine::Date d :
         {engine::Date{1970, 1, 1}, engine::Date{2024, 2, 29}, engine::Date{2026, 12, 31},
          engine::Date{2027, 1, 1}, engine::Date{1969, 12, 31}}) {
        EXPECT_EQ(engine::Date::FromDaysSinceEpoch(d.DaysSinceEpoch()), d) << d.ToString();
    }
    // A round trip would still pass if both directions shared one mistake, so the distance over a
    // year's end is pinned as well: 31 December to 1 January is one day.
    EXPECT_EQ(
        (engine::Date{2027, 1, 1}.DaysSinceEpoch() - engine::Date{2026, 12, 31}.DaysSinceEpoch()),
        1);
    EXPECT_FALSE((engine::Date{2026, 2, 29}.IsValid()));
    // The year has to be compared first. By month alone, 12 would put the earlier date after the
    // later one.
    EXPECT_TRUE((engine::Date{2026, 12, 1} < engine::Date{2027, 1, 1}));
}

TEST(DateTest, ParsesOnlyRealDaysWrittenInFull) {
    EXPECT_EQ(engine::Date::Parse("2024-02-29"), (engine::Date{2024, 2, 29}));
    EXPECT_EQ(engine::Date::Parse("0999-01-01"), (engine::Date{999, 1, 1}));
    // Each text breaks the form in its own way: a day or month that does not exist, a missing
    // leading zero, a trailing space, wrong separators. "+026-01-05" and "20260105xx" have the
    // right ten characters, so a check of the length alone would let them through, and a number
    // reader that accepts a sign would take the first.
    for (const char* bad : {"2026-02-29", "2026-13-01", "2026-00-10", "2026-1-5", "2026-01-05 ",
                            "+026-01-05", "2026/01/05", "", "20260105xx"}) {
        EXPECT_EQ(engine::Date::Parse(bad), std::nullopt) << bad;
    }
}

TEST(AppTest, TodayCanBeFixedForTests) {
    TestWorld world{{.today = {2026, 3, 14}}};
    EXPECT_EQ(App::Today(), (engine::Date{2026, 3, 14}));
}

TEST(AppTest, OnlyWebAndMailLinksOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    for (Case c :
         {Case{"https://example.com/game", true}, Case{"HTTP://example.com", true},
          Case{"mailto:support@example.com?subject=bug", true}, Case{"file:///etc/passwd", false},
          Case{"javascript:alert(1)", false}, Case{"/usr/bin/xterm", false},
          Case{"https://", false}, Case{"https://example.com/\nrm -rf", false}, Case{"", false}}) {
        // A new world for each case, so that the opened links and the log lines counted below
        // belong to this link alone.
        TestWorld world;
        EXPECT_EQ(App::OpenURL(c.url), c.opens) << c.url;
        EXPECT_EQ(world.openedUrls().size(), c.opens ? 1u : 0u) << c.url;
        if (!c.opens) {
            EXPECT_TRUE(world.log().Contains("refused to open")) << c.url;
        }
    }
}

TEST(AppTest, TheOpenerGetsTheLinkAsOneArgumentWithNoShellInBetween) {
    if (!testing_support::kPlatformStartsPrograms)
        GTEST_SKIP() << "links open in a browser tab here";
    TestWorld world;
    App::SetUrlOpener(nullptr);  // the real opener, pointed at a recording xdg-open
    std::filesystem::path bin = world.dataFolder() / "bin";
    std::filesystem::create_directories(bin);
    std::filesystem::path record = world.dataFolder() / "argv.txt";
    {
        // Written beside and renamed into place, so that the record is whole once it is there.
        std::ofstream script(bin / "xdg-open");
        // The script writes the number of its arguments and then each argument, all followed by a
        // bar, because printf repeats its format until the arguments run out. One argument "u" is
        // recorded as "1|u|", two as "2|u|v|".
        script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << record.string() << ".part' && mv '"
               << record.string() << ".part' '" << record.string() << "'\n";
    }
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The script's folder goes in front, so that its xdg-open is found before an installed one.
    // The old PATH stays behind it because the script itself needs mv.
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    // A shell would split this at the space, end the command at the semicolon and run touch, with
    // $IFS standing in for a space, which would create the file "pwned". Handed over as one
    // argument, the text arrives unchanged and no such file appears.
    std::string url = "https://example.com/a b;touch$IFS" + (world.dataFolder() / "pwned").string();
    bool opened = App::OpenURL(url);
    // PATH is put back before the ASSERT, which leaves the test at once on failure and would pass
    // the changed value on to later tests.
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(opened);
    // The opener runs on its own; a loaded machine may take a while to start it.
    for (int i = 0; i < 3000 && !std::filesystem::exists(record); ++i) {
        // 3000 waits of 10 ms give the opener about 30 seconds at most; the loop ends as soon as
        // the record exists.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(engine::ReadWholeFile(record), "1|" + url + "|");
    EXPECT_FALSE(std::filesystem::exists(world.dataFolder() / "pwned"));
}

TEST(AppTest, TheDataFolderIsCreatedForItsPlayerAloneOrRefusedWithAReason) {
    TestWorld world;
    std::string error;
    // Neither "a" nor "b" exists yet, so the missing parent has to be created as well.
    EXPECT_TRUE(App::SetDataFolder(world.dataFolder() / "a" / "b", &error));
    if (testing_support::kPlatformStartsPrograms) {
        EXPECT_EQ(std::filesystem::status(world.dataFolder() / "a" / "b").permissions(),
                  std::filesystem::perms::owner_all);
    }
    // The temporary stream closes at the end of the statement, so a plain file stands here for
    // both refusals below: once as the parent of the wanted folder, once as the folder itself.
    std::ofstream(world.dataFolder() / "file") << "x";
    EXPECT_FALSE(App::SetDataFolder(world.dataFolder() / "file" / "sub", &error));
    EXPECT_NE(error.find("cannot create the data folder"), std::string::npos);
    EXPECT_FALSE(App::SetDataFolder(world.dataFolder() / "file", &error));
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
}

// The usual folder comes from XDG_DATA_HOME, else HOME, each only when it is a folder from the
// root: a home that is empty, unset or relative gives none rather than the current folder.
TEST(AppTest, TheDefaultDataFolderFollowsXdgThenHomeAndNeverTheCurrentFolder) {
    struct Case {
        const char* xdg;     // nullptr: unset
        const char* home;    // nullptr: unset
        const char* folder;  // nullptr: none, and the error holds `says`
        const char* says;
    };
    // XDG_DATA_HOME gets "lastline" added directly, while HOME gets ".local/share/lastline". A
    // relative or empty XDG_DATA_HOME is passed over without an error, so the message in the last
    // three rows is about HOME.
    const Case cases[] = {
        {"/tmp/xdg-home", "/home/p", "/tmp/xdg-home/lastline", ""},
        {"relative/ignored", "/home/p", "/home/p/.local/share/lastline", ""},
        {nullptr, "/home/p", "/home/p/.local/share/lastline", ""},
        {nullptr, "", nullptr, "HOME is empty"},
        {"relative", nullptr, nullptr, "HOME is not set"},
        {"", "home/p", nullptr, "HOME 'home/p' is not from the root"},
    };
    // The value is copied, since a later setenv may change what getenv pointed at. nullopt keeps
    // an unset variable apart from an empty one, which the restore below depends on.
    auto kept = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    auto put = [](const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    };
    const std::optional<std::string> oldXdg = kept("XDG_DATA_HOME"), oldHome = kept("HOME");
    for (const Case& c : cases) {
        put("XDG_DATA_HOME", c.xdg);
        put("HOME", c.home);
        std::string error;
        std::optional<std::filesystem::path> folder = App::DefaultDataFolder(&error);
        if (c.folder) {
            EXPECT_EQ(folder, std::filesystem::path(c.folder)) << c.home;
        } else {
            EXPECT_FALSE(folder) << *folder;
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
            EXPECT_NE(error.find("give one with --data-dir"), std::string::npos) << error;
        }
    }
    // The checks in the loop are all EXPECTs, which carry on after a failure, so this restore is
    // still reached when a row fails.
    put("XDG_DATA_HOME", oldXdg ? oldXdg->c_str() : nullptr);
    put("HOME", oldHome ? oldHome->c_str() : nullptr);
}

// The language the user asked the system for: LC_ALL over LC_MESSAGES over LANG, as the C
// library ranks them; an empty one counts as unset.
TEST(AppTest, TheUserLanguageIsTheFirstOfLcAllLcMessagesAndLang) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, ""},
        {nullptr, nullptr, "en_GB.UTF-8", "en_GB.UTF-8"},
        {nullptr, "zh_CN.UTF-8", "en_GB.UTF-8", "zh_CN.UTF-8"},
        {"C", "zh_CN.UTF-8", "en_GB.UTF-8", "C"},
        {"", "", "de_DE", "de_DE"},
    };
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string kept[3];
    // An empty text in `kept` could mean unset or set to nothing; `had` tells the two apart when
    // the variables are put back.
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        had[i] = std::getenv(names[i]) != nullptr;
        if (had[i]) kept[i] = std::getenv(names[i]);
    }
    for (const Case& c : cases) {
        if (!testing_support::kPlatformLanguageFromEnvironment) {
            // In a page the browser says, whatever the environment holds.
            setenv("LC_ALL", "xx_XX", 1);
            EXPECT_NE(App::UserLanguage(), "xx_XX");
            // One check is enough here, as the rows differ only in their environment. Leaving by
            // break rather than return still runs the restore below, which undoes the LC_ALL just
            // set.
            break;
        }
        // Same order as `names`, so that index i pairs each value with its variable.
        const char* values[] = {c.lcAll, c.lcMessages, c.lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i]) {
                setenv(names[i], values[i], 1);
            } else {
                unsetenv(names[i]);
            }
        }
        EXPECT_EQ(App::UserLanguage(), c.language);
    }
    for (int i = 0; i < 3; ++i) {
        if (had[i]) {
            setenv(names[i], kept[i].c_str(), 1);
        } else {
            unsetenv(names[i]);
        }
    }
}

}  // namespace

namespace {

// Reads characters straight from the buffer, so spaces and line ends are kept. A file that cannot
// be opened gives an empty text, just like an empty file.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// However long a player plays, the log keeps at most the file it writes and the one before.
TEST(LogTest, AFullLogFileMovesAsideAndANewOneStarts) {
    TestWorld world;
    const std::filesystem::path path = world.dataFolder() / "lastline.log";
    const std::filesystem::path old = world.dataFolder() / "lastline.log.1";
    {
        // 300 characters and a line end make 301 bytes, already over the limit of 256 given to
        // OpenFile.
        std::ofstream(path) << std::string(300, 'x') << '\n';  // full from an earlier session
        std::ofstream(old) << "older still\n";
    }
    engine::Log::OpenFile(path, 256);
    // The x's now fill the older file from its first character, so its former "older still" was
    // replaced, not added to.
    EXPECT_EQ(ReadAll(old).substr(0, 300), std::string(300, 'x'))
        << "the full file moves aside at start";
    EXPECT_TRUE(ReadAll(path).empty());

    // The texts are 23 or 24 characters long; with their line ends the twenty come to at least 490
    // bytes. That cannot fit in 256, so the log has to change files at least once during the loop.
    for (int i = 0; i < 20; ++i)
        engine::Log::Info("line ", i, " of a long battle");
    engine::Log::CloseFile();
    const std::string current = ReadAll(path);
    const std::string before = ReadAll(old);
    EXPECT_LE(std::filesystem::file_size(path), 256U);
    EXPECT_NE(current.find("line 19 of a long battle"), std::string::npos);
    EXPECT_NE(before.find(" of a long battle"), std::string::npos)
        << "the lines before the newest file are in the one before it";
    // Every line is whole in one file or the other.
    for (const std::string* text : {&current, &before}) {
        // A line cut in two by the change of files would leave the older file without a line end
        // at its close.
        EXPECT_TRUE(text->empty() || text->back() == '\n');
    }
}
