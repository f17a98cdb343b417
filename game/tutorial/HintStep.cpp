/*
 * Keeps a tutorial step's touch target, pointing hand and bubble on the thing the player must
 * press, wherever it moves. Follow does the work, on enable and in LateUpdate: it finds the area
 * in screen pixels, converts it to world units for the collider and to interface pixels for
 * HintLayout, then moves the widgets to match. While no area is found, the collider and the hint
 * are both off. Presses on the target are handled by the tutorial manager; the sequence is
 * advanced from here only when the battle's start target is gone.
 */
#include "game/tutorial/HintStep.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "game/battle/BattleState.h"
#include "game/screens/PopupStack.h"
#include "game/screens/ui/WorldPoint.h"
#include "game/services/GameServices.h"
#include "game/tutorial/TutorialManager.h"

namespace game {
namespace {

// A screen rectangle (y down) in interface pixels (y up), and back.
engine::Rect ToInterface(const engine::Rect& screen) {
    const engine::Affine2 toInterface =
        engine::Canvas::ReferenceToScreen(engine::Screen::gameArea()).Inverse();
    const engine::Vec2 a = toInterface.Apply({screen.x, screen.y});
    const engine::Vec2 b = toInterface.Apply({screen.x + screen.w, screen.y + screen.h});
    // The y axis flips, so the corners swap and the smaller values give the bottom-left one. At
    // scale 1 in a 1920 x 1080 area, y 100 with height 50 maps to 440 and 390, so the result
    // starts at 390.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

template <class T>
void Require(const engine::Ref<T>& widget, const char* which) {
    if (!widget) throw std::logic_error(std::string("a tutorial hint step has no ") + which);
}

}  // namespace

HintStep::HintStep(GameServices& services, TutorialManager& manager, TutorialStep& step,
                   Design design, const Widgets& widgets)
    : services_(services),
      manager_(manager),
      step_(step),
      design_(std::move(design)),
      widgets_(widgets) {
    // Checked once here because the later methods dereference these five without a test; Awake
    // tests the skip button itself.
    Require(widgets_.target, "touch target");
    Require(widgets_.hint, "hint");
    Require(widgets_.hand, "hand");
    Require(widgets_.bubble, "bubble");
    Require(widgets_.words, "words");
}

void HintStep::Awake() {
    widgets_.words->SetText(design_.words);
    if (engine::GameObject* skip = widgets_.skip.Get()) skip->SetActive(design_.skippable);
}

void HintStep::OnEnable() {
    // Laid out before the first frame it is drawn in.
    Follow();
}

void HintStep::LateUpdate() {
    Follow();
    // The start target gone (shot before its step came) can no longer be touched: the step is
    // done, and the battle's buttons are not held up.
    if (design_.target.startTarget && !StartTargetAt()) {
        // This step must still be the current one, or a sequence that has already moved on would
        // lose a step.
        Tutorial* sequence = manager_.GetTutorial(step_.kind());
        if (sequence && manager_.CurrentStep() == &step_) sequence->NextStep();
    }
}

std::optional<engine::Rect> HintStep::TargetArea() const {
    std::optional<engine::Rect> screen = ScreenArea();
    if (!screen) return std::nullopt;
    return ToInterface(*screen);
}

std::optional<engine::Vec2> HintStep::StartTargetAt() const {
    const BattleState* battle = services_.battle();
    return battle ? battle->startTarget() : std::nullopt;
}

ButtonFinder HintStep::Finder() const {
    // Built anew for each search, since the topmost popup may have changed.
    return ButtonFinder(services_.popups().TopWindow());
}

std::optional<engine::Rect> HintStep::ScreenArea() const {
    const Target& target = design_.target;
    if (target.startTarget) {
        std::optional<engine::Vec2> at = StartTargetAt();
        if (!at) return std::nullopt;
        const engine::Vec2 half = target.worldSize * 0.5f;
        const engine::Vec2 a = WorldPoint::ToScreen({at->x - half.x, at->y - half.y});
        const engine::Vec2 b = WorldPoint::ToScreen({at->x + half.x, at->y + half.y});
        return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                            std::abs(b.y - a.y)};
    }
    std::variant<engine::Rect, std::string> found = Finder().FindArea(target.button);
    if (const auto* area = std::get_if<engine::Rect>(&found)) return *area;
    return std::nullopt;
}

void HintStep::BringIntoView(engine::UiElement& element) {
    // Only the nearest ancestor with both a ScrollView and a UiElement is scrolled; lists further
    // out stay put.
    for (engine::Transform* t = element.transform().parent(); t; t = t->parent()) {
        auto* list = t->gameObject().GetComponent<engine::ScrollView>();
        auto* view = list ? t->gameObject().GetComponent<engine::UiElement>() : nullptr;
        if (!view) continue;
        // Screen pixels (y down) to interface pixels (y up).
        const float scale = engine::Letterbox::Scale(engine::Screen::gameArea());
        const engine::Rect shown = view->screenBounds(), button = element.screenBounds();
        if (scale <= 0.0f) return;
        // Past the bottom edge the amount is positive, past the top negative. With the view at 100
        // to 500, the row at 520 to 580 and a scale of 0.5, it is (580 - 500 + 12) / 0.5 = 184.
        if (button.y + button.h > shown.y + shown.h) {
            list->Scroll({0.0f, (button.y + button.h - shown.y - shown.h + kViewRoom) / scale});
        } else if (button.y < shown.y) {
            list->Scroll({0.0f, -(shown.y - button.y + kViewRoom) / scale});
        }
        return;
    }
}

void HintStep::Follow() {
    std::optional<engine::Rect> screen = ScreenArea();
    if (!screen) {
        // A row scrolled out of its list's view: the list is turned until the row is in sight.
        const Target& target = design_.target;
        // A start target stands in no list, so it is just hidden. A row is hidden for this frame
        // too, until a later Follow finds its area.
        engine::UiElement* row = target.startTarget ? nullptr : Finder().FindElement(target.button);
        if (row) BringIntoView(*row);
        Hide();
        return;
    }
    // The target covers the button exactly, in the world where the physics looks.
    const engine::Vec2 a = WorldPoint::ToWorld({screen->x, screen->y});
    const engine::Vec2 b = WorldPoint::ToWorld({screen->x + screen->w, screen->y + screen->h});
    const engine::Vec2 centre = (a + b) * 0.5f;
    engine::GameObject& hit = *widgets_.target;
    // Moved and sized before it is switched on, so it does not come alive at its old place. Its z
    // is kept, as the screen gives only x and y.
    hit.transform().SetPosition({centre.x, centre.y, hit.transform().position().z});
    if (auto* box = hit.GetComponent<engine::BoxCollider2D>()) {
        box->SetSize({std::abs(b.x - a.x), std::abs(b.y - a.y)});
    }
    if (!hit.activeSelf()) hit.SetActive(true);
    placed_ = HintLayout::Place(ToInterface(*screen), design_.skippable ? kBubbleWithSkip : kBubble,
                                design_.side);
    if (!widgets_.hint->activeSelf()) widgets_.hint->SetActive(true);
    // Away from the button and back, never onto it.
    const float bob =
        HintLayout::kBob * 0.5f *
        (1.0f - std::cos(engine::Time::unscaledTime() * kBobPerSecond * 2.0f * engine::kPi));
    // The bob runs from 0 to kBob, the reach HintLayout reserves in the hand's box, so the hand
    // stays clear of the bubble. One cycle takes 1 / 1.6 = 0.625 s.
    const engine::Vec2 at = placed_.handAt + placed_.away * bob;
    widgets_.hand->transform().SetLocalPosition({at.x, at.y, 0.0f});
    widgets_.hand->transform().SetLocalRotation(placed_.handDegrees);
    const engine::Vec2 bubbleCentre = placed_.bubble.center();
    widgets_.bubble->transform().SetLocalPosition({bubbleCentre.x, bubbleCentre.y, 0.0f});
    widgets_.bubble->SetSize({placed_.bubble.w, placed_.bubble.h});
}

void HintStep::Hide() {
    if (widgets_.target->activeSelf()) widgets_.target->SetActive(false);
    if (widgets_.hint->activeSelf()) widgets_.hint->SetActive(false);
}

}  // namespace game
