#include "game/battle/BattlePools.h"

#include <utility>

#include "engine/platform/Log.h"
#include "game/battle/BattleContext.h"

namespace game {

void BattlePools::Pool::Fill(BattlePools& pools) {
    copies_.reserve(static_cast<std::size_t>(firstSize_));
    for (int i = 0; i < firstSize_; ++i)
        copies_.emplace_back(pools.MakeParkedCopy(templatePath_));
}

engine::GameObject* BattlePools::Pool::Take(BattlePools& pools) {
    // The search starts where the last one ended: copies are given back roughly in the order
    // they were taken, so the next free one is usually right there, even in a pool of
    // hundreds. An object asked for twice without being shown is handed out twice.
    const std::size_t count = copies_.size();
    for (std::size_t n = 0; n < count; ++n) {
        std::size_t i = (cursor_ + n) % count;
        engine::GameObject* object = copies_[i].Get();
        if (object && !object->activeInHierarchy()) {
            cursor_ = i;
            return object;
        }
    }
    engine::GameObject* copy = pools.MakeParkedCopy(templatePath_);
    if (!copy) return nullptr;
    copies_.emplace_back(copy);
    cursor_ = count;
    return copy;
}

BattlePools::BattlePools(BattleContext& battle) : battle_(battle.shared_from_this()) {}

void BattlePools::Awake() {
    for (Pool& pool : pools_)
        pool.Fill(*this);
}

void BattlePools::AddPool(POOLING_OBJECT kind, std::string templatePath, int size) {
    pools_.emplace_back(kind, std::move(templatePath), size);
}

engine::GameObject* BattlePools::Take(POOLING_OBJECT kind) {
    for (Pool& pool : pools_) {
        if (pool.kind() == kind) return pool.Take(*this);
    }
    return nullptr;
}

const BattlePools::Pool* BattlePools::PoolOf(POOLING_OBJECT kind) const {
    for (const Pool& pool : pools_) {
        if (pool.kind() == kind) return &pool;
    }
    return nullptr;
}

engine::GameObject* BattlePools::MakeParkedCopy(std::string_view path) {
    // Made awake (a zombie wears its gear before it is first shown), then hidden as a pool's.
    engine::GameObject* copy = battle_->TryInstantiate(path, kParking, 0.0f);
    if (!copy) {
        engine::Log::Error("pool: no template is called \"", path, "\"");
        return nullptr;
    }
    copy->SetPooled(true);
    copy->SetActive(false);
    return copy;
}

}  // namespace game
