#pragma once
// A person's aim, for the bot's novice and average players (BotSkill): which zombie he shoots,
// when he turns to another, and where his finger lands. He stays on his zombie until it falls
// or another comes clearly nearer the line, and turns to the new danger a reaction time after
// it became one; meanwhile his finger stays where it was. He puts his finger where he sees the
// zombie, a little behind it while it walks, off by an error that is larger the farther his
// finger had to go and the faster the zombie walks, and corrects it a few times a second.

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/autoplay/BotDice.h"
#include "game/autoplay/BotSkill.h"
#include "game/battle/BattleState.h"

namespace game {

class HumanAim {
public:
    struct Touch {
        engine::Vec2 at;
        bool fresh = false;  // a new touch, not the finger dragged on after the same zombie
    };

    HumanAim(const BotSkill& skill, BotDice& dice) : skill_(skill), dice_(dice) {}

    // Where his finger goes to hit something that stands still (the start target).
    [[nodiscard]] engine::Vec2 AtStill(engine::Vec2 target);
    // Where his finger goes at `now` (game seconds), given the zombies on the field, or nothing
    // when the field is empty.
    [[nodiscard]] std::optional<Touch> Next(const std::vector<ZombieSight>& field, double now);

private:
    struct Followed {
        engine::Vec2 at;
        float speed = 0.0f;
    };

    // The zombie he was shooting, where it has walked since his last look, if it still stands.
    [[nodiscard]] const ZombieSight* Follow(const std::vector<ZombieSight>& field,
                                            double since) const;
    void TurnTo(const ZombieSight& zombie, double now);
    void Correct(double now);

private:
    const BotSkill& skill_;
    BotDice& dice_;
    std::optional<Followed> target_;
    std::optional<engine::Vec2> finger_;  // where his finger last went
    engine::Vec2 error_{};
    double lookedAt_ = 0.0;
    double correctedAt_ = 0.0;
    double turnAt_ = -1.0;  // when he turns to the new danger; below 0: no turn coming
};

}  // namespace game
