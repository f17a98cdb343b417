/*
 * Checks the conversions between enum members, their names and their numbers. One test walks whole
 * enums there and back, and a table pins chosen spellings, values and member counts. The rest
 * check that unknown input is refused and that the helpers built on the enums give the right text
 * or reward. Parsing a name or number yields an optional, while naming a value outside the enum
 * yields empty text.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "game/foundation/ClassEnums.h"
#include "game/foundation/Kinds.h"
#include "game/foundation/Vocabulary.h"

namespace game {
namespace {

using E = Kinds;

// Every member of E converts to its name and back to itself.
template <class Enum>
void ExpectRoundTrip() {
    // Relies on members numbered from zero without gaps: a gap would produce an empty name and
    // fail the assertion below.
    for (int v = 0; v < EnumCount<Enum>(); ++v) {
        auto member = static_cast<Enum>(v);
        std::string_view name = EnumName(member);
        // A failed ASSERT returns from this helper only, so the enums after this one are still
        // checked.
        ASSERT_FALSE(name.empty()) << "value " << v;
        // Also catches two members sharing a name, since the lookup can return only one of them.
        EXPECT_EQ(EnumFromName<Enum>(name), member) << name;
    }
    // The values just outside both ends: with four members these are 4 and -1.
    EXPECT_EQ(EnumName(static_cast<Enum>(EnumCount<Enum>())), "");
    EXPECT_EQ(EnumName(static_cast<Enum>(-1)), "");
}

TEST(Vocabulary, EveryEnumerationConvertsWithoutLoss) {
    // The comma fold calls the helper once per tag, from left to right. Each std::type_identity
    // carries an enum purely as a type, so covering another enum means adding a tag here.
    std::apply(
        [](auto... tag) { (ExpectRoundTrip<typename decltype(tag)::type>(), ...); },
        std::tuple<
            std::type_identity<E::PLATFROM>, std::type_identity<E::DIFFICUFT>,
            std::type_identity<E::SOLDIER_STATUS>, std::type_identity<E::ZOMBIE>,
            std::type_identity<E::ZOMBIE_STATUS>, std::type_identity<E::KIND_OF_ITEM_FOR_ZOMBIE>,
            std::type_identity<E::HAT_OF_ZOMBIE>, std::type_identity<E::WEAPON_OF_ZOMBIE>,
            std::type_identity<E::SHIELD_OF_ZOMBIE>, std::type_identity<E::POOLING_OBJECT>,
            std::type_identity<E::WEAPON>, std::type_identity<E::ITEM_LEVEL>,
            std::type_identity<E::KIND_OF_IAP>, std::type_identity<E::DEFENSE>,
            std::type_identity<E::SUPPORT>, std::type_identity<E::KIND_OF_UPGRADE>,
            std::type_identity<E::REWARD>, std::type_identity<vocab::BattleRules::GAME_STATUS>,
            std::type_identity<vocab::PopupStack::POP_UP>,
            std::type_identity<vocab::SceneChanger::SCENE>,
            std::type_identity<vocab::SoundPlayer::SOUND>,
            std::type_identity<vocab::NoticePopup::NOTE>,
            std::type_identity<vocab::AdManager::REWARED_VIDEO>, std::type_identity<LifeEnd>,
            std::type_identity<HostRequest>>{});
}

// The last member of each list and the odd spellings that stored files rely on: a slip in
// a member list shows up as a wrong value or count here.
TEST(Vocabulary, MembersHaveTheirStoredValuesAndSpelling) {
    // Plain integers, so that rows made from different enum types fit in one array.
    struct Case {
        std::string_view name;
        int value;
        int expected;
        int count;
        int expectedCount;
    };
    // The member is passed only for its type; its value is not used.
    auto c = [](auto member, std::string_view name, int expected, int expectedCount) {
        using Enum = decltype(member);
        auto parsed = EnumFromName<Enum>(name);
        // A name that does not parse becomes -1, which no row expects, so it shows up as a
        // mismatch instead of dereferencing an empty optional.
        return Case{name, parsed ? EnumValue(*parsed) : -1, expected, EnumCount<Enum>(),
                    expectedCount};
    };
    // The names must match the enum letter for letter, odd spellings included. Changing
    // "spdier_blue" to "spider_blue" would give -1 where 7 is expected.
    const Case cases[] = {
        c(E::PLATFROM{}, "info_default", 3, 4),
        c(E::DIFFICUFT{}, "nightmare", 2, 3),
        c(E::SOLDIER_STATUS{}, "idie", 0, 3),
        c(E::ZOMBIE{}, "spdier_blue", 7, 14),
        c(E::ZOMBIE{}, "boss_frog", 13, 14),
        c(E::ZOMBIE_STATUS{}, "attack", 2, 3),
        c(E::KIND_OF_ITEM_FOR_ZOMBIE{}, "not", 0, 4),
        c(E::HAT_OF_ZOMBIE{}, "Hat_Viking", 6, 7),
        c(E::WEAPON_OF_ZOMBIE{}, "Weapon_Cole", 4, 5),
        c(E::SHIELD_OF_ZOMBIE{}, "shield_steel", 2, 3),
        c(E::POOLING_OBJECT{}, "exploison_bullet", 1, 21),
        c(E::POOLING_OBJECT{}, "smock_of_bazoka", 7, 21),
        c(E::POOLING_OBJECT{}, "bullet_bezier_of_zombie", 20, 21),
        c(E::WEAPON{}, "stun_gun", 9, 10),
        c(E::ITEM_LEVEL{}, "level_7", 6, 7),
        c(E::KIND_OF_IAP{}, "watch_ad_to_free_gem", 6, 7),
        c(E::DEFENSE{}, "thorn", 2, 3),
        c(E::SUPPORT{}, "big_bomb", 3, 4),
        c(E::KIND_OF_UPGRADE{}, "posion_damage50", 2, 20),
        c(E::KIND_OF_UPGRADE{}, "poision_time25", 4, 20),
        c(E::KIND_OF_UPGRADE{}, "zombie_damage20", 19, 20),
        c(E::REWARD{}, "unlock_defense_thorn", 16, 56),
        c(E::REWARD{}, "victory_gem_nightmate", 19, 56),
        c(E::REWARD{}, "check_in_d16_poison", 35, 56),
        c(E::REWARD{}, "check_in_d36_gem", 55, 56),
        c(vocab::BattleRules::GAME_STATUS{}, "resume", 5, 6),
        c(vocab::BattleRules::INPUT_TYPE{}, "using_support", 1, 2),
        c(vocab::PopupStack::POP_UP{}, "check_in", 11, 12),
        c(vocab::SceneChanger::SCENE{}, "Upgrade", 4, 5),
        c(vocab::TutorialManager::TUTORIAL{}, "equip_fn90", 5, 6),
        c(vocab::AdManager::REWARED_VIDEO{}, "x2Gem", 6, 7),
        c(vocab::NoticePopup::NOTE{}, "no_enought_star", 2, 4),
        c(vocab::RatePopup::TYLE{}, "HowAboutARating", 2, 3),
        c(vocab::Board::TYPE{}, "gem", 0, 1),
        c(vocab::LoadingCover::FADE{}, "face_out", 1, 2),
        c(vocab::CameraShake::LEVEL{}, "level_6", 5, 6),
        c(vocab::BossZombie::Status{}, "attack", 2, 3),
        c(vocab::ArmoryScreen::PANEL{}, "exploisives", 2, 3),
        c(vocab::GameCatalogue::MODE{}, "Debug", 1, 2),
        c(vocab::SoundPlayer::SOUND{}, "sfx_reload", 18, 45),
        c(vocab::SoundPlayer::SOUND{}, "sfx_zombie_die3", 44, 45),
        c(LifeEnd{}, "Active", 1, 2),
        c(HostRequest{}, "DeLock1", 1, 2),
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.value, k.expected) << k.name;
        // Finds changes behind the checked member: a sound added after sfx_reload leaves its value
        // at 18 but raises the count from 45 to 46.
        EXPECT_EQ(k.count, k.expectedCount) << k.name;
    }
}

TEST(Vocabulary, UnknownNamesAreReportedNotGuessed) {
    // Matching is exact: a capital letter, empty text, a trailing blank or an extra underscore is
    // enough to be refused.
    EXPECT_EQ(EnumFromName<E::WEAPON>("Colt_Python"), std::nullopt);
    EXPECT_EQ(EnumFromName<E::WEAPON>(""), std::nullopt);
    EXPECT_EQ(EnumFromName<E::WEAPON>("colt_python "), std::nullopt);
    EXPECT_EQ(EnumFromName<E::KIND_OF_ITEM_FOR_ZOMBIE>("not_"), std::nullopt);
    EXPECT_EQ(EnumFromName<E::ZOMBIE>("spider_blue"), std::nullopt);
    // The three difficulties are 0 to 2, so 3 and -1 are the nearest values outside.
    EXPECT_EQ(EnumFromValue<E::DIFFICUFT>(3), std::nullopt);
    EXPECT_EQ(EnumFromValue<E::DIFFICUFT>(-1), std::nullopt);
}

TEST(Vocabulary, NamesUsedAsTextAndRewardArithmetic) {
    EXPECT_EQ(SceneName(vocab::SceneChanger::SCENE::LevelSelection), "LevelSelection");
    // The path is a prefix plus the member's own spelling, so renaming a sound member changes the
    // path too.
    EXPECT_EQ(SoundPath(vocab::SoundPlayer::SOUND::sfx_reload), "Sounds/sfx_reload");
    EXPECT_EQ(NoteId(vocab::NoticePopup::NOTE::no_gem), "no_gem");

    EXPECT_EQ(CheckInReward(1), E::REWARD::check_in_d1_gem);
    // Days count from one, and the reward's number is the day plus 19: day 16 gives 35 and day 36
    // gives 55, as in the table above.
    EXPECT_EQ(CheckInReward(16), E::REWARD::check_in_d16_poison);
    EXPECT_EQ(CheckInReward(36), E::REWARD::check_in_d36_gem);
    // By that sum day 0 would give 19, which is victory_gem_nightmate, a real member; the day
    // itself must therefore be checked, not just the resulting number. Day 37 would give 56, one
    // past the last reward.
    EXPECT_EQ(CheckInReward(0), std::nullopt);
    EXPECT_EQ(CheckInReward(37), std::nullopt);

    EXPECT_EQ(VictoryRewardOf(E::DIFFICUFT::easy), E::REWARD::victory_gem_easy);
    EXPECT_EQ(VictoryRewardOf(E::DIFFICUFT::nightmare), E::REWARD::victory_gem_nightmate);
    // Nightmare is 2 and its reward 19, so simply counting on to 3 would reach 20, which belongs
    // to the check-in rewards; the difficulty has to be refused first.
    EXPECT_EQ(VictoryRewardOf(static_cast<E::DIFFICUFT>(3)), std::nullopt);
}

}  // namespace
}  // namespace game
