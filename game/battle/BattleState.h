#pragma once
// The battle as the tools see it: a read-only view of the battle now running, for the state
// log, the scenario runner and the autoplay bot. It answers what a player can see on the screen
// (the status, the waves, the zombies and where they stand, what is left of the line, the gun in
// hand and its magazine, the supports in stock, where the buttons are) and nothing can be
// changed through it: the bot acts with its finger, as a player does.
//
// GameServices::battle() hands it out from the moment a battle's battlefield is placed until the
// battle goes; nothing outside the battle reaches its parts any other way.

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/foundation/ClassEnums.h"
#include "game/foundation/Kinds.h"

namespace engine {
class Button;
}

namespace game {

class GunData;

// One zombie on the battlefield.
struct ZombieSight {
    Kinds::ZOMBIE kind = Kinds::ZOMBIE::zombie_1;
    Kinds::ZOMBIE_STATUS status = Kinds::ZOMBIE_STATUS::moving;
    float hp = 0.0f;        // body hit points left
    engine::Vec2 at{};      // where it stands
    engine::Vec2 centre{};  // the middle of its body, where shots and supports are measured
    float speed = 0.0f;     // toward the line while it walks; 0 while it attacks or dies
    bool boss = false;
};

// The defence line.
struct LineSight {
    float hp = 0.0f;     // left
    float hpMax = 0.0f;  // at the start of the battle
    float share = 0.0f;  // hp over hpMax; 0 for a line without pieces
};

// The gun in the soldier's hand.
struct HandSight {
    const GunData* gun = nullptr;
    int rounds = 0;    // in the magazine
    int capacity = 0;  // of the magazine (0 until the gun has loaded)
    bool reloading = false;
};

// One support of the supports panel.
struct SupportSight {
    int stock = 0;                           // how many the player holds
    const engine::Button* button = nullptr;  // its button on the panel
};

class BattleState {
public:
    using GAME_STATUS = vocab::BattleRules::GAME_STATUS;
    using INPUT_TYPE = vocab::BattleRules::INPUT_TYPE;

    virtual ~BattleState() = default;

    // The battle.
    [[nodiscard]] virtual GAME_STATUS status() const = 0;
    // Shooting, or aiming a support.
    [[nodiscard]] virtual INPUT_TYPE inputMode() const = 0;
    // The wave in progress, from 0; -1 before the first.
    [[nodiscard]] virtual int wave() const = 0;
    [[nodiscard]] virtual int totalWaves() const = 0;
    // The zombies of the wave in progress not killed yet.
    [[nodiscard]] virtual int zombiesLeftInWave() const = 0;
    // Where the start target stands, until it is hit.
    [[nodiscard]] virtual std::optional<engine::Vec2> startTarget() const = 0;
    // Every zombie shown on the battlefield, pool by pool, and the boss last; added to `out`.
    virtual void ListZombies(std::vector<ZombieSight>& out) const = 0;
    // The zombies alive on the battlefield itself (they have come in past its right edge), in
    // the order they first came; added to `out`.
    virtual void ListZombiesOnField(std::vector<ZombieSight>& out) const = 0;

    // The player's side. The line, once the soldier has put it up.
    [[nodiscard]] virtual std::optional<LineSight> line() const = 0;
    [[nodiscard]] virtual engine::Vec2 soldierAt() const = 0;
    // The gun in his hand, once he holds one.
    [[nodiscard]] virtual std::optional<HandSight> gunInHand() const = 0;
    // The guns he took into the battle, in the order he holds them; added to `out`.
    virtual void ListGuns(std::vector<const GunData*>& out) const = 0;
    // A support is being thrown.
    [[nodiscard]] virtual bool throwing() const = 0;
    // A support of the panel, or nothing when the panel has none of that kind.
    [[nodiscard]] virtual std::optional<SupportSight> support(Kinds::SUPPORT kind) const = 0;

    // The head-up display.
    [[nodiscard]] virtual bool gunsPanelShown() const = 0;
    [[nodiscard]] virtual bool supportsPanelShown() const = 0;
    [[nodiscard]] virtual const engine::Button* pauseButton() const = 0;
    [[nodiscard]] virtual const engine::Button* reloadButton() const = 0;
    // The button that switches between the guns panel and the supports panel.
    [[nodiscard]] virtual const engine::Button* panelButton() const = 0;
    // The slot of the guns panel that takes `gun`, or nullptr.
    [[nodiscard]] virtual const engine::Button* gunButton(const GunData& gun) const = 0;
};

}  // namespace game
