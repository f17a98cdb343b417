#include "game/battle/BattlePools.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace game {

engine::Ref<BattlePools> BattlePools::Instance;

engine::GameObject* MakeParkedCopy(const std::string& path) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    if (!prefab) {
        engine::Log::Error("pool: no template is called \"", path, "\"");
        return nullptr;
    }
    // Made awake (a zombie wears its gear before it is first shown), then hidden as a pool's.
    engine::GameObject& copy = engine::Instantiate(*prefab, BattlePools::kParking, 0.0f);
    copy.SetPooled(true);
    copy.SetActive(false);
    return &copy;
}

engine::GameObject* BattlePools::Pool::GetObject() {
    // The search starts where the last one ended: copies are given back roughly in the order
    // they were taken, so the next free one is usually right there, even in a pool of
    // hundreds. An object asked for twice without being shown is handed out twice.
    for (int n = 0; n < iTotalObject; ++n) {
        int i = (cursor_ + n) % iTotalObject;
        engine::GameObject* object = LIST_POOL[static_cast<std::size_t>(i)].Get();
        if (object && !object->activeInHierarchy()) {
            cursor_ = i;
            return object;
        }
    }
    engine::GameObject* copy = MakeParkedCopy(objPrefab);
    if (!copy) return nullptr;
    LIST_POOL.emplace_back(copy);
    cursor_ = iTotalObject++;
    return copy;
}

void BattlePools::Pool::Init() {
    iTotalObject = static_cast<int>(LIST_POOL.size());
    for (auto& slot : LIST_POOL)
        slot = MakeParkedCopy(objPrefab);
}

engine::GameObject* BattlePools::Take(POOLING_OBJECT kind) {
    BattlePools* manager = Instance.Get();
    if (!manager) return nullptr;
    Pool* pool = manager->GetObjectPooling(kind);
    return pool ? pool->GetObject() : nullptr;
}

void BattlePools::Awake() {
    if (!Instance) Instance = this;
    iTotalObjectPooling = static_cast<int>(LIST_POOLING_OBJECT.size());
    for (Pool& pool : LIST_POOLING_OBJECT)
        pool.Init();
}

void BattlePools::AddPool(POOLING_OBJECT kind, std::string objPrefab, int size) {
    Pool& pool = LIST_POOLING_OBJECT.emplace_back();
    pool.eKind = kind;
    pool.objPrefab = std::move(objPrefab);
    pool.LIST_POOL.resize(static_cast<std::size_t>(size));
}

BattlePools::Pool* BattlePools::GetObjectPooling(POOLING_OBJECT _objectPooling) {
    for (int i = 0; i < iTotalObjectPooling; ++i) {
        Pool& pool = LIST_POOLING_OBJECT[static_cast<std::size_t>(i)];
        if (pool.eKind == _objectPooling) return &pool;
    }
    return nullptr;
}

}  // namespace game
