// Loading and checking the designer data: the game's own files load, and every kind of
// mistake stops the load with one line naming the file, the record and the field.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <variant>

#include "engine/platform/AtomicFile.h"
#include "engine/resources/Resources.h"
#include "game/content/DesignerData.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// The game's real data, used only as the source to copy or read from; the broken versions are
// written under a DataCopy's own root.
const fs::path kData = fs::path(LASTLINE_TEST_ASSETS_DIR) / "data";

// `inside` wrapped in `depth` lists.
std::string Nested(int depth, const std::string& inside) {
    // The text is built by repeating brackets, not by recursion, so a depth of 100'000 costs only
    // memory here. Nested(2, "30") gives [[30]], and an empty `inside` leaves an empty list at the
    // centre.
    return std::string(depth, '[') + inside + std::string(depth, ']');
}

// `text` with its first `from` made `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    // A missing `from` fails the test here, because a case whose edit never happened would prove
    // nothing. The text then goes back unchanged, since replacing at npos would throw
    // std::out_of_range.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A copy of the game's data folder that a test may break.
struct DataCopy {
    // Runs after the members below are initialised, so `root` is already known. The copy is
    // recursive because the data sits in subfolders such as Levels/Configs.
    DataCopy() { fs::copy(kData, root, fs::copy_options::recursive); }

    // Changes one file as parsed JSON and writes it back whole. Lists keep their order, so indices
    // in the expected lines still hold, while object keys come out sorted by name. A failed ASSERT
    // leaves only this helper: the case goes on and its message check decides.
    void Edit(const std::string& relative, const std::function<void(json&)>& change) {
        json doc = json::parse(*engine::ReadWholeFile(root / relative));
        change(doc);
        ASSERT_TRUE(engine::WriteFileAtomically(root / relative, doc.dump(2)));
    }
    // Puts raw text in place of a file, for content Edit cannot produce: broken JSON, a number too
    // big for a double, or nesting so deep that dumping it recursively could exhaust the stack.
    void Write(const std::string& relative, const std::string& text) {
        ASSERT_TRUE(engine::WriteFileAtomically(root / relative, text));
    }
    // Load gives either the data or the one-line problem. When the data loads after all, the
    // sentence returned matches no expected line, so the case fails with a readable reason instead
    // of reading a string that is not there.
    std::string Problem() const {
        auto loaded = DesignerData::Load(root);
        auto* problem = std::get_if<std::string>(&loaded);
        return problem ? *problem : std::string("(loaded without a problem)");
    }

    // Must stay declared before `root`: members are initialised in declaration order, and `root`
    // is made from this world's folder.
    testing_support::TestWorld world;
    fs::path root = world.dataFolder() / "data";
};

TEST(DesignerData, TheGamesOwnDataLoadsWhole) {
    std::shared_ptr<DesignerData> data = GameFixture::Data();
    // The counts are exact, so adding or removing a record in the data means changing the number
    // here too.
    EXPECT_EQ(data->guns.size(), 10u);
    EXPECT_EQ(data->zombies.size(), 14u);
    EXPECT_EQ(data->upgrades.size(), 20u);
    EXPECT_EQ(data->game.LIST_REWARD.size(), 56u);
    EXPECT_EQ(data->checkInCalendar.size(), 36u);
    EXPECT_EQ(data->sounds.size(), 45u);
    EXPECT_EQ(data->levels.size(), 45u);
    // The default level is held apart from the numbered ones and is not among the 45 counted
    // above.
    EXPECT_TRUE(data->levelDefault);

    testing_support::TestWorld world;
    // Registering is what puts the loaded data behind resource paths; the lookups below go through
    // Resources, not through `data`.
    DesignerData::Register(data);
    auto level3 = engine::Resources::Load<LevelData>("Levels/Configs/Level_3");
    ASSERT_TRUE(level3);
    EXPECT_EQ(level3->iTotalWave, data->Level(3)->iTotalWave);
    EXPECT_TRUE(engine::Resources::Load<LevelData>("Levels/Configs/Level_default"));
    // One past the last of the 45 levels: an unknown number finds nothing and does not fall back
    // to the default level.
    EXPECT_FALSE(engine::Resources::Load<LevelData>("Levels/Configs/Level_46"));
    // Level 3 exists, but the padded spelling is not accepted as another name for it.
    EXPECT_FALSE(engine::Resources::Load<LevelData>("Levels/Configs/Level_03"));
    // Compares pointers, so the registered object itself must come back, not an equal copy.
    EXPECT_EQ(engine::Resources::Load<DesignerData>(DesignerData::kResourcePath), data);
}

