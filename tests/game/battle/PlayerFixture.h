#pragma once
// A battle with the player's side in it, driven as a player drives it: a finger on the
// battlefield (in world units, turned into the screen pixels a finger would touch), the
// battle's buttons pressed where they are drawn, guns and defences equipped in the save before
// the battle starts. Landings of shots and supports are recorded as they are announced.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/battle/defense/SupportThrower.h"
#include "game/battle/player/Soldier.h"
#include "tests/game/battle/BattleFixture.h"

namespace game {

// Every landing announced while it is on the field.
struct Landings : engine::Component {
    struct Shot {
        Kinds::WEAPON weapon;
        engine::Vec2 at;
        float range;
        int damage;
    };
    struct Support {
        Kinds::SUPPORT support;
        engine::Vec2 at;
    };

    void OnEnable() override;
    void OnDisable() override;
    void HandleShot(Kinds::WEAPON weapon, engine::Vec2 at, float range, int damage);
    void HandleSupport(Kinds::SUPPORT support, engine::Vec2 at);

    std::vector<Shot> shots;
    std::vector<Support> supports;
};

class PlayerFixture : public BattleFixture {
public:
    explicit PlayerFixture(int level = 1, E::DIFFICUFT difficulty = E::DIFFICUFT::easy,
                           testing_support::TestWorld::Options options = {});

    // Before Begin: the guns in the battle (in catalogue order, as the armory keeps them) and
    // the defences in the line, each unlocked at `level`.
    void Equip(const std::vector<E::WEAPON>& guns);
    void EquipLine(const std::vector<E::DEFENSE>& defenses,
                   E::ITEM_LEVEL level = E::ITEM_LEVEL::level_1);
    // Begins the battle and waits until the first gun is in hand.
    void BeginWithGun();

    [[nodiscard]] Soldier& soldier() { return context().soldier(); }
    [[nodiscard]] GunHand& hand() { return *soldier().guns().currentHand(); }
    [[nodiscard]] GunData& gun() { return *soldier().guns().currentRecord(); }
    [[nodiscard]] DefenseLine& line() { return soldier().line(); }
    [[nodiscard]] SupportThrower& supports() { return context().supports(); }
    [[nodiscard]] int Stock(E::SUPPORT support);

    // The finger, at world points.
    void Down(engine::Vec2 at);
    void Up();
    // Down at `at`, one frame, up, one frame.
    void Tap(engine::Vec2 at);
    // Chooses a gun by its slot button.
    void Choose(E::WEAPON gun);

    Landings* landings = nullptr;

private:
    engine::Vec2 fingerAt_{};
};

}  // namespace game
