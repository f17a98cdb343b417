#pragma once
// The supports of the battle: grenade, freeze, poison and big bomb. A support button takes one
// from the stock and switches the battlefield to aiming; while the finger is down a marker
// follows it; when it comes up the soldier throws, and the item flies on an arc to that point
// (the big bomb falls from the sky) and goes off there. A throw's gesture blocks the gun for a
// tenth of a second; items already in the air fly on, several at once.
//
// A support taken from the stock and never thrown goes back to it: when the finger comes up
// while the last throw is still under way, when another support is chosen while aiming, when
// the end of a throw cancels an aim begun during it, and when the battle closes mid-aim.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/time/Routine.h"
#include "game/battle/defense/SupportButtons.h"
#include "game/battle/player/Soldier.h"
#include "game/foundation/Kinds.h"

namespace game {

class SupportThrower : public engine::Component {
public:
    using SUPPORT = Kinds::SUPPORT;

    // The routine's two pauses, and where thrown items leave the soldier's hand.
    static constexpr float kWait = 0.05f;
    static constexpr engine::Vec2 kThrowFrom{-4.91f, 2.54f};
    static constexpr engine::Vec2 kFirstStart{-5.717f, 1.464f};
    // The big bomb falls from this height.
    static constexpr float kBombFrom = 8.0f;
    static constexpr float kMarkerAiming = 1.0f;
    static constexpr float kMarkerReleased = 1.7f;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // Bound to the four buttons.
    void UseSupport_Grenade();
    void UseSupport_Freeze();
    void UseSupport_Poison();
    void UseSupport_Bigbomb();
    // A button's unit took `_support` from the stock and aims it now.
    void BeginAim(SUPPORT _support);
    engine::Routine IeStartSupport(SUPPORT _support);

public:
    static engine::Ref<SupportThrower> Instance;

    engine::Ref<engine::Camera> m_MainCamera;
    engine::Ref<Soldier> MAIN_SOLDIER;
    SupportButtons SUPPORT_UI;
    SUPPORT eCurrentSupport = SUPPORT::grenade;
    bool bSupporting = false;
    engine::Ref<engine::GameObject> m_tranOfPointOfSupport;
    engine::Vec2 vInputOfPlayer{};
    engine::Vec2 vStartPosOfItem = kFirstStart;

private:
    void Use(SUPPORT support);
    void ParkMarker();
    void ScaleMarker(float scale);
    // The support being aimed goes back to the stock; false when none was being aimed.
    bool GiveBack();

private:
    std::optional<SUPPORT> taken_;  // taken from the stock, not thrown yet
};

}  // namespace game
