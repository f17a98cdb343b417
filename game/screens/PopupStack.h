#pragma once
// The game's popups (settings, pause, notice, about, shop, victory, game over, rating, video
// gifts, loading, reward, check-in) on the popup canvas, which is carried across scene loads,
// so that they are the same objects on every screen. A popup is shown over the others and
// hidden again by its POP_UP member; every show and hide is announced on the event hub, the
// loading fade's aside (it belongs to the scene change, not to the player).
//
// Over every popup lie the covers: the windows of the platform's services (a test video, the
// test store's question). While one shows it is what the player faces: it takes the keys, and
// a script's press looks for its buttons on it. The windows showing are what the scenario's
// state log lists.
//
//   services.popups().Show(PopupStack::POP_UP::shop);

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/ClassEnums.h"
#include "game/screens/UiPanel.h"
#include "game/screens/ui/ButtonFinder.h"

namespace game {

class GameServices;

class PopupStack final : public engine::Component {
public:
    using POP_UP = vocab::PopupStack::POP_UP;

    struct PopupEntry {
        POP_UP popup = POP_UP::setting;
        engine::Ref<engine::GameObject> object;  // a child of the popup canvas
    };

    // The popup canvas draws over every screen's own canvas.
    static constexpr int kPopupSortingOrder = 200;
    static constexpr const char* kCanvasName = "CanvasOfPopup";

    // `popups` holds one entry per POP_UP member in value order, each object a hidden child of
    // `canvas`. The scene changer of `services` says whether a battle shows.
    PopupStack(GameServices& services, engine::Ref<engine::Canvas> canvas,
               std::vector<PopupEntry> popups);

    void Show(POP_UP popup);
    // After `delay` seconds of game time (which stand still while the battle is paused). A
    // scene change drops the popups still on their way.
    void ShowLater(POP_UP popup, float delay);
    // Drops the popups still on their way (the scene changer, once the new scene stands).
    void DropLater();
    void Hide(POP_UP popup);
    // Every popup but the loading fade, without announcing it.
    void HideAll();
    [[nodiscard]] bool IsShowing(POP_UP popup) const;
    // Any popup but the loading fade.
    [[nodiscard]] bool AnyShowing() const;
    // The popups showing, in drawing order (the topmost last), the loading fade aside.
    [[nodiscard]] std::vector<POP_UP> ShowingPopups() const;
    // The root object of the topmost popup showing (not the loading fade), or nullptr.
    [[nodiscard]] engine::GameObject* TopmostPopup() const;
    [[nodiscard]] engine::GameObject* PopupObject(POP_UP popup) const;

    // The covers live as long as the popups.
    void AddCover(UiPanel& cover);
    // The cover showing, or nullptr.
    [[nodiscard]] UiPanel* ShowingCover() const;
    // Every window showing in drawing order, the topmost last: the popups (the loading fade
    // too), then the cover showing.
    void ForEachWindow(const std::function<void(const ButtonFinder::Window&)>& visit) const;
    // The window the player faces: the last of them, if any.
    [[nodiscard]] std::optional<ButtonFinder::Window> TopWindow() const;

private:
    [[nodiscard]] engine::GameObject* ObjectOf(POP_UP popup) const;
    engine::Routine ShowAfter(POP_UP popup, float delay);

private:
    GameServices& services_;
    engine::Ref<engine::Canvas> canvas_;
    std::vector<PopupEntry> popups_;
    std::vector<engine::Ref<UiPanel>> covers_;
};

}  // namespace game
