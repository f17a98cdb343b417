#pragma once
// The victory popup: it stamps the stars the difficulty earns, records them (a level's stars
// never go down), and hands over the victory gems through the reward popup. Its waits count
// real time, so it runs while the battle is paused beneath it. Continue stays grey until the
// stars are stamped and is ignored while the reward popup still waits to be taken, so the
// gems are never skipped. The victory that first wins the third level asks, once its gems are
// taken, how the player likes the game (the rating dialogue).

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "game/screens/UiPopup.h"

namespace game {

class VictoryPopup final : public UiPopup {
public:
    static constexpr engine::Color kGrey{0.55f, 0.55f, 0.55f, 1.0f};
    // The star routine's pauses, in real seconds.
    static constexpr float kBeforeStars = 1.0f;
    static constexpr float kBetweenStars = 0.5f;
    static constexpr float kAfterStars = 1.2f;
    // The levels won when the rating dialogue is offered.
    static constexpr int kLevelsBeforeRating = 3;

    static engine::GameObject& Create(engine::Transform& canvas);

    VictoryPopup() : UiPopup(POP_UP::victory) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleHidePopup(POP_UP _popup);
    void SetButton(engine::Button& _button) override;

    // Continue is white: the stars are stamped.
    [[nodiscard]] bool ContinueIsWhite() const;

    engine::Ref<engine::Button> buContinue;
    engine::Ref<engine::Button> buRate;
    engine::Ref<engine::Text> txtLevel;
    std::vector<engine::Ref<engine::GameObject>> LIST_STAR;
    engine::Ref<engine::GameObject> m_tranOfRay;

private:
    engine::Routine IeStars();
    void SetContinueColor(engine::Color color);

    bool askRating_ = false;
};

}  // namespace game
