#pragma once
// The insects, `ruoi` and `muoi`: they fly from one random point over the battlefield to the
// next and never come down to the line; every few seconds each spits a straight shot at the
// line from its muzzle. A frozen insect hangs where it is and skips its shots until it thaws;
// the shots keep their cadence whatever the battle is doing, stop when the insect dies and
// stand still with the time scale.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/battle/zombies/Zombie.h"

namespace game {

class FlyingZombie : public Zombie {
public:
    // Where it flies, in world units.
    struct Area {
        float xMin = -0.9f;
        float xMax = 8.0f;
        float yMin = -5.0f;
        float yMax = 2.7f;
    };

    // The first shot comes 2 to 4 s after the release, the next ones every 3 to 5 s (both
    // drawn once per release).
    static constexpr float kFirstShotMin = 2.0f;
    static constexpr float kFirstShotMax = 4.0f;
    static constexpr float kShotEveryMin = 3.0f;
    static constexpr float kShotEveryMax = 5.0f;
    // Where a shot lands: at the muzzle's height, somewhere on the line.
    static constexpr float kLandingXMin = -8.0f;
    static constexpr float kLandingXMax = -5.0f;

    using Zombie::Zombie;

    void OnEnable() override;
    void OnReleased() override;
    void Move() override;

    // One shot at the line, repeated by name ("Shot").
    void Shoot();

public:
    // Set by its template.
    engine::Ref<engine::GameObject> muzzle;
    engine::Vec2 shotScale{1.0f, 1.0f};
    std::shared_ptr<const engine::Sprite> shotPicture;
    Area area;
    // The clips of its rig (empty: none): the wing beat it flies with, and the spit of a shot,
    // after which the template's animator goes back to the wing beat.
    std::string flyClip;
    std::string shotClip;

private:
    // A point to fly to, anywhere in its area.
    [[nodiscard]] engine::Vec3 PickFlightPoint() const;
    [[nodiscard]] engine::Vec2 MuzzlePosition() const;
    // The repeated shot, once the insect is on the field.
    void StartShooting();

private:
    float firstShot_ = kFirstShotMin;
    float shotEvery_ = kShotEveryMin;
};

}  // namespace game
