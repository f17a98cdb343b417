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
using GAME_STATUS = BattleController::GAME_STATUS;
using DEFENSE = E::DEFENSE;

std::string BarText(PlayerFixture& battle) {
    return battle.controller().txtHp->text();
}

std::string LookOf(PlayerFixture& battle, DEFENSE piece) {
    DefenseLine::Piece* unit = battle.line().GetDefense(piece);
    if (!unit || !unit->look || !unit->look->m_SpriteRenderer) return "";
    return unit->look->m_SpriteRenderer->sprite()->name();
}

int Fires() {
    int n = 0;
    for (const char* fire : {"FireOfHome_level1", "FireOfHome_level2", "FireOfHome_level3"})
        n += engine::GameObject::Find(fire) ? 1 : 0;
    return n;
}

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
    const int metal = TruncateToInt(Single(base(DEFENSE::metal) + 70) * 1.15f * 1.25f);
    const int thorn = base(DEFENSE::thorn) + 60;
    EXPECT_EQ(battle.line().iTotalDefenseUnit, 3);
    EXPECT_EQ(battle.line().fTotalDefense, static_cast<float>(home + metal + thorn));
    const std::string total = std::to_string(home + metal + thorn);
    EXPECT_EQ(BarText(battle), total + "/" + total);
    EXPECT_EQ(battle.controller().imaHpBar->fillAmount(), 1.0f);
    EXPECT_TRUE(engine::GameObject::Find("metal")) << "the barricade stands on the field";
    EXPECT_TRUE(engine::GameObject::Find("thorn"));
}

TEST(Line, AttacksSpillFromPieceToPieceAndZeroIsDefeat) {
    PlayerFixture battle;
    battle.EquipLine({DEFENSE::home, DEFENSE::metal});
    battle.BeginWithGun();
    const float home = battle.line().GetDefense(DEFENSE::home)->fDefenseValue;
    const float metal = battle.line().GetDefense(DEFENSE::metal)->fDefenseValue;
    const float total = home + metal;
    auto text = [](float left, float all) {
        return std::to_string(static_cast<int>(left)) + "/" + std::to_string(static_cast<int>(all));
    };

    Strike(home + 50.0f);  // the home falls, the barricade takes the rest
    EXPECT_EQ(battle.line().GetDefense(DEFENSE::home)->fDefenseValue, 0.0f);
    EXPECT_EQ(battle.line().GetDefense(DEFENSE::metal)->fDefenseValue, metal - 50.0f);
    EXPECT_EQ(BarText(battle), text(metal - 50.0f, total));
    EXPECT_EQ(LookOf(battle, DEFENSE::home), "defense/home_damage2");
    EXPECT_EQ(LookOf(battle, DEFENSE::metal), "defense/metal");
    EXPECT_EQ(battle.controller().eGameStatus, GAME_STATUS::playing);

    Strike(metal - 50.0f);  // exactly what is left
    EXPECT_EQ(battle.line().fCurrentDefense, 0.0f);
    EXPECT_EQ(battle.controller().eGameStatus, GAME_STATUS::gameover);
    Strike(500.0f);
    EXPECT_EQ(battle.line().fCurrentDefense, 0.0f) << "never below zero";
    EXPECT_EQ(BarText(battle), text(0.0f, total));
    EXPECT_EQ(battle.controller().imaHpBar->fillAmount(), 0.0f);
    EXPECT_EQ(battle.world.log().Count("GAME OVER"), 1u);
}

TEST(Line, TheHomeTakesItsDamagedLooksAndCatchesFireInThreeStages) {
    struct Case {
        std::vector<float> share;  // of the line left after each strike
        const char* look;
        int fires;
    };
    const Case cases[] = {
        {{0.7f}, "defense/home", 0},
        {{0.55f}, "defense/home_damage1", 1},
        {{0.55f, 0.35f}, "defense/home_damage1", 2},
        {{0.25f}, "defense/home_damage2", 3},  // one heavy strike lights all three
    };
    for (const Case& c : cases) {
        PlayerFixture battle;
        battle.BeginWithGun();
        const float total = battle.line().fTotalDefense;
        float left = 1.0f;
        for (float share : c.share) {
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
    Strike(battle.line().fTotalDefense * 0.25f);
    ASSERT_TRUE(battle.manager().LINKS.defenseShare);
    EXPECT_FLOAT_EQ(*battle.manager().LINKS.defenseShare(), 0.75f);
}

TEST(Line, ALineWithoutPiecesHasNothingToShare) {
    PlayerFixture battle;
    battle.EquipLine({});
    battle.BeginWithGun();
    EXPECT_EQ(battle.line().GetFactorDefense(), 0.0f);
    EXPECT_EQ(*battle.manager().LINKS.defenseShare(), 0.0f);
    EXPECT_EQ(BarText(battle), "0/0");
    Strike(1.0f);
    EXPECT_EQ(battle.controller().eGameStatus, GAME_STATUS::gameover);
    EXPECT_EQ(Fires(), 0);
}

}  // namespace
}  // namespace game
