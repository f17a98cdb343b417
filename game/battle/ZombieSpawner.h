#pragma once
// The zombie spawner: the catalogue of zombie records, one pool of ten zombies per kind of the
// level, and the count of the current wave's zombies not yet killed. When that count falls to
// 0 the level's wave routine runs again: the next wave, or the victory.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/battle/zombies/Zombie.h"
#include "game/catalogue/ZombieData.h"

namespace game {

class ZombieSpawner : public engine::Component {
public:
    using ZOMBIE = Kinds::ZOMBIE;

    // The pool of one kind.
    struct KindPool {
        // The first zombie that is not ALIVE; a new one when all ten (or more) are out.
        [[nodiscard]] Zombie* GetZombie();
        // Makes CountZombie copies of the kind's template, hidden at (100, 100).
        void Init();

        ZOMBIE _zombie = ZOMBIE::zombie_1;
        std::string objPrefabZombie;
        std::vector<engine::Ref<Zombie>> LIST;
        int CountZombie = 10;
    };

    explicit ZombieSpawner(std::vector<ZombieData> zombies);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The record of that kind among the first iTotalZombieinGame records, or nullptr.
    [[nodiscard]] ZombieData* GetZombie(ZOMBIE _zombie);
    // One pool per record of the list, in order (a kind listed twice gets two pools).
    void InitPool(const std::vector<ZombieData*>& _listOfLevel);
    // A free zombie from the first pool of that kind, or nullptr when no pool has it.
    [[nodiscard]] Zombie* GetZombieInPool(ZOMBIE _zombie);

    void HandleZombieBorn(Zombie& _zombie);
    // The wave's count goes down by one; at 0 or below the wave routine starts again.
    void HandleZombieDie(Zombie& _zombie);

    static engine::Ref<ZombieSpawner> Instance;

    int iTotalZombieinGame = 0;
    std::vector<ZombieData> LIST_ZOMBIE_IN_GAME;
    int iTotalZombieInWave = 0;
    std::vector<KindPool> LIST_POOL_OF_ZOMBIE;
};

}  // namespace game
