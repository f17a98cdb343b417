#pragma once
// The rules of a battle: its status (loading, playing, paused, won, lost), the first end of a
// battle standing, the pause and the input mode (shooting, or aiming a support) that the guns,
// the zombies and the supports consult. It places the level's battlefield when it first runs.
//
// Victory and defeat announce themselves on the hub and ask the screens for their popup, which
// comes after a moment. The first end of a battle stands: a shot landing after a victory cannot
// turn it into a defeat, nor a late kill turn a defeat into a victory. Every popup shown over the
// battle stops its time and the last one hidden lets it run again, unless a scene change is under
// way. Losing the player (the window loses focus or is minimised, the page is hidden) pauses the
// battle as its pause button does. The space key freezes the battle's time and gives it back (a
// debugging aid); it leaves the status alone.

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "game/foundation/ClassEnums.h"

namespace game {

class BattleContext;

class BattleRules : public engine::Component {
public:
    using GAME_STATUS = vocab::BattleRules::GAME_STATUS;
    using INPUT_TYPE = vocab::BattleRules::INPUT_TYPE;
    using POP_UP = vocab::PopupStack::POP_UP;

    explicit BattleRules(BattleContext& battle);

    // Caps the frame rate and starts a battle track.
    void Awake() override;
    // Places the level's battlefield, and the battle is on.
    void Start() override;
    // The freeze key.
    void Update() override;
    void OnEnable() override;
    // Saves the player's progress, then lets go of the hub.
    void OnDisable() override;

    [[nodiscard]] GAME_STATUS status() const { return status_; }
    [[nodiscard]] bool playing() const { return status_ == GAME_STATUS::playing; }
    // The only status change with side effects: victory and game over announce themselves and
    // ask for their popup.
    void SetGameStatus(GAME_STATUS status);
    [[nodiscard]] INPUT_TYPE inputMode() const { return inputMode_; }
    void SetInputMode(INPUT_TYPE mode) { inputMode_ = mode; }
    // The pause popup, as the pause button and a lost player ask for it.
    void Pause();

    void HandlePopupShown(POP_UP popup);
    void HandlePopupHidden(POP_UP popup);
    // The game lost the player (false) or has them back (true). Lost, the battle pauses as the
    // pause button pauses it; it resumes only when the player resumes it.
    void HandleFocusChanged(bool focus);

private:
    static constexpr int kFrameCap = 60;
    static constexpr float kVictoryPopupDelay = 1.5f;
    static constexpr float kGameoverPopupDelay = 1.0f;

    // One copy of "Levels/Level_<n>" (or "Levels/Level_1" when there is none).
    void PlaceBattlefield(int level);
    void ToggleFreeze();

private:
    std::shared_ptr<BattleContext> battle_;
    GAME_STATUS status_ = GAME_STATUS::loading;
    INPUT_TYPE inputMode_ = INPUT_TYPE::shooting;
    // The end the battle came to first (victory or game over), if it has ended.
    std::optional<GAME_STATUS> end_;
    // The pace the freeze key stopped, to give back.
    float frozenFrom_ = 0.0f;
};

}  // namespace game
