/*
 * Keeps the zombie catalogue and the pools that the level draws from, and decides when a wave is
 * over. Awake makes the catalogue searchable, InitPool then builds the pools from the level's
 * records, and GetZombieInPool hands out zombies during the waves. Deaths arrive as events while
 * the component is enabled and lower iTotalZombieInWave, which the level sets at the start of each
 * wave.
 */
#include "game/battle/TheZombieManager.h"

#include "engine/platform/Log.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheObjectPoolingManager.h"
#include "game/battle/zombies/Zombie.h"
#include "game/foundation/TheEventManager.h"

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

engine::Ref<TheZombieManager> TheZombieManager::Instance;

Zombie* TheZombieManager::UnitZombie::GetZombie() {
    // LIST can be shorter than CountZombie when some copies could not be made, so both limits are
    // checked.
    for (int i = 0; i < CountZombie && i < static_cast<int>(LIST.size()); ++i) {
        Zombie* zombie = LIST[static_cast<std::size_t>(i)].Get();
        // A zombie is free by its ALIVE flag, not by being hidden as in the effect pools. One that
        // has been handed out can be handed out again until ALIVE is set.
        if (zombie && !zombie->ALIVE) return zombie;
    }
    Zombie* zombie = MakePooledZombie(objPrefabZombie);
    if (!zombie) return nullptr;
    LIST.emplace_back(zombie);
    ++CountZombie;
    return zombie;
}

void TheZombieManager::UnitZombie::Init() {
    TheZombieManager* manager = Instance.Get();
    const ZombieData* record = manager ? manager->GetZombie(_zombie) : nullptr;
    // The path is kept because GetZombie needs it later to grow the pool.
    objPrefabZombie = record ? record->objPrefab : std::string();
    for (int i = 0; i < CountZombie; ++i) {
        if (Zombie* zombie = MakePooledZombie(objPrefabZombie)) LIST.emplace_back(zombie);
    }
}

TheZombieManager::TheZombieManager(std::vector<ZombieData> zombies)
    : LIST_ZOMBIE_IN_GAME(std::move(zombies)) {}

void TheZombieManager::Awake() {
    if (!Instance) Instance = this;
    // GetZombie searches only this many records, so before Awake it finds none.
    iTotalZombieinGame = static_cast<int>(LIST_ZOMBIE_IN_GAME.size());
}

void TheZombieManager::OnEnable() {
    TheEventManager::OnZombieBorn.Subscribe(this, &TheZombieManager::HandleZombieBorn);
    TheEventManager::OnZombieDie.Subscribe(this, &TheZombieManager::HandleZombieDie);
}

void TheZombieManager::OnDisable() {
    TheEventManager::OnZombieBorn.Unsubscribe(this, &TheZombieManager::HandleZombieBorn);
    TheEventManager::OnZombieDie.Unsubscribe(this, &TheZombieManager::HandleZombieDie);
}

ZombieData* TheZombieManager::GetZombie(ZOMBIE _zombie) {
    for (int i = 0; i < iTotalZombieinGame; ++i) {
        ZombieData& record = LIST_ZOMBIE_IN_GAME[static_cast<std::size_t>(i)];
        if (record.eZombie == _zombie) return &record;
    }
    return nullptr;
}

void TheZombieManager::InitPool(const std::vector<ZombieData*>& _listOfLevel) {
    for (const ZombieData* record : _listOfLevel) {
        UnitZombie unit;
        unit._zombie = record->eZombie;
        LIST_POOL_OF_ZOMBIE.push_back(std::move(unit));
        // Filled after it is in the list, so the copies go straight into the stored pool.
        LIST_POOL_OF_ZOMBIE.back().Init();
    }
}

Zombie* TheZombieManager::GetZombieInPool(ZOMBIE _zombie) {
    for (UnitZombie& unit : LIST_POOL_OF_ZOMBIE) {
        if (unit._zombie == _zombie) return unit.GetZombie();
    }
    return nullptr;
}

void TheZombieManager::HandleZombieBorn(Zombie& /*_zombie*/) {}

void TheZombieManager::HandleZombieDie(Zombie& /*_zombie*/) {
    --iTotalZombieInWave;
    // In a wave of 20 the twentieth death gets here and asks for the next wave; a boss that has
    // joined makes it the twenty-first.
    if (iTotalZombieInWave <= 0) {
        if (TheLevel* level = TheLevel::Instance.Get()) level->LoadWave();
    }
}

}  // namespace game
