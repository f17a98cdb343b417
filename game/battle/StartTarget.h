#pragma once
// The start target on the battlefield: nothing comes until the player's first shot lands on it
// (within 2 units), a grenade lands near it (within 4) or a big bomb lands anywhere. Then it
// blows up and the first wave starts; it is hidden for good, so the level starts once.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/foundation/Kinds.h"

namespace game {

class StartTarget : public engine::Component {
public:
    static constexpr int kFullHp = 20;
    static constexpr float kShotReach = 2.0f;
    static constexpr float kGrenadeReach = 4.0f;

    void OnEnable() override;
    void OnDisable() override;

    // Handler of the bullet landings.
    void BeginLevel(Kinds::WEAPON _weapon, engine::Vec2 _pos, float _range, int _dam);
    // Handler of the support landings.
    void HandleSupportCompleted(Kinds::SUPPORT _support, engine::Vec2 _pos);
    // The target's bar shows its hit points left.
    void ShowHpBar();
    // The first wave starts; the target blows up and goes.
    void LoadWave();

    int iHp = kFullHp;
    float _dis = 0.0f;
    engine::Vec3 vHpScale{1.0f, 0.9f, 1.0f};
    engine::Ref<engine::GameObject> _tranOfHpBar;  // the bar's fill, scaled in x
};

}  // namespace game
