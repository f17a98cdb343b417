#pragma once
// The game's managers with the real popups, scene changes and keys of the screens, in a
// headless world, with the popup events of the hub written down in order. The sound, the
// defence line and the host stay recorded by GameFixture; the reward route's links are the
// real ones.

#include <string_view>
#include <vector>

#include "engine/input/Key.h"
#include "game/screens/PopupStack.h"
#include "game/screens/SceneChanger.h"
#include "game/screens/ScreenKeys.h"
#include "game/screens/popups/RewardPopup.h"
#include "tests/game/GameFixture.h"

namespace game {

class ScreensFixture : public GameFixture {
public:
    using POP_UP = PopupStack::POP_UP;
    using SCENE = SceneChanger::SCENE;

    // A popup event as the hub posted it.
    struct PopupEvent {
        bool shown;
        POP_UP popup;
        bool operator==(const PopupEvent&) const = default;
    };

    explicit ScreensFixture(testing_support::TestWorld::Options options = {},
                            const StandInChoice& services = {}, PlatformKits kits = {});
    ~ScreensFixture();
    ScreensFixture(const ScreensFixture&) = delete;
    ScreensFixture& operator=(const ScreensFixture&) = delete;

    // Long enough for a scene change and its fade to be over.
    static constexpr double kSceneChangeSeconds = 1.2;

    [[nodiscard]] PopupStack& ui() { return services().popups(); }
    [[nodiscard]] SceneChanger& scenes() { return services().scenes(); }
    [[nodiscard]] ScreenKeys& keys() { return services().keys(); }
    // The reward popup, and the reward it shows.
    [[nodiscard]] RewardPopup& rewardPopup() {
        return *ui().PopupObject(POP_UP::reward)->GetComponent<RewardPopup>();
    }
    // Changes scene through the scene changer and waits until the fade has cleared.
    void GoTo(SCENE scene);
    // Scenes of these names with nothing in them, for flows whose real screens are not the
    // point of the test.
    static void RegisterBareScenes(std::initializer_list<SCENE> scenes);
    // Presses a key for one frame.
    void PressKey(engine::Key key);
    // Every button below `root` lies far enough inside the screen's edges that a phone's
    // rounded corners leave it whole.
    static void ExpectButtonsClearOfTheCorners(engine::GameObject& root);

    std::vector<PopupEvent> popupEvents;
    int newScenes = 0;

private:
    void HandleShowPopup(POP_UP popup) { popupEvents.push_back({true, popup}); }
    void HandleHidePopup(POP_UP popup) { popupEvents.push_back({false, popup}); }
    void HandleStartNewScene() { ++newScenes; }
};

}  // namespace game
