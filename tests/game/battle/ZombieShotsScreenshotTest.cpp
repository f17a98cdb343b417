// A picture of the zombies' side of a battle, drawn into memory as a window would draw it: the
// insects flying and spitting, the three bosses at their stops, and every kind of zombie shot in
// the air at once (the insects' straight shots, the general's smoking shell, the frog king's
// stones and the butcher's lobbed shells). Kept beside the test program (battle-shots.png) for a
// person to look at.

#include <gtest/gtest.h>

#include "engine/backend/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "game/foundation/EnumNames.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/battle/LineBlows.h"

namespace game {
namespace {

using E = Kinds;

int InFlight(const char* shell) {
    return engine::GameObject::Find(shell) ? 1 : 0;
}

bool InsectShotInFlight(BattleFixture& battle) {
    for (engine::GameObject* shot : battle.Shown(E::POOLING_OBJECT::bullet_of_zombie)) {
        if (shot->transform().position().x > -4.0f) return true;
    }
    return false;
}

TEST(ZombieShotsScreenshot, EveryKindOfZombieShotInTheAir) {
    testing_support::TestWorld::Options drawn;
    drawn.keepPicture = true;
    drawn.seed = 4;
    BattleFixture battle(30, E::DIFFICUFT::normal, drawn);
    battle.Begin();
    battle.ShootStartTarget();
    battle.world.StepSeconds(0.6);

    const E::ZOMBIE insects[] = {E::ZOMBIE::ruoi, E::ZOMBIE::muoi, E::ZOMBIE::ruoi,
                                 E::ZOMBIE::muoi, E::ZOMBIE::ruoi, E::ZOMBIE::muoi};
    float y = -4.0f;
    for (E::ZOMBIE kind : insects) {
        battle.Release(kind, {9.0f, y});
        y += 1.2f;
    }
    // The bosses a step from their first stops, so their volleys come together.
    struct Stop {
        E::ZOMBIE kind;
        engine::Vec2 at;
    };
    for (const Stop& s :
         {Stop{E::ZOMBIE::boss_frog, {6.6f, -1.2f}}, Stop{E::ZOMBIE::boss_soldier, {3.6f, -3.6f}},
          Stop{E::ZOMBIE::boss_mug, {7.4f, -3.9f}}}) {
        engine::GameObject& copy = battle.context().Instantiate(
            "Zombies/" + std::string(EnumName(s.kind)), engine::Vec3(s.at, 0.0f));
        auto& boss = *copy.GetComponent<BossZombie>();
        // Its first stop just ahead; the ones after it anywhere it walks.
        const BossZombie::Area walks = boss.area;
        boss.area = {s.at.x - 0.05f, s.at.x - 0.05f, s.at.y, s.at.y};
        boss.Release(s.at, false);
        boss.Equip({});
        boss.area = walks;
    }

    // A moment after the last shell left, when they are all well on their way.
    auto all = [&battle] {
        return InsectShotInFlight(battle) && InFlight("boss_soldier_shell") &&
               InFlight("boss_frog_shell") && InFlight("boss_mug_shell");
    };
    int together = 0;
    for (int frame = 0; frame < 60 * 40 && together < 20; ++frame) {
        battle.world.Step();
        together = all() ? together + 1 : 0;
    }
    ASSERT_TRUE(all()) << "every kind of shot in the air at once";
    engine::RenderSystem::Current()->CaptureWhen([] { return true; });
    battle.world.Step();
    const engine::Bitmap& frame = *engine::RenderSystem::Current()->capture();
    std::string error;
    EXPECT_TRUE(engine::PngFile::Save(frame, "battle-shots.png", &error)) << error;
    // The boss bar shows over the field.
    EXPECT_TRUE(battle.widgets().bossBar->activeSelf());
}

}  // namespace
}  // namespace game
