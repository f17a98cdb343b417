#pragma once
// A battle's read-only view that shows what a test sets in it, for the tools that read a
// battle (the state log) without one being played: its status and waves, its zombies, its
// line, its pause button. It has no player's side to show.

#include <optional>
#include <vector>

#include "game/battle/BattleState.h"

namespace testing_support {

class StandInBattle final : public game::BattleState {
public:
    [[nodiscard]] GAME_STATUS status() const override { return shownStatus; }
    [[nodiscard]] INPUT_TYPE inputMode() const override { return INPUT_TYPE::shooting; }
    [[nodiscard]] int wave() const override { return shownWave; }
    [[nodiscard]] int totalWaves() const override { return shownTotalWaves; }
    [[nodiscard]] int zombiesLeftInWave() const override { return left; }
    [[nodiscard]] std::optional<engine::Vec2> startTarget() const override { return target; }
    void ListZombies(std::vector<game::ZombieSight>& out) const override {
        out.insert(out.end(), zombies.begin(), zombies.end());
    }
    void ListZombiesOnField(std::vector<game::ZombieSight>& out) const override {
        ListZombies(out);
    }
    [[nodiscard]] std::optional<game::LineSight> line() const override { return shownLine; }
    [[nodiscard]] engine::Vec2 soldierAt() const override { return {}; }
    [[nodiscard]] std::optional<game::HandSight> gunInHand() const override { return std::nullopt; }
    void ListGuns(std::vector<const game::GunData*>& /*out*/) const override {}
    [[nodiscard]] bool throwing() const override { return false; }
    [[nodiscard]] std::optional<game::SupportSight> support(
        game::Kinds::SUPPORT /*kind*/) const override {
        return std::nullopt;
    }
    [[nodiscard]] bool gunsPanelShown() const override { return true; }
    [[nodiscard]] bool supportsPanelShown() const override { return false; }
    [[nodiscard]] const engine::Button* pauseButton() const override { return shownPause; }
    [[nodiscard]] const engine::Button* reloadButton() const override { return nullptr; }
    [[nodiscard]] const engine::Button* panelButton() const override { return nullptr; }
    [[nodiscard]] const engine::Button* gunButton(const game::GunData& /*gun*/) const override {
        return nullptr;
    }

public:
    GAME_STATUS shownStatus = GAME_STATUS::playing;
    int shownWave = -1;
    int shownTotalWaves = 0;
    int left = 0;
    std::optional<engine::Vec2> target;
    std::vector<game::ZombieSight> zombies;
    std::optional<game::LineSight> shownLine;
    const engine::Button* shownPause = nullptr;
};

}  // namespace testing_support
