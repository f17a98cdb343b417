#pragma once
// The level driver, part of the level's battlefield template: it loads the level record,
// dresses the battlefield with the record's background and frame, composes every wave in
// advance, releases the zombies of a wave one by one, creates the level's boss once during the
// last wave, and declares victory when a wave would start after the last one. Its trigger area
// at the defence line sets every zombie that reaches it attacking.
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

class LevelDriver : public engine::Component {
public:
    // Where zombies come in: x = 10, just right of the screen, on the ground band in y.
    static constexpr float kSpawnX = 10.0f;
    static constexpr float kSpawnYMin = -4.7f;
    static constexpr float kSpawnYMax = 2.3f;
    // The boss comes with the zombie of this index of the last wave's first group.
    static constexpr int kBossJoinsAt = 2;

    // Announces the level, takes Instance, loads the record and shows its backgrounds.
    void Awake() override;
    // Builds the kinds, the zombie pools and the waves.
    void Start() override;
    void OnDisable() override;
    // The trigger area at the line: a zombie that enters starts attacking; anything else is
    // left alone.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void SetZombieInLevel();
    void ConfigWave();
    [[nodiscard]] int GetTotalZombieInLevel() const;
    // Starts the wave routine: the next wave, or the victory after the last.
    void LoadWave();
    engine::Routine ieLoadWave();
    // Diagnostics for the designers (written to the log).
    void GetTotalZombieInThisLevel() const;
    void GetTotalZombieHPInThisLevel() const;

    // The one-based number of the level being played.
    [[nodiscard]] static int LevelNumber();
    // The difficulty being played; nothing when no player's record is loaded.
    [[nodiscard]] static std::optional<Kinds::DIFFICUFT> Difficulty();
    // Where the start target stands, until it is hit.
    [[nodiscard]] std::optional<engine::Vec2> StartTargetPosition() const;

    std::shared_ptr<LevelData> LEVEL_DATA;
    static engine::Ref<LevelDriver> Instance;
    engine::Ref<engine::SpriteRenderer> BACKGROUND_FRAME;
    engine::Ref<engine::SpriteRenderer> BACKGROUND;
    bool IsBossComming = false;
    int iCurrentWave = -1;
    std::vector<ZombieData*> LIST_ZOMBIE_IN_LEVEL;
    std::vector<Wave> LIST_WAVE;
    int iCountZombie = 0;
    int iTotalZombie = 0;
    engine::Ref<Zombie> _tempZombie;
    engine::Ref<Zombie> _boss;  // the boss once it has come

private:
    static constexpr float kFirstWait = 0.5f;
    static constexpr float kReleaseWait = 1.0f;  // _wait

    // One zombie of a group at the spawn point, with its special form, gear and hit points.
    void Release(const WaveGroup& unit, engine::Vec2 spawn);
    void ReleaseBoss(engine::Vec2 spawn);
};

}  // namespace game
