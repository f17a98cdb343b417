// The defence line: its hit points from the equipped pieces with their levels and upgrades,
// attacks taken piece after piece, the bar, the damaged looks, the home's fires, the defeat
// at zero, and the share of the line the victory pays for.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/defense/DefenseLook.h"
#include "game/catalogue/SingleFloat.h"
#include "game/foundation/EventHub.h"
#include "tests/game/battle/PlayerFixture.h"

namespace game {
namespace {

using E = Kinds;
using GAME_STATUS = BattleRules::GAME_STATUS;
using DEFENSE = E::DEFENSE;

std::string BarText(PlayerFixture& battle) {
    return battle.widgets().lineText->text();
}

// Points into the battle's own line, so hp reads as it stands at that moment. It is null when the
// line holds no such piece, so tests that read hp straight through it must equip that kind first.
DefenseLine::Piece* PieceOf(PlayerFixture& battle, DEFENSE kind) {
    for (DefenseLine::Piece& piece : battle.line().pieces()) {
        if (piece.kind == kind) return &piece;
    }
    return nullptr;
}

// The picture the piece shows now.
std::string LookOf(PlayerFixture& battle, DEFENSE kind) {
    DefenseLine::Piece* piece = PieceOf(battle, kind);
    const engine::SpriteRenderer* picture =
        piece && piece->look
            ? piece->look->gameObject().GetComponentInChildren<engine::SpriteRenderer>()
            : nullptr;
    // A missing piece, look, renderer or sprite gives an empty name, so the comparison fails in
    // the test instead of the helper crashing.
    return picture && picture->sprite() ? picture->sprite()->name() : "";
}

int Fires() {
    int n = 0;
    for (const char* fire : {"FireOfHome_level1", "FireOfHome_level2", "FireOfHome_level3"})
        n += engine::GameObject::Find(fire) ? 1 : 0;
    return n;
}

// Goes through the hub as a zombie's blow would. The tests take no Step afterwards, so the line,
// its bar, looks and fires must be up to date when the post returns.
void Strike(float damage) {
    EventHub::PostZombieAttack(damage);
}

TEST(Line, ItsHitPointsAreThoseOfTheEquippedPiecesWithTheirUpgrades) {
    PlayerFixture battle;
    battle.EquipLine({DEFENSE::home, DEFENSE::metal, DEFENSE::thorn}, E::ITEM_LEVEL::level_3);
    battle.SetUpgrade(E::KIND_OF_UPGRADE::home_defense15, true);
    battle.SetUpgrade(E::KIND_OF_UPGRADE::metal_defense15, true);
    battle.SetUpgrade(E::KIND_OF_UPGRADE::metal_defense25, true);
    battle.BeginWithGun();
    auto base = [&](DEFENSE piece) { return battle.weapons().GetDefense(piece)->iBaseDefense; };
    // Level 3 adds two steps of 20, 35 and 30; the upgrades multiply in single precision.
    const int home = TruncateToInt(Single(base(DEFENSE::home) + 40) * 1.15f);
    // The two upgrades multiply rather than add: with a base of 100, 170 * 1.15 * 1.25 is 244.375,
    // cut to 244, where a summed 40 percent would give 238.
    const int metal = TruncateToInt(Single(base(DEFENSE::metal) + 70) * 1.15f * 1.25f);
    const int thorn = base(DEFENSE::thorn) + 60;
    EXPECT_EQ(battle.line().pieces().size(), 3u);
    EXPECT_EQ(battle.line().hpMax(), static_cast<float>(home + metal + thorn));
    const std::string total = std::to_string(home + metal + thorn);
    EXPECT_EQ(BarText(battle), total + "/" + total);
    EXPECT_EQ(battle.widgets().lineBar->fillAmount(), 1.0f);
    EXPECT_TRUE(engine::GameObject::Find("metal")) << "the barricade stands on the field";
    EXPECT_TRUE(engine::GameObject::Find("thorn"));
}

// With a home of 100 and a barricade of 80, the first strike of 150 leaves 0 and 30, and the bar
// reads 30/180. The barricade must start above 50, or that strike would already end the battle.
TEST(Line, AttacksSpillFromPieceToPieceAndZeroIsDefeat) {
    PlayerFixture battle;
    battle.EquipLine({DEFENSE::home, DEFENSE::metal});
    battle.BeginWithGun();
    const float home = PieceOf(battle, DEFENSE::home)->hp;
    const float metal = PieceOf(battle, DEFENSE::metal)->hp;
    const float total = home + metal;
    auto text = [](float left, float all) {
        return std::to_string(static_cast<int>(left)) + "/" + std::to_string(static_cast<int>(all));
    };

    Strike(home + 50.0f);  // the home falls, the barricade takes the rest
    EXPECT_EQ(PieceOf(battle, DEFENSE::home)->hp, 0.0f);
    EXPECT_EQ(PieceOf(battle, DEFENSE::metal)->hp, metal - 50.0f);
    EXPECT_EQ(BarText(battle), text(metal - 50.0f, total));
    EXPECT_EQ(LookOf(battle, DEFENSE::home), "defense/home_damage2");
    EXPECT_EQ(LookOf(battle, DEFENSE::metal), "defense/metal");
    EXPECT_EQ(battle.rules().status(), GAME_STATUS::playing);

    // Zero itself must count as defeat, not only a blow greater than what is left.
    Strike(metal - 50.0f);  // exactly what is left
    EXPECT_EQ(battle.line().hp(), 0.0f);
    EXPECT_EQ(battle.rules().status(), GAME_STATUS::gameover);
    Strike(500.0f);
    EXPECT_EQ(battle.line().hp(), 0.0f) << "never below zero";
    EXPECT_EQ(BarText(battle), text(0.0f, total));
    EXPECT_EQ(battle.widgets().lineBar->fillAmount(), 0.0f);
    EXPECT_EQ(battle.world.log().Count("GAME OVER"), 1u);
}

TEST(Line, TheHomeTakesItsDamagedLooksAndCatchesFireInThreeStages) {
    struct Case {
        std::vector<float> share;  // of the line left after each strike
        const char* look;
        int fires;
    };
    // Read together, the rows place the first fire between 0.7 and 0.55 of the line, the second
    // between 0.55 and 0.35, and the third between 0.35 and 0.25, where the look also changes
    // again.
    const Case cases[] = {
        {{0.7f}, "defense/home", 0},
        {{0.55f}, "defense/home_damage1", 1},
        {{0.55f, 0.35f}, "defense/home_damage1", 2},
        {{0.25f}, "defense/home_damage2", 3},  // one heavy strike lights all three
    };
    for (const Case& c : cases) {
        // Damage adds up and fires are found by name, so each case needs a battle of its own.
        PlayerFixture battle;
        battle.BeginWithGun();
        const float total = battle.line().hpMax();
        float left = 1.0f;
        for (float share : c.share) {
            // A share is what remains, so the strike is the difference: going from 0.55 to 0.35
            // takes 0.2 of the full line.
            Strike((left - share) * total);
            left = share;
        }
        EXPECT_EQ(LookOf(battle, DEFENSE::home), c.look) << left;
        EXPECT_EQ(Fires(), c.fires) << left;
    }
}

TEST(Line, TheVictoryReadsTheShareOfTheLineLeft) {
    PlayerFixture battle;
    battle.BeginWithGun();
    Strike(battle.line().hpMax() * 0.25f);
    ASSERT_TRUE(battle.services().battle() && battle.services().battle()->line());
    EXPECT_FLOAT_EQ(battle.services().battle()->line()->share, 0.75f);
}

TEST(Line, ALineWithoutPiecesHasNothingToShare) {
    PlayerFixture battle;
    battle.EquipLine({});
    battle.BeginWithGun();
    // The maximum is 0 here; a plain 0/0 would give NaN, which equals nothing and would fail this
    // check.
    EXPECT_EQ(battle.line().share(), 0.0f);
    EXPECT_EQ(battle.services().battle()->line()->share, 0.0f);
    EXPECT_EQ(BarText(battle), "0/0");
    // With no hit points to lose, a blow of 1 is already a defeat, and without a home nothing
    // burns.
    Strike(1.0f);
    EXPECT_EQ(battle.rules().status(), GAME_STATUS::gameover);
    EXPECT_EQ(Fires(), 0);
}

}  // namespace
}  // namespace game
