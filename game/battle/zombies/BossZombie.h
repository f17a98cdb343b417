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
    using Zombie::Init;
    using Status = vocab::BossZombie::Status;

    void Init() override;
    void Move() override;

    // A point to walk to, anywhere in the walk ranges.
    [[nodiscard]] engine::Vec3 GetTargetPos() const;
    // The stop: wait, fire the volley, wait, walk on.
    engine::Routine IeShot();

    Status ebossStatus = Status::walk;
    std::string prefabBossBullet;  // the shell it fires (a template path)
    engine::Ref<engine::GameObject> m_TranOfOriginalBulletPos;  // the muzzle
    // The clips of its rig (empty: none).
    std::string aniIdie;
    std::string aniAttack;
    std::string aniWalk;
    float _targetXmin = 3.0f;
    float _targetXmax = 8.0f;
    float _targetYmin = -4.0f;
    float _targetYmax = 0.0f;
    float _waitToAttack = 2.0f;
    float _waitToShot = 0.3f;
    float _waitToShot2 = 0.1f;
    float _waitToIdie = 0.5f;
    float _waitToWalk = 2.0f;

private:
    [[nodiscard]] bool Frozen() const { return fSpeedMove == 0.0f; }
    // A frozen boss gives up its stop: it goes back to walking (and walks once it thaws).
    [[nodiscard]] bool StopsFrozen();
    // One shell from the muzzle.
    void FireShell();

    bool reportedNoShell_ = false;
};

}  // namespace game
