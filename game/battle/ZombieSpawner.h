#pragma once
// The zombie spawner: the battle's copy of the zombie records, one pool of ten zombies per kind
// of the level, the count of the wave in progress, and the zombies in the order they first came.
// The count is the zombies of the wave not yet killed: the level driver sets it as a wave
// begins and when the boss joins; when it falls to 0 the level's wave routine runs again (the
// next wave, or the victory). A zombie that never came (its template is missing) counts as
// killed.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/battle/zombies/Zombie.h"
#include "game/catalogue/ZombieData.h"

namespace game {

class BattleContext;

class ZombieSpawner : public engine::Component {
public:
    using ZOMBIE = Kinds::ZOMBIE;

    // The pool of one kind.
    class KindPool {
    public:
        static constexpr int kFirstSize = 10;

        KindPool(ZOMBIE kind, std::string templatePath)
            : kind_(kind), templatePath_(std::move(templatePath)) {}

        // Makes the first copies of the kind's template, hidden at (100, 100).
        void Fill(BattleContext& battle);
        // The first zombie that is not alive; a new one when all are out.
        [[nodiscard]] Zombie* Take(BattleContext& battle);

        [[nodiscard]] ZOMBIE kind() const { return kind_; }
        [[nodiscard]] const std::vector<engine::Ref<Zombie>>& zombies() const { return zombies_; }
        // How many it has made.
        [[nodiscard]] int size() const { return size_; }

    private:
        [[nodiscard]] static Zombie* MakeZombie(BattleContext& battle, const std::string& path);

    private:
        ZOMBIE kind_;
        std::string templatePath_;
        std::vector<engine::Ref<Zombie>> zombies_;
        int size_ = kFirstSize;
    };

    ZombieSpawner(BattleContext& battle, std::vector<ZombieData> records);

    void OnEnable() override;
    void OnDisable() override;

    // The battle's record of that kind, or nullptr.
    [[nodiscard]] ZombieData* Record(ZOMBIE kind);
    [[nodiscard]] std::vector<ZombieData>& records() { return records_; }
    // One pool per record of the list, in order (a kind listed twice gets two pools).
    void FillPools(const std::vector<ZombieData*>& kinds);
    // A free zombie from the first pool of that kind, or nullptr when no pool has it.
    [[nodiscard]] Zombie* TakeZombie(ZOMBIE kind);
    [[nodiscard]] const std::vector<KindPool>& pools() const { return pools_; }

    // The wave's count: a wave of `zombies` begins; one more joins it; one is killed (or never
    // came), and at 0 or below the wave routine starts again.
    void BeginWave(int zombies) { leftInWave_ = zombies; }
    void CountIn() { ++leftInWave_; }
    void CountOut();
    [[nodiscard]] int zombiesLeftInWave() const { return leftInWave_; }
    // Every zombie released so far, in the order it first came (a pooled zombie that comes
    // again keeps its place).
    [[nodiscard]] const std::vector<engine::Ref<Zombie>>& arrivals() const { return arrivals_; }

    void HandleZombieBorn(Zombie& zombie);
    void HandleZombieDie(Zombie& zombie);

private:
    std::shared_ptr<BattleContext> battle_;
    std::vector<ZombieData> records_;
    std::vector<KindPool> pools_;
    int leftInWave_ = 0;
    std::vector<engine::Ref<Zombie>> arrivals_;
};

}  // namespace game
