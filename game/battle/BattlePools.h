#pragma once
// The pools of the battle's short-lived objects: bullets, blood, explosions, ice, fire,
// floating numbers, falling gear. Nothing of that kind is made and destroyed per shot: each
// pool copies its template a designer-set number of times when the battle starts, hides the
// copies at (100, 100), and hands out a hidden copy on request. Whoever takes one places it
// and shows it; showing it is what marks it taken, and hiding it (the effect usually hides
// itself when it is over) gives it back. An exhausted pool grows by one copy per request.
//
//   if (engine::GameObject* spark =
//   BattlePools::Take(POOLING_OBJECT::exploison_bullet)) {
//       spark->transform().SetPosition(at);
//       spark->SetActive(true);
//   }

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/foundation/Kinds.h"

namespace game {

class BattlePools : public engine::Component {
public:
    using POOLING_OBJECT = Kinds::POOLING_OBJECT;

    // Where pooled objects wait, far outside the battlefield.
    static constexpr engine::Vec3 kParking{100.0f, 100.0f, 0.0f};

    // One pool: copies of one template.
    struct Pool {
        // A copy that is not shown (itself or under a hidden parent); a new hidden copy when
        // all are out.
        [[nodiscard]] engine::GameObject* GetObject();
        // Makes the designer-set number of copies.
        void Init();

        POOLING_OBJECT eKind = POOLING_OBJECT::bullet;
        std::string objPrefab;  // prefab path of the template
        // Its designer-set length is the pool's first size; Init fills it with the copies.
        std::vector<engine::Ref<engine::GameObject>> LIST_POOL;
        int iTotalObject = 0;

    private:
        int cursor_ = 0;  // where the last search ended
    };

    // A hidden object from the pool of that kind of the live pool manager, or nullptr when
    // there is no pool manager or no such pool.
    [[nodiscard]] static engine::GameObject* Take(POOLING_OBJECT kind);

    // Becomes Instance if none is live, then fills every pool in order.
    void Awake() override;

    // One more pool on the designer's list, of `size` copies of the template at `objPrefab`
    // (before the manager wakes).
    void AddPool(POOLING_OBJECT kind, std::string objPrefab, int size);
    // The first of the first iTotalObjectPooling pools of that kind, or nullptr.
    [[nodiscard]] Pool* GetObjectPooling(POOLING_OBJECT _objectPooling);

    static engine::Ref<BattlePools> Instance;

    // Designer data, set on the scene object: the pools (each LIST_POOL's length is the pool's
    // first size) and the templates other parts copy directly (prefab paths).
    std::vector<Pool> LIST_POOLING_OBJECT;
    int iTotalObjectPooling = 0;
    std::string prefabBigBlood;
    std::string prefabBloodBoss;
    std::string prefabExplosionBoss;
    std::string prefabFireOfHome_level1;
    std::string prefabFireOfHome_level2;
    std::string prefabFireOfHome_level3;
    std::string prefabFlashOfBigBomb;
};

// Makes a hidden copy of the template at `path` waiting at (100, 100), or nullptr (and a log
// line naming the path) when no template has that path. Pools of zombies and of effects use it.
[[nodiscard]] engine::GameObject* MakeParkedCopy(const std::string& path);

}  // namespace game
