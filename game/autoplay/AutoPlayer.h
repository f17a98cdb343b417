#pragma once
// The autoplay bot: it plays a battle as a player would, looking only at what the battle shows
// (its read-only view, BattleState) and acting only with a finger (BotFinger), never by calling
// into the battle. It shoots the start target, aims at the zombie nearest the line (leading it a
// little) with the gun in hand, reloads when the magazine is not full and nothing is coming,
// takes its best gun that still has ammunition, and throws supports where zombies crowd. When
// the battle ends it tells the result in one line.
//
// That is the expert. A novice or an average player (BotSkill) aims as a person does
// (HumanAim), taps only so fast, reloads late and throws late, now and then to no purpose; his
// draws come from dice of his own, so a seed and a skill always give the same battle.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/autoplay/BotDice.h"
#include "game/autoplay/BotFinger.h"
#include "game/autoplay/BotSkill.h"
#include "game/autoplay/HumanAim.h"
#include "game/battle/BattleState.h"
#include "game/foundation/Kinds.h"

namespace game {

class GameServices;

class AutoPlayer : public engine::Component {
public:
    // How the battle ended, as the bot tells it.
    struct Result {
        int level = 0;  // as the level map numbers it
        Kinds::DIFFICUFT difficulty = Kinds::DIFFICUFT::easy;
        bool finished = true;  // false: given up before the battle ended
        bool victory = false;
        double seconds = 0.0;  // of battle
        int line = 0;
        int lineMax = 0;
        int stars = 0;
        // "lastline: autoplay level 1 difficulty easy: victory after 93.4 s, line 300/300, stars 1"
        [[nodiscard]] std::string Line() const;
    };

    // Who plays, and what he does once he has won.
    struct Settings {
        BotSkill::Level skill = BotSkill::Level::expert;
        std::uint32_t seed = 0;  // of the player's own dice (the expert draws none)
        // He takes the victory's gems (领取) before he tells the result, as a player does.
        bool takeReward = false;
    };

    // A battle that has not ended after this much game time is given up.
    static constexpr double kGiveUpAfter = 3600.0;

    // A bot kept across scene loads, which plays the battles `services` shows it and tells its
    // result line (and whether the battle ended) to `tell`.
    static AutoPlayer& Create(GameServices& services,
                              std::function<void(const std::string& line, bool finished)> tell,
                              Settings settings);
    // The expert, who takes no reward.
    static AutoPlayer& Create(GameServices& services,
                              std::function<void(const std::string& line, bool finished)> tell);

    AutoPlayer(const GameServices& services, Settings settings);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void HandleGameWin();
    void HandleGameOver();

public:
    // Told once, when the battle has ended and its popup has stamped the stars.
    std::function<void(const Result&)> onResult;

private:
    struct Seen {
        engine::Vec2 at;  // body centre
        float speed;      // toward the line
        bool boss;
    };

    void Play();
    void LookAtTheField(const BattleState& battle);
    [[nodiscard]] std::optional<engine::Vec2> Aim(const BattleState& battle) const;
    // A person's aim: puts the finger down afresh when he turns to a new zombie.
    [[nodiscard]] std::optional<engine::Vec2> AimLikeAPerson();
    bool ThrowSomething(const BattleState& battle);
    // Where a person's throw at the crowd around `at` lands, or nothing when he holds it back.
    [[nodiscard]] std::optional<engine::Vec2> PersonsThrow(engine::Vec2 at, float line);
    void Throw(const BattleState& battle, const engine::Button& support, engine::Vec2 at);
    bool TakeBestGun(const BattleState& battle);
    bool ReloadIfIdle(const BattleState& battle);
    // The victory's gems taken, or being taken; false while the popup is still on its way.
    bool TakeReward();
    void Finish();
    void Ended(bool victory);
    // The centre of the densest crowd of zombies within `radius`, and how many it holds.
    [[nodiscard]] std::pair<engine::Vec2, int> Crowd(float radius) const;

private:
    const GameServices& services_;
    Settings settings_;
    const BotSkill& skill_;
    BotDice dice_;
    HumanAim human_;
    BotFinger finger_;
    std::vector<ZombieSight> sights_;  // the zombies on the field now, as the battle shows them
    std::vector<Seen> field_;          // and as the bot sees them
    std::vector<const GunData*> guns_;
    std::optional<engine::Vec2> startTarget_;
    std::optional<bool> victory_;
    double startedAt_ = -1.0;
    double endedAt_ = 0.0;
    double endedRealAt_ = 0.0;
    double lastThrow_ = -100.0;
    double lastSupportThought_ = -100.0;
    double lastGunCheck_ = -100.0;
    double lastReload_ = -100.0;
    bool rewardPressed_ = false;
    bool told_ = false;
};

}  // namespace game
