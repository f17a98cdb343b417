#pragma once
// Owns the game's popups and its scene changes. It lives on an object carried across scene
// loads, so the popups it holds (settings, pause, notice, about, shop, victory, game over,
// rating, video reward, loading, reward, check-in) are the same objects on every screen.
// Screens ask it to show or hide a popup by its POP_UP value and to move to another screen
// by its SCENE value; it fades through the loading popup while a scene changes, announces
// every popup and every new scene on the event hub, opens web links and writes the
// bug-report mail.
//
// The keyboard goes through it too: Esc presses the back button of the topmost popup, or of
// the screen when no popup shows (in a battle: its pause button); Enter presses the main
// button. F11 (fullscreen) is the window's own.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Canvas.h"
#include "game/catalogue/InfoGame.h"
#include "game/foundation/ClassEnums.h"
#include "game/scenario/StateLinks.h"
#include "game/screens/UiScreen.h"

namespace game {

class PopupStack final : public engine::Component {
public:
    using POP_UP = vocab::ScreenManager::POP_UP;
    using SCENE = vocab::ScreenManager::SCENE;

    struct PopupEntry {
        POP_UP ePopup = POP_UP::setting;
        engine::Ref<engine::GameObject> objPopup;  // a child of the popup canvas
    };

    // The fade to black before a scene change, and the settling after it (real seconds).
    static constexpr float kFadeToBlackSeconds = 0.5f;
    static constexpr float kSceneSettleSeconds = 0.1f;
    // The popup canvas draws over every screen's own canvas.
    static constexpr int kPopupSortingOrder = 200;
    static constexpr const char* kCanvasName = "CanvasOfPopup";

    // `popups` holds one entry per POP_UP member in value order, each object a hidden child
    // of `canvas`.
    PopupStack(engine::Ref<engine::Canvas> canvas, std::vector<PopupEntry> popups);

    // The first manager becomes Instance and is kept across scene loads; a later one destroys
    // its own object and leaves the live one as it is.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Popups.
    void Show(POP_UP _popup);
    // After `_timedelay` seconds of game time (which stand still while the battle is paused).
    void ShowLater(POP_UP _popup, float _timedelay);
    void Hide(POP_UP _popup);
    // Every popup but the loading fade, without announcing it.
    void HideAll();
    [[nodiscard]] bool IsShowing(POP_UP _poup) const;
    // Any popup but the loading fade.
    [[nodiscard]] bool AnyShowing() const;
    // The popups showing, in drawing order (the topmost last), the loading fade aside.
    [[nodiscard]] std::vector<POP_UP> ShowingPopups() const;
    // The root object of the topmost popup showing (not the loading fade), or nullptr.
    [[nodiscard]] engine::GameObject* TopmostPopup() const;
    [[nodiscard]] engine::GameObject* PopupObject(POP_UP _popup) const;

    // Scenes.
    void LoadScene(SCENE _scene);

    // The world outside: a web link, and the bug-report mail.
    void LoadLink(std::string_view _link);
    void ReportEmail();
    // The bug-report mail's link: its subject and body percent-encoded, so that the spaces,
    // the line break and the game's Chinese name reach the mail program as written.
    [[nodiscard]] static std::string ReportEmailLink(const InfoGame& info,
                                                     std::string_view version);

    // Windows of the platform's services drawn over every popup (a video, a store's question):
    // while one shows, it takes the keys, and the scenario runner sees it as the topmost
    // popup, by its object's name. They live as long as the manager.
    void AddCover(UiPanel& cover);
    // The cover showing, or nullptr.
    [[nodiscard]] UiPanel* ShowingCover() const;

    // The screen controller of the scene now showing (set by the screen itself).
    [[nodiscard]] UiScreen* CurrentScreen() const { return screen_.Get(); }
    void SetCurrentScreen(UiScreen* screen);
    void LeaveScreen(UiScreen* screen);

    // Fills the links to the screens: the player-data manager's (scene changes, the reward
    // popup) and the scenario runner's (the popups showing).
    void FillLinks();
    // Every popup showing, the loading fade too, in drawing order (the topmost last).
    void ShowState(std::vector<PopupState>& out) const;

    static engine::Ref<PopupStack> Instance;

    engine::Ref<engine::Canvas> m_CanvasOfPopup;
    std::vector<PopupEntry> LIST_POP_UP;
    int iTotalPopup = 0;
    SCENE CURRENT_SCENE = SCENE::Menu;
    bool bLoadingScene = false;

private:
    [[nodiscard]] engine::GameObject* ObjectOf(POP_UP popup) const;
    void FollowSceneBuiltElsewhere();
    [[nodiscard]] UiPanel* KeyTarget() const;
    void AnswerKeys();
    void EmptyLinks();
    engine::Routine IeShowPopupLater(POP_UP popup, float delay);
    engine::Routine IeLoadScene(SCENE scene);

    engine::Ref<UiScreen> screen_;
    std::vector<engine::Ref<UiPanel>> covers_;
};

}  // namespace game
