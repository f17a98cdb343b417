#pragma once
// The pools of the battle's short-lived objects: bullets, blood, explosions, ice, fire,
// floating numbers, falling gear. Nothing of that kind is made and destroyed per shot: each
// pool copies its template a designer-set number of times when the battle starts, hides the
// copies at (100, 100), and hands out a hidden copy on request. Whoever takes one places it
// and shows it; showing it is what marks it taken, and hiding it (the effect usually hides
// itself when it is over) gives it back. An exhausted pool grows by one copy per request.
//
//   if (engine::GameObject* spark = battle_->pools().Take(POOLING_OBJECT::exploison_bullet)) {
//       spark->transform().SetPosition(at);
//       spark->SetActive(true);
//   }
//
// It also keeps the designer's paths of the effects that are copied whole rather than pooled.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/foundation/Kinds.h"

namespace game {

class BattleContext;

class BattlePools : public engine::Component {
public:
    using POOLING_OBJECT = Kinds::POOLING_OBJECT;

    // Where pooled objects wait, far outside the battlefield.
    static constexpr engine::Vec3 kParking{100.0f, 100.0f, 0.0f};

    // One pool: copies of one template.
    class Pool {
    public:
        Pool(POOLING_OBJECT kind, std::string templatePath, int size)
            : kind_(kind), templatePath_(std::move(templatePath)), firstSize_(size) {}

        // Makes the designer-set number of copies.
        void Fill(BattlePools& pools);
        // A copy that is not shown (itself or under a hidden parent); a new hidden copy when
        // all are out.
        [[nodiscard]] engine::GameObject* Take(BattlePools& pools);

        [[nodiscard]] POOLING_OBJECT kind() const { return kind_; }
        [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& copies() const {
            return copies_;
        }

    private:
        POOLING_OBJECT kind_;
        std::string templatePath_;
        int firstSize_;
        std::vector<engine::Ref<engine::GameObject>> copies_;
        std::size_t cursor_ = 0;  // where the last search ended
    };

    // The effects copied whole, by the paths of their templates.
    struct Copied {
        std::string bigBlood;  // a boss's death
        std::string bossBlood;
        std::string bossExplosion;
        std::array<std::string, 3> homeFires;  // the burning home's three stages
        std::string bigBombFlash;
    };

    explicit BattlePools(BattleContext& battle);

    // Fills every pool, in the designer's order.
    void Awake() override;

    // One more pool on the designer's list, of `size` copies of the template at `templatePath`
    // (before the pools wake).
    void AddPool(POOLING_OBJECT kind, std::string templatePath, int size);
    // A hidden object from the first pool of that kind, or nullptr when there is no such pool.
    [[nodiscard]] engine::GameObject* Take(POOLING_OBJECT kind);
    // The first pool of that kind, or nullptr.
    [[nodiscard]] const Pool* PoolOf(POOLING_OBJECT kind) const;
    // A hidden copy of the template at `path` waiting at (100, 100), or nullptr (and a log line
    // naming the path) when the battle has no template of that path. Every pool of the battle
    // makes its copies with it.
    [[nodiscard]] engine::GameObject* MakeParkedCopy(std::string_view path);

public:
    // Designer data, set as the scene is built.
    Copied copied;

private:
    std::shared_ptr<BattleContext> battle_;
    std::vector<Pool> pools_;
};

}  // namespace game
