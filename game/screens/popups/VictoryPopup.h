#pragma once
// The victory popup: it stamps the stars the difficulty earns, records them (a level's stars
// never go down), and hands over the victory gems through the reward route. Its waits count
// real time, so it runs while the battle is paused beneath it. Continue stays grey until the
// stars are stamped and is ignored while the reward popup still waits to be taken, so the
// gems are never skipped. The victory that first wins the third level asks, once its gems are
// taken, how the player likes the game (the rating dialogue).

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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

    struct Widgets {
        engine::Ref<engine::GameObject> ray;
        engine::Ref<engine::Text> level;
        std::array<engine::Ref<engine::GameObject>, 3> stars;  // stamped, first to third
        engine::Ref<engine::Button> rate;
        engine::Ref<engine::Button> next;
        engine::Ref<engine::Image> nextFace;
    };

    static engine::GameObject& Create(engine::Transform& canvas, GameServices& services);

    VictoryPopup(GameServices& services, const Widgets& widgets)
        : UiPopup(services, POP_UP::victory), widgets_(widgets) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Pressed(engine::Button& button) override;

private:
    void HandleHidePopup(POP_UP popup);
    engine::Routine RevealStars();
    // Continue is white: the stars are stamped.
    [[nodiscard]] bool ContinueIsWhite() const;

private:
    Widgets widgets_;
    bool askRating_ = false;
};

}  // namespace game
