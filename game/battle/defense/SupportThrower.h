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

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/time/Routine.h"
#include "game/battle/defense/SupportButtons.h"
#include "game/foundation/Kinds.h"

namespace game {

class BattleContext;

class SupportThrower : public engine::Component {
public:
    using SUPPORT = Kinds::SUPPORT;

    // The throw's two pauses, and where thrown items leave the soldier's hand.
    static constexpr float kWait = 0.05f;
    static constexpr engine::Vec2 kThrowFrom{-4.91f, 2.54f};
    // The big bomb falls from this height.
    static constexpr float kBombFrom = 8.0f;
    static constexpr float kMarkerAiming = 1.0f;
    static constexpr float kMarkerReleased = 1.7f;

    // With the marker that shows where a support will land.
    SupportThrower(BattleContext& battle, engine::Ref<engine::GameObject> marker);

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // A support button: one of `kind` from the stock, aimed at once.
    void Use(SUPPORT kind);
    // `kind`, taken from the stock, is aimed now.
    void BeginAim(SUPPORT kind);

    // A throw is under way.
    [[nodiscard]] bool throwing() const { return throwing_; }
    [[nodiscard]] SupportButtons& buttons() { return buttons_; }
    [[nodiscard]] const SupportButtons& buttons() const { return buttons_; }

private:
    engine::Routine Throw(SUPPORT kind);
    void ParkMarker();
    void ScaleMarker(float scale);
    // The support being aimed goes back to the stock; false when none was being aimed.
    bool GiveBack();

private:
    std::shared_ptr<BattleContext> battle_;
    engine::Ref<engine::GameObject> marker_;
    engine::Ref<engine::Camera> camera_;
    SupportButtons buttons_;
    SUPPORT aimed_ = SUPPORT::grenade;
    bool throwing_ = false;
    engine::Vec2 aim_{};
    std::optional<SUPPORT> taken_;  // taken from the stock, not thrown yet
};

}  // namespace game
