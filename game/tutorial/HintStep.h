#pragma once
// What a step shows and where: the touch target laid over the button the step asks for (or
// over a thing of the battlefield), the pointing hand beside it and the hint bubble with the
// step's words, and on a step the player may pass over, the skip button in the bubble.
// The button is looked up by name as a player sees the screen (the topmost popup first), and
// everything follows it each frame, so a popup that grows open or a list that moves keeps its
// hand, and a row scrolled out of its list's view is brought into it. While the button is not
// on the screen (a popup still on its way, the next screen still loading) the step shows
// nothing and its target is gone, so nothing can be pressed through it.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Rect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "game/screens/ui/ButtonFinder.h"
#include "game/screens/ui/ButtonPath.h"
#include "game/tutorial/HintLayout.h"

namespace game {

class GameServices;
class TutorialManager;
class TutorialStep;

class HintStep final : public engine::Component {
public:
    // What the step points at: a button by its name, or the battle's start target with the
    // size of what the player must touch (world units, centred on the target).
    struct Target {
        ButtonPath button;
        bool startTarget = false;
        engine::Vec2 worldSize{};
    };

    // Bubble sizes, interface pixels: the one without a skip button is narrower, so that it
    // fits beside a popup's main button and leaves the popup's own words in sight.
    static constexpr engine::Vec2 kBubble{500.0f, 150.0f};
    static constexpr engine::Vec2 kBubbleWithSkip{560.0f, 210.0f};
    // Room left between a row brought into its list's view and the view's edge (screen pixels).
    static constexpr float kViewRoom = 12.0f;
    // The hand bobs this many times a second (real time: it moves while a battle is paused).
    static constexpr float kBobPerSecond = 1.6f;

    // The parts of the step's object the hint moves, as its table builds them.
    struct Widgets {
        engine::Ref<engine::GameObject> target;  // the touch target's collider
        engine::Ref<engine::GameObject> hint;
        engine::Ref<engine::GameObject> hand;
        engine::Ref<engine::Image> bubble;
        engine::Ref<engine::Text> words;
        engine::Ref<engine::GameObject> skip;  // none on a step that cannot be skipped
    };
    // What the designer gave the step.
    struct Design {
        Target target;
        std::string words;
        bool skippable = true;
        HintLayout::Side side = HintLayout::Side::below;
    };

    // Every widget but `skip` is there (the step's layout builds them); one missing throws,
    // naming it.
    HintStep(GameServices& services, TutorialManager& manager, TutorialStep& step, Design design,
             const Widgets& widgets);

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    // Where the step's button is now, in interface pixels (empty while it is not on screen).
    [[nodiscard]] std::optional<engine::Rect> TargetArea() const;
    // Where the hand and the bubble were put, in interface pixels.
    [[nodiscard]] const HintLayout::Placed& Placed() const { return placed_; }

private:
    // The target's area on the screen (screen pixels), if it is there.
    [[nodiscard]] std::optional<engine::Rect> ScreenArea() const;
    // Scrolls the list that holds `element` until it is in the list's view.
    static void BringIntoView(engine::UiElement& element);
    // Where the battle's start target stands, while a battle runs and the target stands.
    [[nodiscard]] std::optional<engine::Vec2> StartTargetAt() const;
    [[nodiscard]] ButtonFinder Finder() const;
    void Follow();
    void Hide();

private:
    GameServices& services_;
    TutorialManager& manager_;
    TutorialStep& step_;
    Design design_;
    Widgets widgets_;
    HintLayout::Placed placed_;
};

}  // namespace game
