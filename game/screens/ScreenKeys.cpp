#include "game/screens/ScreenKeys.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/App.h"
#include "engine/ui/Button.h"
#include "game/battle/BattleState.h"
#include "game/foundation/Vocabulary.h"
#include "game/screens/PopupStack.h"
#include "game/screens/SceneChanger.h"
#include "game/services/GameServices.h"

namespace game {

void ScreenKeys::Awake() {
    // A second set of managers (a scene that brings its own) is on its way out.
    if (gameObject().IsBeingDestroyed()) return;
    live_ = true;
    engine::Input::SetEscapeQuits(false);
}

void ScreenKeys::OnDestroy() {
    if (live_) engine::Input::SetEscapeQuits(true);
}

void ScreenKeys::SetCurrentScreen(UiScreen& screen) {
    screen_ = &screen;
}

void ScreenKeys::LeaveScreen(const UiScreen& screen) {
    if (screen_.Get() == &screen) screen_.Reset();
}

UiPanel* ScreenKeys::KeyTarget() const {
    // A service's window over everything answers first; then a popup showing takes the keys,
    // even one without such a button: the screen below waits.
    PopupStack& popups = services_.popups();
    if (UiPanel* cover = popups.ShowingCover()) return cover;
    if (engine::GameObject* popup = popups.TopmostPopup()) return popup->GetComponent<UiPanel>();
    return screen_.Get();
}

void ScreenKeys::Update() {
    if (!live_) return;
    const bool back = engine::Input::GetKeyDown(engine::Key::Escape);
    const bool confirm = engine::Input::GetKeyDown(engine::Key::Return);
    if ((!back && !confirm) || services_.scenes().IsChanging()) return;
    if (UiPanel* panel = KeyTarget()) {
        back ? panel->Back() : panel->Confirm();
        return;
    }
    if (!back || services_.popups().TopmostPopup()) return;
    // No change is under way here: the scene shown is the one loaded.
    const std::optional<SceneChanger::SCENE> scene = services_.scenes().Current();
    if (scene == SceneChanger::SCENE::Gameplay) {
        // The battle screen is the battle's own: Esc there presses its pause button, the one
        // its view shows, as a finger would (the button then asks the battle and the tutorial).
        const BattleState* battle = services_.battle();
        const engine::Button* shown = battle ? battle->pauseButton() : nullptr;
        engine::Button* pause =
            shown ? shown->gameObject().GetComponent<engine::Button>() : nullptr;
        if (pause && pause->interactable() && pause->isActiveAndEnabled()) pause->PressWithKey();
    } else if (!scene && engine::App::CanQuit()) {
        // A scene that is not the game's (the engine's showcase) ends on Esc as it always has.
        engine::App::Quit(0);
    }
}

}  // namespace game
