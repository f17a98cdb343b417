#pragma once
// A battle scene in a headless world: the game's managers from the real designer data, the
// "Gameplay" scene with its templates, and the level and difficulty chosen as the command line
// chooses them. Helpers do what the player's side of the battle would do (a bullet or a
// support landing, a zombie released with chosen gear) so the battle can be tested alone; the
// battle's context shows its parts.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattleHud.h"
#include "game/battle/BattleRules.h"
#include "game/battle/LevelDriver.h"
#include "game/battle/ZombieSpawner.h"
#include "game/battle/zombies/Zombie.h"
#include "game/content/BattleChoice.h"
#include "tests/game/GameFixture.h"

namespace game {

class BattleTemplates;

class BattleFixture : public GameFixture {
public:
    using E = Kinds;

    explicit BattleFixture(int level = 1, E::DIFFICUFT difficulty = E::DIFFICUFT::easy,
                           testing_support::TestWorld::Options options = {});

    // The battles built from now on make their objects from `templates` instead of the
    // designer data's.
    void UseTemplates(std::shared_ptr<const BattleTemplates> templates);
    // Builds the battle scene and runs its first two frames: the level is placed and its
    // waves and pools are made.
    void Begin();

    // The battle built last (a test fails when there is none).
    [[nodiscard]] BattleContext& context();
    [[nodiscard]] BattleRules& rules() { return context().rules(); }
    [[nodiscard]] BattleHud& hud() { return context().hud(); }
    [[nodiscard]] const BattleHud::Widgets& widgets() { return hud().widgets(); }
    [[nodiscard]] LevelDriver& level() { return *context().level(); }
    [[nodiscard]] ZombieSpawner& spawner() { return context().spawner(); }
    [[nodiscard]] BattlePools& pools() { return context().pools(); }
    [[nodiscard]] engine::Vec2 startTarget();
    [[nodiscard]] float gameTime();

    // A shot of `damage` landing at `at` with a blast of `range`.
    static void Shot(engine::Vec2 at, int damage = 20, float range = 0.5f,
                     E::WEAPON weapon = E::WEAPON::colt_python);
    static void Support(E::SUPPORT support, engine::Vec2 at);
    // A shot on the start target: the first wave comes.
    void ShootStartTarget() { Shot(startTarget()); }

    // A zombie of `kind` from its pool, released at `at` with the given gear and hit points for
    // the current wave, and shown (as the wave routine releases one).
    Zombie& Release(E::ZOMBIE kind, engine::Vec2 at,
                    E::HAT_OF_ZOMBIE hat = E::HAT_OF_ZOMBIE::NO_HAT,
                    E::WEAPON_OF_ZOMBIE weapon = E::WEAPON_OF_ZOMBIE::NO_WEAPON,
                    E::SHIELD_OF_ZOMBIE shield = E::SHIELD_OF_ZOMBIE::NO_SHIELD,
                    bool special = false);
    // The defence line stands whatever strikes it, for tests in which zombies may stand at it
    // as long as they like.
    void HoldTheLine();
    // Runs a frame drawn into memory (the fixture made with keepPicture), keeps it as a PNG
    // file beside the test program for a person to look at, and answers it.
    const engine::Bitmap& Capture(const std::string& file);
    // The pooled zombies now on the field (shown and alive).
    [[nodiscard]] std::vector<Zombie*> Alive();
    // The copies of a pool now shown.
    [[nodiscard]] std::vector<engine::GameObject*> Shown(E::POOLING_OBJECT pool);

private:
    void Watch(BattleContext& battle) { context_ = battle.shared_from_this(); }

    BattleChoice choice_;
    std::weak_ptr<BattleContext> context_;
};

}  // namespace game
