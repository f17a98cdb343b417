#pragma once
// The three bosses, `boss_mug`, `boss_soldier` and `boss_frog`: each walks from one random point
// of the right half of the battlefield to the next and, at every stop, waits, fires a volley of
// its own shells at the line (the butcher two, the general one, the frog king three, a tenth of
// a second apart), waits again and walks on. A freeze landing at any point of a stop cancels the
// volley: the boss stands frozen, and walks on once it thaws.
//
// Its own walk, stop and volley are separate from the zombie status, which stays `moving`.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/battle/zombies/Zombie.h"
#include "game/foundation/ClassEnums.h"

namespace game {

class BossZombie : public Zombie {
public:
    using Status = vocab::BossZombie::Status;

    // Where it walks, in world units.
    struct Area {
        float xMin = 3.0f;
        float xMax = 8.0f;
        float yMin = -4.0f;
        float yMax = 0.0f;
    };
    // The waits of a stop, in seconds of game time.
    struct Stop {
        float beforeAiming = 2.0f;
        float beforeFirstShell = 0.3f;
        float betweenShells = 0.1f;
        float afterVolley = 0.5f;
        float beforeWalking = 2.0f;
    };

    using Zombie::Zombie;

    void OnReleased() override;
    void Move() override;

    // Walking, standing or shooting.
    [[nodiscard]] Status stage() const { return stage_; }

public:
    // Set by its template.
    std::string shellTemplate;  // the shell it fires
    engine::Ref<engine::GameObject> muzzle;
    // The clips of its rig (empty: none).
    std::string idleClip;
    std::string attackClip;
    std::string walkClip;
    Area area;
    Stop stop;

private:
    // A point to walk to, anywhere in its area.
    [[nodiscard]] engine::Vec3 PickWalkPoint() const;
    // The stop: wait, fire the volley, wait, walk on.
    engine::Routine Volley();
    [[nodiscard]] bool Frozen() const { return speed() == 0.0f; }
    // A frozen boss gives up its stop: it goes back to walking (and walks once it thaws).
    [[nodiscard]] bool StopsFrozen();
    // One shell from the muzzle.
    void FireShell();

private:
    Status stage_ = Status::walk;
    bool reportedNoShell_ = false;
};

}  // namespace game
