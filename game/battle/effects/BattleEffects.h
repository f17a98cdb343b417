#pragma once
// The visible and audible answer to every landing in the battle: sparks and explosions where
// the player's bullets, the supports and the zombies' shots land, camera shakes for the heavy
// ones, and the body a walker leaves when it dies. Effects carry no rules: the zombies and the
// defence line deal the damage from the same events. With the player's "reduce motion" on, the
// hits land softer: one spark of a shotgun's five, the small explosion for the big one, and no
// white flash over the screen for the big bomb.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/foundation/Kinds.h"

namespace game {

class BattleContext;
class Zombie;

class BattleEffects : public engine::Component {
public:
    // Sparks of a shotgun landing, scattered within one unit of the point.
    static constexpr int kShotgunSparks = 5;

    // The template path of a kind's fallen body, beside the kind's own template.
    [[nodiscard]] static std::string FallenTemplate(const std::string& zombieTemplate) {
        return zombieTemplate + "/fallen";
    }

    explicit BattleEffects(BattleContext& battle);

    void OnEnable() override;
    void OnDisable() override;

    void HandleShotLanded(Kinds::WEAPON gun, engine::Vec2 at, float range, int damage);
    void HandleSupportLanded(Kinds::SUPPORT support, engine::Vec2 at);
    void HandleZombieShotLanded(Kinds::ZOMBIE shooter, engine::Vec2 at);
    // A walker died: its body falls where it stood (a boss stays on the field itself).
    void HandleZombieDie(Zombie& zombie);

private:
    // The bodies of one kind, made as they are needed and reused once they have faded.
    struct Bodies {
        Kinds::ZOMBIE kind;
        std::string path;
        std::vector<engine::Ref<engine::GameObject>> list;
    };

    void Show(Kinds::POOLING_OBJECT kind, engine::Vec2 at);
    // The big explosion, or the small one when the player asked for less motion.
    void ShowExplosion(engine::Vec2 at);
    engine::GameObject* FreeBody(const Zombie& zombie);

private:
    std::shared_ptr<BattleContext> battle_;
    std::vector<Bodies> bodies_;
};

}  // namespace game
