#include "game/battle/ZombieSpawner.h"

#include "engine/platform/Log.h"
#include "game/battle/BattlePools.h"
#include "game/battle/LevelDriver.h"
#include "game/battle/zombies/Zombie.h"
#include "game/foundation/EventHub.h"

namespace game {
namespace {

// A hidden copy of a zombie template, or nullptr when the template has no zombie on it.
Zombie* MakePooledZombie(const std::string& path) {
    engine::GameObject* copy = MakeParkedCopy(path);
    if (!copy) return nullptr;
    Zombie* zombie = copy->GetComponent<Zombie>();
    if (!zombie) engine::Log::Error("pool: the template \"", path, "\" carries no zombie");
    return zombie;
}

}  // namespace

engine::Ref<ZombieSpawner> ZombieSpawner::Instance;

Zombie* ZombieSpawner::KindPool::GetZombie() {
    for (int i = 0; i < CountZombie && i < static_cast<int>(LIST.size()); ++i) {
        Zombie* zombie = LIST[static_cast<std::size_t>(i)].Get();
        if (zombie && !zombie->ALIVE) return zombie;
    }
    Zombie* zombie = MakePooledZombie(objPrefabZombie);
    if (!zombie) return nullptr;
    LIST.emplace_back(zombie);
    ++CountZombie;
    return zombie;
}

void ZombieSpawner::KindPool::Init() {
    ZombieSpawner* manager = Instance.Get();
    const ZombieData* record = manager ? manager->GetZombie(_zombie) : nullptr;
    objPrefabZombie = record ? record->objPrefab : std::string();
    for (int i = 0; i < CountZombie; ++i) {
        if (Zombie* zombie = MakePooledZombie(objPrefabZombie)) LIST.emplace_back(zombie);
    }
}

ZombieSpawner::ZombieSpawner(std::vector<ZombieData> zombies)
    : LIST_ZOMBIE_IN_GAME(std::move(zombies)) {}

void ZombieSpawner::Awake() {
    if (!Instance) Instance = this;
    iTotalZombieinGame = static_cast<int>(LIST_ZOMBIE_IN_GAME.size());
}

void ZombieSpawner::OnEnable() {
    EventHub::OnZombieBorn.Subscribe(this, &ZombieSpawner::HandleZombieBorn);
    EventHub::OnZombieDie.Subscribe(this, &ZombieSpawner::HandleZombieDie);
}

void ZombieSpawner::OnDisable() {
    EventHub::OnZombieBorn.Unsubscribe(this, &ZombieSpawner::HandleZombieBorn);
    EventHub::OnZombieDie.Unsubscribe(this, &ZombieSpawner::HandleZombieDie);
}

ZombieData* ZombieSpawner::GetZombie(ZOMBIE _zombie) {
    for (int i = 0; i < iTotalZombieinGame; ++i) {
        ZombieData& record = LIST_ZOMBIE_IN_GAME[static_cast<std::size_t>(i)];
        if (record.eZombie == _zombie) return &record;
    }
    return nullptr;
}

void ZombieSpawner::InitPool(const std::vector<ZombieData*>& _listOfLevel) {
    for (const ZombieData* record : _listOfLevel) {
        KindPool unit;
        unit._zombie = record->eZombie;
        LIST_POOL_OF_ZOMBIE.push_back(std::move(unit));
        LIST_POOL_OF_ZOMBIE.back().Init();
    }
}

Zombie* ZombieSpawner::GetZombieInPool(ZOMBIE _zombie) {
    for (KindPool& unit : LIST_POOL_OF_ZOMBIE) {
        if (unit._zombie == _zombie) return unit.GetZombie();
    }
    return nullptr;
}

void ZombieSpawner::HandleZombieBorn(Zombie& /*_zombie*/) {}

void ZombieSpawner::HandleZombieDie(Zombie& /*_zombie*/) {
    --iTotalZombieInWave;
    if (iTotalZombieInWave <= 0) {
        if (LevelDriver* level = LevelDriver::Instance.Get()) level->LoadWave();
    }
}

}  // namespace game