TEST(DesignerData, EveryKindOfMistakeIsOneLineNamingFileRecordAndField) {
    struct Case {
        const char* what;
        std::function<void(DataCopy&)> breakIt;
        // Matching the start is enough, so a case can leave out a detail such as the byte position
        // in a JSON syntax error.
        std::string expected;  // the line, or the start of it
    };
    const std::string levels = "assets/data/Levels/Configs/";
    const Case cases[] = {
        {"unknown member name",
         [](DataCopy& d) {
             // Indices in the messages count from zero like the JSON library's, so [2] here is [2]
             // in the expected line.
             d.Edit("Levels/Configs/Level_7.json",
                    [](json& j) { j["LIST_ZOMBIE_IN_LEVEL"][2]["ZOMBIE"] = "spider_blu"; });
         },
         levels +
             "Level_7.json: LIST_ZOMBIE_IN_LEVEL[2].ZOMBIE: unknown zombie kind \"spider_blu\""},
        {"a line break inside a name",
         [](DataCopy& d) {
             // The name holds a real line break, and the message must show it as a backslash and
             // an n. Printed raw, it would split the problem over two lines and fail the newline
             // check in the loop below.
             d.Edit("Levels/Configs/Level_7.json",
                    [](json& j) { j["LIST_ZOMBIE_IN_LEVEL"][1]["ZOMBIE"] = "spider\nblu"; });
         },
         levels + "Level_7.json: LIST_ZOMBIE_IN_LEVEL[1].ZOMBIE: unknown zombie kind "
                  "\"spider\\nblu\""},
        {"wrong type",
         [](DataCopy& d) {
             d.Edit("Catalogue/Guns.json",
                    [](json& j) { j["LIST_WEAPON"][4]["iMaxAmmo"] = "lots"; });
         },
         "assets/data/Catalogue/Guns.json: LIST_WEAPON[4].iMaxAmmo: expected a whole number, "
         "found \"lots\""},
        {"out of range",
         [](DataCopy& d) {
             d.Edit("Levels/Configs/Level_3.json",
                    [](json& j) { j["LIST_ZOMBIE_IN_LEVEL"][0]["fPercent_HasHat"] = 1.5; });
         },
         levels + "Level_3.json: LIST_ZOMBIE_IN_LEVEL[0].fPercent_HasHat: 1.5 is outside 0 to 1"},
        {"missing field",
         [](DataCopy& d) {
             d.Edit("Zombies/Zombies.json",
                    [](json& j) { j["LIST_ZOMBIE_IN_GAME"][2].erase("iHpBase"); });
         },
         "assets/data/Zombies/Zombies.json: LIST_ZOMBIE_IN_GAME[2].iHpBase: missing"},
        {"misspelt field",
         [](DataCopy& d) {
             // The misspelt field is added and nothing is erased, so the extra name is the only
             // mistake and the report cannot be about a missing field.
             d.Edit("Catalogue/Supports.json", [](json& j) { j["LIST_SUPPORT"][1]["fRagne"] = 2; });
         },
         "assets/data/Catalogue/Supports.json: LIST_SUPPORT[1].fRagne: this record has no such "
         "field"},
        {"misspelt field with a line break in its name",
         [](DataCopy& d) {
             // A plain unknown name is shown bare, as fRagne above; one with a line break is
             // quoted and escaped to keep the report on one line.
             d.Edit("Catalogue/Supports.json",
                    [](json& j) { j["LIST_SUPPORT"][1]["fRa\ngne"] = 2; });
         },
         "assets/data/Catalogue/Supports.json: LIST_SUPPORT[1].\"fRa\\ngne\": this record has no "
         "such field"},
        {"a screen's words missing in English",
         [](DataCopy& d) {
             // The dot is part of one flat key inside TEXTS, not a path into nested objects, so a
             // single erase removes it.
             d.Edit("Texts/en.json", [](json& j) { j["TEXTS"].erase("pause.title"); });
         },
         "assets/data/Texts/en.json: \"pause.title\": missing from the English table of texts"},
        {"a record's words missing in English",
         [](DataCopy& d) {
             d.Edit("Texts/en.json", [](json& j) { j["TEXTS"].erase("Guns.ak47.strNAME"); });
         },
         "assets/data/Texts/en.json: \"Guns.ak47.strNAME\": missing from the English table of "
         "texts"},
        {"English words no screen asks for",
         [](DataCopy& d) {
             // The edit is in the English table but the report names the Chinese one: both tables
             // must hold the same keys, and the file lacking the key is the one named.
             d.Edit("Texts/en.json", [](json& j) { j["TEXTS"]["pause.titel"] = "P"; });
         },
         "assets/data/Texts/zh.json: \"pause.titel\": missing from the Chinese table of texts"},
        {"English words that drop a value",
         [](DataCopy& d) {
             // Drops a placeholder while the Chinese words stay as they are; the two languages
             // must take the same set of values.
             d.Edit("Texts/en.json", [](json& j) { j["TEXTS"]["hud.wave"] = "WAVE {0}"; });
         },
         "assets/data/Texts/en.json: \"hud.wave\" takes other values ({0}, {1}...) than its "
         "Chinese words"},
        {"empty words",
         [](DataCopy& d) {
             d.Edit("Texts/zh.json", [](json& j) { j["TEXTS"]["pause.title"] = ""; });
         },
         "assets/data/Texts/zh.json: TEXTS.pause.title: needs the words, as a text"},
        {"a key with a space",
         [](DataCopy& d) {
             d.Edit("Texts/zh.json", [](json& j) { j["TEXTS"]["pause title"] = "暂停"; });
         },
         "assets/data/Texts/zh.json: TEXTS.pause title: a text key is letters, digits, '_' and "
         "'.'"},
        {"a table that is not one",
         [](DataCopy& d) { d.Write("Texts/en.json", "{\"TEXTS\": [\"pause.title\"]}"); },
         "assets/data/Texts/en.json: needs one object TEXTS of text keys and their words"},
        {"not JSON", [](DataCopy& d) { d.Write("Rewards/Rewards.json", "{\"LIST_REWARD\": ["); },
         "assets/data/Rewards/Rewards.json: not valid JSON (byte"},
        {"number beyond any range",
         [](DataCopy& d) {
             // 4e4444 is well-formed JSON but overflows a double. The JSON library reports that
             // with a different exception from a syntax error, hence a message without a byte
             // position. It is written as text because an infinite double would be dumped as null.
             d.Write("Zombies/Zombies.json", "{\"LIST_ZOMBIE_IN_GAME\": [4e4444]}");
         },
         "assets/data/Zombies/Zombies.json: not valid JSON (a number beyond any range)"},
        {"missing file", [](DataCopy& d) { fs::remove(d.root / "Levels/Configs/Level_12.json"); },
         levels + "Level_12.json: missing"},
        {"record listed twice",
         [](DataCopy& d) {
             d.Edit("Catalogue/Guns.json", [](json& j) {
                 // Entry 9 takes the kind of entry 0, which also leaves its former gun without a
                 // record. The duplicate is the mistake that must be reported, with the place of
                 // the first one.
                 j["LIST_WEAPON"][9]["ORIGINAL_DATA"]["eWeapon"] = "colt_python";
             });
         },
         "assets/data/Catalogue/Guns.json: LIST_WEAPON[9].ORIGINAL_DATA.eWeapon: colt_python is "
         "listed twice (first at LIST_WEAPON[0])"},
        {"record missing",
         [](DataCopy& d) {
             d.Edit("Catalogue/Upgrades.json", [](json& j) {
                 // Has to be a reference: with a plain `auto` the erase would shorten a copy and
                 // the file would stay whole.
                 auto& list = j["LIST_UPGRADE_IN_GAME"];
                 list.erase(list.size() - 1);
             });
         },
         "assets/data/Catalogue/Upgrades.json: LIST_UPGRADE_IN_GAME: no record for upgrade "
         "zombie_damage20"},
        {"gear without a sprite",
         [](DataCopy& d) {
             d.Edit("Catalogue/Sprites.json", [](json& j) {
                 // The mistake is made in the sprite list but reported at the level entry that
                 // asks for the hat, since the check runs across files. The hat is found by name,
                 // so its position in the list does not matter.
                 auto& hats = j["ITEM_FOR_ZOMBIE"]["LIST_HAT_FOR_ZOMBIE"];
                 for (std::size_t i = 0; i < hats.size(); ++i) {
                     if (hats[i]["eHat"] == "Hat_MuPhot") hats.erase(i);
                 }
             });
         },
         levels + "Level_2.json: LIST_ZOMBIE_IN_LEVEL[0].eHat: no sprite for zombie hat "
                  "Hat_MuPhot in Catalogue/Sprites.json"},
        {"sound out of order",
         [](DataCopy& d) {
             // Both entries are now misplaced, and the report is for the first: index 3 holds what
             // used to be at index 4.
             d.Edit("Audio/Sounds.json",
                    [](json& j) { std::swap(j["LIST_SOUND"][3], j["LIST_SOUND"][4]); });
         },
         "assets/data/Audio/Sounds.json: LIST_SOUND[3].eSound: ui_game_over stands where "
         "ui_victory belongs (the list follows the member order)"},
        {"sound list too short",
         [](DataCopy& d) {
             // Removes the last of 45 entries, so those left are still in member order and only
             // the length is wrong.
             d.Edit("Audio/Sounds.json", [](json& j) { j["LIST_SOUND"].erase(44); });
         },
         "assets/data/Audio/Sounds.json: LIST_SOUND: has 44 entries, expected 45"},
        {"boss that is not a boss",
         [](DataCopy& d) {
             d.Edit("Levels/Configs/Level_5.json",
                    [](json& j) { j["prefabBoss"] = "Zombies/zombie_1"; });
         },
         levels + "Level_5.json: prefabBoss: \"Zombies/zombie_1\" is not the template of a boss "
                  "in Zombies/Zombies.json"},
        {"only bosses in a level with waves",
         [](DataCopy& d) {
             d.Edit("Levels/Configs/Level_2.json", [](json& j) {
                 // A copy, not a reference, because the list it comes from is replaced three lines
                 // later.
                 auto entry = j["LIST_ZOMBIE_IN_LEVEL"][0];
                 entry["ZOMBIE"] = "boss_mug";
                 entry["eHat"] = "NO_HAT";
                 // json::array makes the one-element list explicit; braces alone can be taken by
                 // the JSON library as a copy of the entry.
                 j["LIST_ZOMBIE_IN_LEVEL"] = json::array({entry});
             });
         },
         levels + "Level_2.json: LIST_ZOMBIE_IN_LEVEL: a level with waves needs a kind that is "
                  "not a boss"},
        {"calendar day with another day's reward",
         [](DataCopy& d) {
             // Index 2 is day 3, as days count from one, and it is given the reward of day 4.
             d.Edit("Rewards/CheckIn.json",
                    [](json& j) { j["LIST_REWARD"][2] = "check_in_d4_gem"; });
         },
         "assets/data/Rewards/CheckIn.json: LIST_REWARD[2]: day 3 pays check_in_d3_grenade, not "
         "check_in_d4_gem"},
        {"sprite name that is not one",
         [](DataCopy& d) {
             d.Edit("Catalogue/Guns.json",
                    [](json& j) { j["LIST_WEAPON"][0]["sprIcon"] = "Guns/Colt Icon"; });
         },
         "assets/data/Catalogue/Guns.json: LIST_WEAPON[0].sprIcon: \"Guns/Colt Icon\" is not a "
         "sprite name (sheet/stem in lower case)"},
        {"inconsistent starting state",
         [](DataCopy& d) {
             // Only bUnlocked is changed, yet the report names bEquiped: each value is valid
             // alone, and the gun's equipped state is what contradicts the lock.
             d.Edit("Catalogue/Guns.json",
                    [](json& j) { j["LIST_WEAPON"][0]["ORIGINAL_DATA"]["bUnlocked"] = false; });
         },
         "assets/data/Catalogue/Guns.json: LIST_WEAPON[0].ORIGINAL_DATA.bEquiped: a locked gun "
         "cannot start equipped"},
        // Nested deep enough to overflow the stack of anything that walks it whole.
        {"a whole file nested deep",
         [](DataCopy& d) { d.Write("Rewards/Rewards.json", Nested(100'000, "")); },
         "assets/data/Rewards/Rewards.json: values nested more than 32 deep"},
        {"one field nested deep",
         [](DataCopy& d) {
             // Spliced in as text so that the test itself never walks the nested value. The
             // expected line names the file but no record, unlike the shallower case below.
             d.Write("Catalogue/Supports.json",
                     Replaced(*engine::ReadWholeFile(kData / "Catalogue/Supports.json"),
                              "\"iPrice\": 30", "\"iPrice\": " + Nested(100'000, "30")));
         },
         "assets/data/Catalogue/Supports.json: values nested more than 32 deep"},
        // Within the limit it is one more wrong value, shown short.
        {"a field nested within the limit",
         [](DataCopy& d) {
             // The outer bracket and Nested give 21 lists, and with the file's object, its list
             // and the record that makes 24 levels, under the limit of 32. So the field's own type
             // check answers, and it must shorten the value rather than print 100'000 letters.
             d.Write(
                 "Catalogue/Supports.json",
                 Replaced(
                     *engine::ReadWholeFile(kData / "Catalogue/Supports.json"), "\"iPrice\": 30",
                     "\"iPrice\": [" + Nested(20, "\"" + std::string(100'000, 'x') + "\"") + "]"));
         },
         "assets/data/Catalogue/Supports.json: LIST_SUPPORT[0].iPrice: expected a whole number, "
         "found [[[[[[[[[...]]]]]]]]]"},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so one case's damage cannot be what the next one reports.
        DataCopy data;
        c.breakIt(data);
        std::string problem = data.Problem();
        EXPECT_TRUE(problem.starts_with(c.expected)) << c.what << "\n  got: " << problem;
        // Checked over the whole message, since the comparison above covers only its start.
        EXPECT_EQ(problem.find('\n'), std::string::npos) << c.what;
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The names the asset index promises: every sprite row (with its "_gray" copy where the row
// asks for one), every sound and every music track.
std::set<std::string> IndexedNames() {
    std::set<std::string> names;
    auto text = engine::ReadWholeFile(fs::path(LASTLINE_SOURCE_DIR) / "assets" / "INDEX.md");
    // An unreadable index gives an empty set, which the caller turns into a single failure.
    if (!text) return names;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        // Only table rows whose first cell starts with a backtick name an asset; headings,
        // separators and prose are skipped.
        if (!line.starts_with("| `")) continue;
        // The name starts after the pipe, space and backtick, and runs to the next backtick. In "|
        // `ui_cannot` |" that one is at 12, so 12 - 3 = 9 characters are taken.
        std::string name = line.substr(3, line.find('`', 3) - 3);
        names.insert(name);
        // Such a row promises two pictures, so the grey copy is entered as a name of its own.
        if (line.find("+ `_gray`") != std::string::npos) names.insert(name + "_gray");
    }
    return names;
}

// Every sprite, sound and music loop the data names is one the asset index promises, so the
// art and the data meet.
TEST(DesignerData, EveryPictureAndSoundItNamesIsInTheAssetIndex) {
    const std::set<std::string> indexed = IndexedNames();
    // Stops here, as with no index each name below would fail separately and bury the cause.
    ASSERT_FALSE(indexed.empty()) << "assets/INDEX.md is missing";
    const DesignerData& d = *GameFixture::Data();
    std::vector<std::string> names;
    for (const GunData& g : d.guns) {
        names.insert(names.end(), {g.sprIcon, g.sprIcon_gray, g.spriteOfWeaponShell, g.sprBullet});
    }
    for (const DefenseData& x : d.defenses)
        names.push_back(x.sprIcon);
    for (const SupportData& x : d.supports)
        names.push_back(x.sprIcon);
    for (const UpgradeData& x : d.upgrades)
        names.insert(names.end(), {x.sprIcon, x.sprIcon_gray});
    for (const RewardData& x : d.game.LIST_REWARD)
        names.push_back(x.sprIcon);
    for (const InfoGame& x : d.game.LIST_INFO_GAME)
        names.push_back(x.sprLogoPNG);
    for (const auto& x : d.gearSprites.LIST_HAT_FOR_ZOMBIE)
        names.push_back(x.sprSprite);
    for (const auto& x : d.gearSprites.LIST_WEAPON_FOR_ZOMBIE)
        names.push_back(x.sprSprite);
    for (const auto& x : d.gearSprites.LIST_SHIELD_FOR_ZOMBIE)
        names.push_back(x.sprSprite);
    for (const auto& x : d.supportSprites)
        names.push_back(x.sprSprite);
    for (const auto& [number, level] : d.levels) {
        names.insert(names.end(), {level.sprBackground, level.sprBackgroundFrame});
    }
    // Sounds have no file name field to collect; the enum member's own name is what the index must
    // list.
    for (const DesignerData::SoundEntry& s : d.sounds)
        names.emplace_back(EnumName(s.eSound));
    // The index lists a track without its folder, so the part up to the first slash is cut. With
    // no slash, npos + 1 wraps to 0 and the whole name is kept.
    for (const MusicPlayer::TrackDesign& track : d.musicTracks)
        names.push_back(track.auAudioClip.substr(track.auAudioClip.find('/') + 1));
    // EXPECT rather than ASSERT, so one run lists all the names that are missing.
    for (const std::string& name : names)
        EXPECT_TRUE(indexed.contains(name)) << name;
}

}  // namespace
}  // namespace game
