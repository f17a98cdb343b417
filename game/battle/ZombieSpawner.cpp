/*
 * Hands out pooled zombies by kind and keeps the count that moves the level from wave to wave.
 * FillPools has to run before TakeZombie can find anything; each pool then reuses zombies that are
 * not alive and grows when it has none. Birth and death reach it through the event hub while it is
 * enabled: a birth extends the arrivals, a death lowers the count, and an exhausted count calls
 * the level driver.
 */
#include "game/battle/ZombieSpawner.h"

#include "engine/platform/Log.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattlePools.h"
#include "game/battle/LevelDriver.h"
#include "game/foundation/EventHub.h"

namespace game {

// ---- one kind's pool --------------------------------------------------------------------------

Zombie* ZombieSpawner::KindPool::MakeZombie(BattleContext& battle, const std::string& path) {
    engine::GameObject* copy = battle.pools().MakeParkedCopy(path);
    if (!copy) return nullptr;
    Zombie* zombie = copy->GetComponent<Zombie>();
    if (!zombie) engine::Log::Error("pool: the template \"", path, "\" carries no zombie");
    return zombie;
}

void ZombieSpawner::KindPool::Fill(BattleContext& battle) {
    for (int i = 0; i < size_; ++i) {
        // A copy that could not be made gets no slot, so zombies_ can be shorter than size_; Take
        // therefore checks both bounds.
        if (Zombie* zombie = MakeZombie(battle, templatePath_)) zombies_.emplace_back(zombie);
    }
}

Zombie* ZombieSpawner::KindPool::Take(BattleContext& battle) {
    for (int i = 0; i < size_ && i < static_cast<int>(zombies_.size()); ++i) {
        Zombie* zombie = zombies_[static_cast<std::size_t>(i)].Get();
        // Being free depends on alive() alone; nothing here marks a zombie as taken.
        if (zombie && !zombie->alive()) return zombie;
    }
    Zombie* zombie = MakeZombie(battle, templatePath_);
    if (!zombie) return nullptr;
    zombies_.emplace_back(zombie);
    ++size_;
    return zombie;
}

// ---- the spawner ------------------------------------------------------------------------------

ZombieSpawner::ZombieSpawner(BattleContext& battle, std::vector<ZombieData> records)
    : battle_(battle.shared_from_this()), records_(std::move(records)) {
    // The zombies the player's upgrades slow down and soften.
    for (ZombieData& record : records_)
        record.BindUpgrades(battle.services().upgrades());
}

void ZombieSpawner::OnEnable() {
    EventHub::OnZombieBorn.Subscribe(this, &ZombieSpawner::HandleZombieBorn);
    EventHub::OnZombieDie.Subscribe(this, &ZombieSpawner::HandleZombieDie);
}

void ZombieSpawner::OnDisable() {
    EventHub::OnZombieBorn.Unsubscribe(this, &ZombieSpawner::HandleZombieBorn);
    EventHub::OnZombieDie.Unsubscribe(this, &ZombieSpawner::HandleZombieDie);
}

ZombieData* ZombieSpawner::Record(ZOMBIE kind) {
    for (ZombieData& record : records_) {
        // Points into records_, so adding or removing records would leave earlier results
        // dangling.
        if (record.eZombie == kind) return &record;
    }
    return nullptr;
}

void ZombieSpawner::FillPools(const std::vector<ZombieData*>& kinds) {
    for (const ZombieData* record : kinds) {
        // Appends to the pools already there, so a second call adds pools instead of replacing
        // them.
        pools_.emplace_back(record->eZombie, record->objPrefab);
        pools_.back().Fill(*battle_);
    }
}

Zombie* ZombieSpawner::TakeZombie(ZOMBIE kind) {
    for (KindPool& pool : pools_) {
        if (pool.kind() == kind) return pool.Take(*battle_);
    }
    return nullptr;
}

void ZombieSpawner::CountOut() {
    --leftInWave_;
    // With 10 zombies in the wave, the tenth call brings the count to 0 and goes on to the driver.
    if (leftInWave_ > 0) return;
    battle_->levelDriver().NextWave();
}

void ZombieSpawner::HandleZombieBorn(Zombie& zombie) {
    for (const engine::Ref<Zombie>& known : arrivals_) {
        // Pooled zombies are born repeatedly; comparing addresses keeps one entry for each.
        if (known.Get() == &zombie) return;
    }
    arrivals_.emplace_back(&zombie);
}

void ZombieSpawner::HandleZombieDie(Zombie& /*zombie*/) {
    CountOut();
}

}  // namespace game
