/*
 * Answers the BattleState questions by reading the battle's parts at the moment of each call.
 * Nothing is cached, so two calls can disagree if the battle moved on between them.
 */
#pragma once
// The battle's read-only view for the tools (BattleState), answered from its parts. The context
// keeps it and shows it through GameServices while the battlefield stands.

#include "game/battle/BattleState.h"

namespace game {

class BattleContext;
class Zombie;

class BattleView final : public BattleState {
public:
    explicit BattleView(const BattleContext& battle) : battle_(battle) {}

    [[nodiscard]] GAME_STATUS status() const override;
    [[nodiscard]] INPUT_TYPE inputMode() const override;
    [[nodiscard]] int wave() const override;
    [[nodiscard]] int totalWaves() const override;
    [[nodiscard]] int zombiesLeftInWave() const override;
    [[nodiscard]] std::optional<engine::Vec2> startTarget() const override;
    // Both listings append without clearing, so a caller that reuses its vector must empty it
    // first.
    void ListZombies(std::vector<ZombieSight>& out) const override;
    void ListZombiesOnField(std::vector<ZombieSight>& out) const override;

    [[nodiscard]] std::optional<LineSight> line() const override;
    [[nodiscard]] engine::Vec2 soldierAt() const override;
    [[nodiscard]] std::optional<HandSight> gunInHand() const override;
    void ListGuns(std::vector<const GunData*>& out) const override;
    [[nodiscard]] bool throwing() const override;
    [[nodiscard]] std::optional<SupportSight> support(Kinds::SUPPORT kind) const override;

    [[nodiscard]] bool gunsPanelShown() const override;
    [[nodiscard]] bool supportsPanelShown() const override;
    [[nodiscard]] const engine::Button* pauseButton() const override;
    [[nodiscard]] const engine::Button* reloadButton() const override;
    [[nodiscard]] const engine::Button* panelButton() const override;
    [[nodiscard]] const engine::Button* gunButton(const GunData& gun) const override;

private:
    // Static because it needs only the zombie. The result is a snapshot and does not follow the
    // zombie afterwards.
    [[nodiscard]] static ZombieSight SightOf(const Zombie& zombie);

private:
    // A plain reference, unlike the share BattleRules holds: the context keeps this view, so a
    // shared pointer back would make the two keep each other alive.
    const BattleContext& battle_;
};

}  // namespace game
