#include "game/battle/TheObjectPoolingManager.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace game {

engine::Ref<TheObjectPoolingManager> TheObjectPoolingManager::Instance;

engine::GameObject* MakeParkedCopy(const std::string& path) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    if (!prefab) {
        engine::Log::Error("pool: no template is called \"", path, "\"");
        return nullptr;
    }
    // Made awake (a zombie wears its gear before it is first shown), then hidden as a pool's.
    engine::GameObject& copy =
        engine::Instantiate(*prefab, TheObjectPoolingManager::kParking, 0.0f);
    copy.SetPooled(true);
    copy.SetActive(false);
    return &copy;
}

engine::GameObject* TheObjectPoolingManager::PoolingObject::GetObject() {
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

void TheObjectPoolingManager::PoolingObject::Init() {
    iTotalObject = static_cast<int>(LIST_POOL.size());
    for (auto& slot : LIST_POOL)
        slot = MakeParkedCopy(objPrefab);
}

engine::GameObject* TheObjectPoolingManager::Take(POOLING_OBJECT kind) {
    TheObjectPoolingManager* manager = Instance.Get();
    if (!manager) return nullptr;
    PoolingObject* pool = manager->GetObjectPooling(kind);
    return pool ? pool->GetObject() : nullptr;
}

void TheObjectPoolingManager::Awake() {
    if (!Instance) Instance = this;
    iTotalObjectPooling = static_cast<int>(LIST_POOLING_OBECJT.size());
    for (PoolingObject& pool : LIST_POOLING_OBECJT)
        pool.Init();
}

void TheObjectPoolingManager::AddPool(POOLING_OBJECT kind, std::string objPrefab, int size) {
    PoolingObject& pool = LIST_POOLING_OBECJT.emplace_back();
    pool.ePoollingObject = kind;
    pool.objPrefab = std::move(objPrefab);
    pool.LIST_POOL.resize(static_cast<std::size_t>(size));
}

TheObjectPoolingManager::PoolingObject* TheObjectPoolingManager::GetObjectPooling(
    POOLING_OBJECT _objectPooling) {
    for (int i = 0; i < iTotalObjectPooling; ++i) {
        PoolingObject& pool = LIST_POOLING_OBECJT[static_cast<std::size_t>(i)];
        if (pool.ePoollingObject == _objectPooling) return &pool;
    }
    return nullptr;
}

}  // namespace game
