// Stars, check-in dates and the XML document of the player's progress.

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "game/progress/PlayerDataXml.h"

namespace game {
namespace {

using E = Kinds;

// Every way the game records a level's stars (the victory popup, a won battle) comes here:
// a level's stars only go up, and a level past the list is appended as the next one.
TEST(PlayerData, StarsOnlyGoUpAndALevelPastTheListIsTheNextOne) {
    struct Case {
        std::vector<int> before;
        int level;
        int stars;
        std::vector<int> after;
    };
    const Case cases[] = {
        {{}, 0, 1, {1}},
        {{}, 0, 3, {3}},
        {{1}, 0, 2, {2}},
        {{2}, 0, 3, {3}},
        {{1, 2}, 1, 3, {1, 3}},
        {{3, 1, 1, 1, 1}, 4, 2, {3, 1, 1, 1, 2}},
        // Never down: three stay three, and a lower win leaves the stars as they are.
        {{3}, 0, 1, {3}},
        {{3}, 0, 2, {3}},
        {{2}, 0, 1, {2}},
        {{3, 1, 1, 1, 3}, 4, 2, {3, 1, 1, 1, 3}},
        // Past the list: appended as the next level, whatever its number.
        {{1, 2}, 2, 3, {1, 2, 3}},
        {{3}, 2, 1, {3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.stars) +
                     " stars over " + std::to_string(c.before.size()) + " entries");
        // A fresh record for each case, so no stars carry over from the one before.
        PlayerData p;
        p.LIST_STAR = c.before;
        // The level is an index from 0. In the last case level 2 meets a list of one entry and
        // lands at index 1: no gap is filled in for the level skipped.
        p.SetStar(c.level, c.stars);
        EXPECT_EQ(p.LIST_STAR, c.after);
    }
    PlayerData p;
    // -1 means that the list has no entry for the level, which keeps it apart from a stored 0.
    EXPECT_EQ(p.GetStar(0), -1);
    p.LIST_STAR = {3, 1};
    EXPECT_EQ(p.GetStar(0), 3);
    EXPECT_EQ(p.GetStar(2), -1);
}

TEST(PlayerData, TheTotalCountsTheLevelsWonAndTheLevelCountEveryEntry) {
    PlayerData p;
    p.LIST_STAR = {3, 0, 2};
    // A battle of no known difficulty is worth -1 stars, which a level not yet played takes:
    // the total counts the levels that won a star or more, the level count every entry.
    p.SetStar(3, -1);
    EXPECT_EQ(p.LIST_STAR, (std::vector<int>{3, 0, 2, -1}));
    // 3 + 0 + 2; adding the -1 as well would give 4.
    EXPECT_EQ(p.GetTotalStar(), 5);
    EXPECT_EQ(p.GetTotalPlayerLevel(), 4);
}

// The one rule of the daily check-in, which the level map, the calendar and its tiles ask.
TEST(PlayerData, ACheckInIsDueOnlyOnALaterDate) {
    struct Case {
        const char* what;
        // All zeros stands for a player who has never claimed; any real date is later than that.
        engine::Date last;
        engine::Date today;
        bool ready;
    };
    const Case cases[] = {
        {"never claimed", {0, 0, 0}, {2026, 12, 23}, true},
        {"the next day", {2026, 3, 10}, {2026, 3, 11}, true},
        {"across a month", {2026, 1, 31}, {2026, 2, 1}, true},
        {"across a year", {2025, 12, 31}, {2026, 1, 1}, true},
        {"a week away", {2027, 3, 1}, {2027, 3, 8}, true},
        {"a month away", {2027, 1, 1}, {2027, 2, 1}, true},
        {"the same day", {2026, 3, 10}, {2026, 3, 10}, false},
        // The clock set back: whole dates, so a later month or day of an earlier year is not
        // a new day.
        {"the clock set back a month", {2026, 3, 10}, {2026, 2, 28}, false},
        {"the clock set back to a later month of an earlier year",
         {2026, 3, 10},
         {2025, 4, 11},
         false},
        {"the clock set back across a year", {2027, 1, 5}, {2026, 12, 31}, false},
    };
    for (const Case& c : cases) {
        PlayerData p;
        // Any day below the limit of 56 would do; starting from 4, a granted claim must show as 5
        // and a refused one as 4.
        p.iCurrentDay = 4;
        p.iCheckInYear = c.last.year;
        p.iCheckInMonth = c.last.month;
        p.iCheckInDay = c.last.day;
        SCOPED_TRACE(c.what);
        // Asking records nothing, however often it is asked.
        EXPECT_EQ(p.IsReadyToGetCheckIn(c.today, 56), c.ready);
        EXPECT_EQ(p.IsReadyToGetCheckIn(c.today, 56), c.ready);
        EXPECT_EQ(p.iCurrentDay, 4);
        EXPECT_EQ((engine::Date{p.iCheckInYear, p.iCheckInMonth, p.iCheckInDay}), c.last);
        // The claim moves the calendar on one day, however long the player was away, and keeps
        // today's date, once a day.
        EXPECT_EQ(p.ClaimCheckIn(c.today, 56), c.ready);
        // Refused in either case: after a granted claim today is the last date, and after a
        // refused one today was not later to begin with.
        EXPECT_FALSE(p.ClaimCheckIn(c.today, 56));
        EXPECT_FALSE(p.IsReadyToGetCheckIn(c.today, 56));
        EXPECT_EQ(p.iCurrentDay, c.ready ? 5 : 4);
        // A refused claim must leave the stored date alone. With the clock set back from 10 March
        // to 28 February, 10 March stays the last date, so the days in between cannot be claimed
        // again.
        EXPECT_EQ((engine::Date{p.iCheckInYear, p.iCheckInMonth, p.iCheckInDay}),
                  c.ready ? c.today : c.last);
    }
    PlayerData beyond;
    // Day 57 is already past the 56 passed in, so both calls refuse and the day stays put.
    beyond.iCurrentDay = 57;
    EXPECT_FALSE(beyond.IsReadyToGetCheckIn({2030, 1, 1}, 56));
    EXPECT_FALSE(beyond.ClaimCheckIn({2030, 1, 1}, 56));
    EXPECT_EQ(beyond.iCurrentDay, 57);
}

// A record that uses every list and a member of every saved enumeration.
PlayerData FullRecord() {
    PlayerData p;
    p.CURRENT_DIFFICULTY = E::DIFFICUFT::nightmare;
    p.bFirstGame = true;
    p.iCurrentLevel = 44;
    // Negative, so that the sign has to survive the trip through text.
    p.iGem = -3;
    for (int i = 0; i < 45; ++i)
        p.LIST_STAR.push_back(i % 4);
    // Running to EnumCount brings a newly added weapon into the record without a change here. The
    // casts need the enumerators to count up from 0 without gaps, as do those in the loops below.
    for (int w = 0; w < EnumCount<E::WEAPON>(); ++w) {
        auto s = std::make_shared<GunData::Saved>();
        s->eWeapon = static_cast<E::WEAPON>(w);
        s->eLevel = static_cast<E::ITEM_LEVEL>(w % 7);
        // The two flags follow different patterns so that mixing them up would show: weapon 2 is
        // unlocked but not equipped, weapon 3 equipped but not unlocked.
        s->bUnlocked = w % 2 == 0;
        s->bEquipped = w % 3 == 0;
        // Kept 1000 apart from the magazine count for the same reason.
        s->iCurrentAmmo = 1000 + w;
        s->iCurrentAmmoInMagazine = w;
        s->bIsDefaultGun = w == 0;
        p.LIST_WEAPON.push_back(s);
    }
    for (int d = 0; d < EnumCount<E::DEFENSE>(); ++d) {
        auto s = std::make_shared<DefenseData::Saved>();
        s->eDefense = static_cast<E::DEFENSE>(d);
        s->eLevel = E::ITEM_LEVEL::level_7;
        s->bDefault = d == 0;
        s->bUnlocked = true;
        // Only the second defense is unequipped, so the flag differs from bUnlocked there and from
        // bDefault in later entries.
        s->bEquipped = d != 1;
        p.LIST_DEFENSE.push_back(s);
    }
    for (int u = 0; u < EnumCount<E::KIND_OF_UPGRADE>(); ++u) {
        auto s = std::make_shared<UpgradeData::Saved>();
        s->eUpgrade = static_cast<E::KIND_OF_UPGRADE>(u);
        s->bEquipped = u % 2 == 1;
        p.LIST_UPGRADE.push_back(s);
    }
    for (int k = 0; k < EnumCount<E::SUPPORT>(); ++k) {
        auto s = std::make_shared<SupportData::Saved>();
        s->eSupport = static_cast<E::SUPPORT>(k);
        s->iCurrentValue = 7 * k;
        p.LIST_SUPPORT.push_back(s);
    }
    p.iCurrentDay = 35;
    // Day, month and year are all different, so a swapped pair cannot pass for a good read.
    p.iCheckInDay = 31;
    p.iCheckInMonth = 12;
    p.iCheckInYear = 2026;
    return p;
}

template <class State>
std::vector<State> Values(const std::vector<std::shared_ptr<State>>& list) {
    // Comparing the lists themselves would compare shared_ptr addresses, which differ between a
    // record and its parsed copy even when the contents agree. Copying out the states compares
    // their values; it needs every pointer to be set and State to have ==.
    std::vector<State> out;
    for (const auto& s : list)
        out.push_back(*s);
    return out;
}

// Compares with EXPECT, so one run shows every field that differs. A newly saved field needs a
// line here and a telling value in FullRecord, or its loss goes unnoticed.
void ExpectSame(const PlayerData& a, const PlayerData& b) {
    EXPECT_EQ(a.CURRENT_DIFFICULTY, b.CURRENT_DIFFICULTY);
    EXPECT_EQ(a.bFirstGame, b.bFirstGame);
    EXPECT_EQ(a.iCurrentLevel, b.iCurrentLevel);
    EXPECT_EQ(a.iGem, b.iGem);
    EXPECT_EQ(a.LIST_STAR, b.LIST_STAR);
    EXPECT_EQ(Values(a.LIST_WEAPON), Values(b.LIST_WEAPON));
    EXPECT_EQ(Values(a.LIST_DEFENSE), Values(b.LIST_DEFENSE));
    EXPECT_EQ(Values(a.LIST_UPGRADE), Values(b.LIST_UPGRADE));
    EXPECT_EQ(Values(a.LIST_SUPPORT), Values(b.LIST_SUPPORT));
    EXPECT_EQ(a.iCurrentDay, b.iCurrentDay);
    EXPECT_EQ(a.iCheckInDay, b.iCheckInDay);
    EXPECT_EQ(a.iCheckInMonth, b.iCheckInMonth);
    EXPECT_EQ(a.iCheckInYear, b.iCheckInYear);
}

TEST(SaveDocument, AFullRecordComesBackWhole) {
    PlayerData full = FullRecord();
    std::string error;
    // Only shows that writer and reader agree with each other; a name misspelt the same way in
    // both would pass. The next test pins the names themselves.
    auto back = PlayerDataXml::Parse(PlayerDataXml::Serialize(full), &error);
    ASSERT_TRUE(back) << error;
    ExpectSame(*back, full);
}

TEST(SaveDocument, ElementsAreWrittenInFieldOrderWithMemberNames) {
    std::string text = PlayerDataXml::Serialize(FullRecord());
    EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    std::vector<std::string> names;
    // These are the names in the file, and some differ from the C++ members: CURRENT_DIFFICUFT
    // here is CURRENT_DIFFICULTY in the record, and bEquiped below is bEquipped. They have to stay
    // as spelt, since a reader that looks for another name treats the element as missing and keeps
    // the default.
    for (pugi::xml_node n : doc.child("ThePlayerData").children())
        names.push_back(n.name());
    EXPECT_EQ(names, (std::vector<std::string>{"CURRENT_DIFFICUFT", "bFirstGame", "iCurrentLevel",
                                               "iGem", "LIST_STAR", "LIST_WEAPON", "LIST_DEFENSE",
                                               "LIST_UPGRADE", "LIST_SUPPORT", "iCurrentDay",
                                               "iCheckInDay", "iCheckInMonth", "iCheckInYear"}));
    // child() gives the first match, which is weapon 0 of FullRecord; that is why bUnlocked reads
    // "true" further down.
    pugi::xml_node gun = doc.child("ThePlayerData").child("LIST_WEAPON").child("WeData");
    std::vector<std::string> fields;
    for (pugi::xml_node n : gun.children())
        fields.push_back(n.name());
    EXPECT_EQ(fields,
              (std::vector<std::string>{"eWeapon", "eLevel", "bUnlocked", "bEquiped",
                                        "iCurrentAmmo", "iCurrentAmmoInMagazin", "bIsDefaultGun"}));
    // Enumerations are stored by name, not number, so renaming a member changes what the file
    // says.
    EXPECT_STREQ(doc.child("ThePlayerData").child_value("CURRENT_DIFFICUFT"), "nightmare");
    EXPECT_STREQ(doc.child("ThePlayerData").child_value("iGem"), "-3");
    EXPECT_STREQ(gun.child_value("bUnlocked"), "true");

    // An empty list still writes its element, with a space before the slash.
    std::string empty = PlayerDataXml::Serialize(PlayerData());
    EXPECT_NE(empty.find("<LIST_STAR />"), std::string::npos);
}

TEST(SaveDocument, MissingElementsKeepDefaultsAndStrangersAreSkipped) {
    // Puts several things a reader must tolerate into one document: attributes on the root, blanks
    // around a number, unknown elements at the top, among the stars and inside an entry, and an
    // entry without its value.
    const char* document = R"(<?xml version="1.0" encoding="utf-8"?>
<ThePlayerData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" build="7">
  <iCurrentLevel> 4 </iCurrentLevel>
  <aFieldFromTheFuture>1</aFieldFromTheFuture>
  <LIST_STAR><int>2</int><comment>skip me</comment><int>1</int></LIST_STAR>
  <LIST_SUPPORT><SuData><_support>poison</_support><extra/></SuData></LIST_SUPPORT>
</ThePlayerData>)";
    std::string error;
    auto p = PlayerDataXml::Parse(document, &error);
    ASSERT_TRUE(p) << error;
    // The document says nothing of these three, so they show a new record's own defaults.
    EXPECT_EQ(p->iGem, 200);
    EXPECT_EQ(p->iCurrentDay, -1);
    EXPECT_EQ(p->CURRENT_DIFFICULTY, E::DIFFICUFT::easy);
    EXPECT_EQ(p->iCurrentLevel, 4);
    // The stranger between the two numbers is dropped without leaving a gap, so the later star
    // moves up to index 1.
    EXPECT_EQ(p->LIST_STAR, (std::vector<int>{2, 1}));
    // ASSERT, because the lines below index the first entry.
    ASSERT_EQ(p->LIST_SUPPORT.size(), 1u);
    EXPECT_EQ(p->LIST_SUPPORT[0]->eSupport, E::SUPPORT::poison);
    EXPECT_EQ(p->LIST_SUPPORT[0]->iCurrentValue, 0);
}

TEST(SaveDocument, AValueThatCannotBeReadNamesItsElement) {
    struct Case {
        const char* body;
        const char* where;
    };
    // Each text must appear in the error. List entries are counted from 0, so the bad level in the
    // second WeData is WeData[1]; the empty WeData before it is accepted. 99999999999 is all
    // digits but does not fit an int. An empty int element is an error, where a missing one is
    // not.
    const Case cases[] = {
        {"<iGem>lots</iGem>", "ThePlayerData/iGem"},
        {"<iGem>99999999999</iGem>", "ThePlayerData/iGem"},
        {"<CURRENT_DIFFICUFT>hard</CURRENT_DIFFICUFT>", "ThePlayerData/CURRENT_DIFFICUFT"},
        {"<LIST_WEAPON><WeData/><WeData><eLevel>level_9</eLevel></WeData></LIST_WEAPON>",
         "ThePlayerData/LIST_WEAPON/WeData[1]/eLevel"},
        {"<bFirstGame>yes</bFirstGame>", "ThePlayerData/bFirstGame"},
        {"<iGem>12\n34</iGem>", "\"12\\n34\" is not a whole number"},
        {"<LIST_STAR><int/></LIST_STAR>", "LIST_STAR/int[0]"},
    };
    for (const Case& c : cases) {
        std::string error;
        std::string doc = std::string("<ThePlayerData>") + c.body + "</ThePlayerData>";
        EXPECT_FALSE(PlayerDataXml::Parse(doc, &error)) << c.body;
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
        // The message has to stay on one line even when the bad value holds a line break, which is
        // why "12\n34" is quoted with the break escaped.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    std::string error;
    // A wrong root, an element left open and no text at all: here only the refusal is checked, not
    // the wording.
    EXPECT_FALSE(PlayerDataXml::Parse("<Other/>", &error));
    EXPECT_FALSE(PlayerDataXml::Parse("<ThePlayerData><iGem>", &error));
    EXPECT_FALSE(PlayerDataXml::Parse("", &error));
}

}  // namespace
}  // namespace game
