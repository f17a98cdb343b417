#pragma once
// What reached the line from the zombies' side, as the hub announced it: every blow with its
// game time and damage, and every zombie shot that burst with its kind and point. A boss made
// as the level makes its own.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/battle/BattleContext.h"
#include "game/battle/zombies/BossZombie.h"
#include "game/foundation/EventHub.h"

namespace game {

struct LineBlows : engine::Component {
    struct Blow {
        float at;
        float damage;
    };
    struct Burst {
        Kinds::ZOMBIE kind;
        engine::Vec2 point;
        std::size_t blowsBefore;  // blows already heard when it burst
    };

    static LineBlows& Listen() {
        return engine::CreateGameObject("line blows").AddComponent<LineBlows>();
    }
    void OnEnable() override {
        EventHub::OnZombieAttack.Subscribe(this, &LineBlows::Hit);
        EventHub::OnZombieBulletCompleted.Subscribe(this, &LineBlows::Burst_);
    }
    void OnDisable() override {
        EventHub::OnZombieAttack.Unsubscribe(this, &LineBlows::Hit);
        EventHub::OnZombieBulletCompleted.Unsubscribe(this, &LineBlows::Burst_);
    }
    void Hit(float damage) { blows.push_back({static_cast<float>(engine::Time::time()), damage}); }
    void Burst_(Kinds::ZOMBIE kind, engine::Vec2 point) {
        bursts.push_back({kind, point, blows.size()});
    }

    std::vector<Blow> blows;
    std::vector<Burst> bursts;
};

// A boss of `kind` at `at`, made and released as the level does it.
inline BossZombie& MakeBoss(BattleContext& battle, Kinds::ZOMBIE kind, engine::Vec2 at) {
    engine::GameObject& copy =
        battle.Instantiate("Zombies/" + std::string(EnumName(kind)), engine::Vec3(at, 0.0f));
    auto* boss = copy.GetComponent<BossZombie>();
    boss->Release(at, false);
    boss->Equip({});
    return *boss;
}

}  // namespace game
