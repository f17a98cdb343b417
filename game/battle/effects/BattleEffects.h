#pragma once
// The visible and audible answer to every landing in the battle: sparks and explosions where
// the player's bullets, the supports and the zombies' shots land, camera shakes for the heavy
// ones, and the body a walker leaves when it dies. Effects carry no rules: the zombies and the
// defence line deal the damage from the same events.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/foundation/Kinds.h"

namespace game {

class Zombie;

class BattleEffects : public engine::Component {
public:
    // Sparks of a shotgun landing, scattered within one unit of the point.
    static constexpr int kShotgunSparks = 5;

    void OnEnable() override;
    void OnDisable() override;

    void EffectOfBullet(Kinds::WEAPON _weapon, engine::Vec2 _pos, float _range, int _damage);
    void EffectOfSupport(Kinds::SUPPORT _support, engine::Vec2 _pos);
    void EffectOfZombieBullet(Kinds::ZOMBIE _zombie, engine::Vec2 _pos);
    // A walker died: its body falls where it stood (a boss stays on the field itself).
    void HandleZombieDie(Zombie& _zombie);

    // The template path of a kind's fallen body, beside the kind's own template.
    [[nodiscard]] static std::string FallenTemplate(const std::string& zombieTemplate) {
        return zombieTemplate + "/fallen";
    }

    engine::Ref<engine::GameObject> _effectOfBullet;
    engine::Ref<engine::GameObject> _effectOfSupport;
    engine::Ref<engine::GameObject> _effectOfFreeze;

private:
    // The bodies of one kind, made as they are needed and reused once they have faded.
    struct Bodies {
        Kinds::ZOMBIE kind;
        std::string path;
        std::vector<engine::Ref<engine::GameObject>> list;
    };

    engine::GameObject* Show(Kinds::POOLING_OBJECT kind, engine::Vec2 at);
    engine::GameObject* FreeBody(const Zombie& zombie);

    std::vector<Bodies> bodies_;
};

}  // namespace game
