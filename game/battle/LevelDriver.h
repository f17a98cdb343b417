#pragma once
// The level driver, part of the level's battlefield template: it loads the level record,
// dresses the battlefield with the record's background and frame, composes every wave in
// advance, releases the zombies of a wave one by one, lets the level's boss join the last wave
// once, and declares victory when a wave would start after the last one. Its trigger area at
// the defence line sets every zombie that reaches it attacking.
//
// The wave routine waits in game time: a pause stalls the releases.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routine.h"
#include "game/battle/Wave.h"
#include "game/battle/zombies/Zombie.h"
#include "game/catalogue/LevelData.h"

namespace game {

class BattleContext;

class LevelDriver : public engine::Component {
public:
    // Where zombies come in: x = 10, just right of the screen, on the ground band in y.
    static constexpr float kSpawnX = 10.0f;
    static constexpr float kSpawnYMin = -4.7f;
    static constexpr float kSpawnYMax = 2.3f;
    // The boss comes with the zombie of this index of the last wave's first group.
    static constexpr int kBossJoinsAt = 2;

    // With the battlefield's two renderers it dresses.
    LevelDriver(BattleContext& battle, engine::Ref<engine::SpriteRenderer> background,
                engine::Ref<engine::SpriteRenderer> frame);

    // Announces the level, loads its record, shows its backgrounds and joins the battle.
    void Awake() override;
    // The level's kinds, their zombie pools and the waves.
    void Start() override;
    // The trigger area at the line: a zombie that enters starts attacking; anything else is
    // left alone.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Starts the wave routine: the next wave, or the victory after the last.
    void NextWave();

    [[nodiscard]] const LevelData& record() const { return *record_; }
    // The wave in progress, from 0; -1 before the first.
    [[nodiscard]] int wave() const { return wave_; }
    [[nodiscard]] int totalWaves() const { return record_->iTotalWave; }
    // The ordinary kinds of the level, in the record's order (its boss aside).
    [[nodiscard]] const std::vector<ZombieData*>& kinds() const { return kinds_; }
    [[nodiscard]] const std::vector<Wave>& waves() const { return waves_; }
    // The zombies of every wave, and how many of them have been released so far.
    [[nodiscard]] int zombiesInLevel() const { return zombiesInLevel_; }
    [[nodiscard]] int released() const { return released_; }
    // The boss, once it has come.
    [[nodiscard]] Zombie* boss() const { return boss_.Get(); }
    // Where the start target stands, until it is hit.
    [[nodiscard]] std::optional<engine::Vec2> startTargetPosition() const;

private:
    static constexpr float kFirstWait = 0.5f;
    static constexpr float kReleaseWait = 1.0f;

    engine::Routine RunWave();
    // One zombie of a group at the spawn point, with its special form, gear and hit points.
    void Release(const WaveGroup& group, engine::Vec2 spawn);
    void ReleaseBoss(engine::Vec2 spawn);

private:
    std::shared_ptr<BattleContext> battle_;
    engine::Ref<engine::SpriteRenderer> background_;
    engine::Ref<engine::SpriteRenderer> frame_;
    std::shared_ptr<const LevelData> record_;
    std::vector<ZombieData*> kinds_;
    std::vector<Wave> waves_;
    int wave_ = -1;
    int zombiesInLevel_ = 0;
    int released_ = 0;
    bool bossReleased_ = false;
    engine::Ref<Zombie> boss_;
};

}  // namespace game
