#pragma once
// The desktop's test services for the platform's kits the game cannot have here: two test ad
// networks, the test store and the desktop host. Their windows (the test video, the store's
// question, the banner strip) sit on a canvas of their own over every popup, and each says
// plainly that it is a test: no advertisement is fetched, no money moves, nothing leaves the
// machine. The same services run in a browser.
//
// The component on the canvas is their clock: they wait in real time, so that they work while
// a battle is paused.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/monetization/PlatformKits.h"
#include "game/monetization/standins/DesktopHost.h"
#include "game/monetization/standins/StandInChoice.h"
#include "game/monetization/standins/TestStore.h"
#include "game/monetization/standins/TestStoreOverlay.h"
#include "game/monetization/standins/TestVideoOverlay.h"

namespace game {

class PopupStack;

class TestServices final : public engine::Component {
public:
    static constexpr const char* kObjectName = "TestServices";
    // Over the popups' canvas.
    static constexpr int kSortingOrder = 300;

    // What the test services sell and open.
    struct Catalogue {
        std::vector<TestStore::Listing> listings;
        DesktopHost::Pages pages;
    };

    // Builds the services' canvas under `parent`, fills every kit `kits` lacks with a test one
    // answering as `choice` says. The windows become covers over the popups.
    static PlatformKits Create(engine::GameObject& parent, PopupStack& popups,
                               const StandInChoice& choice, const Catalogue& catalogue,
                               PlatformKits kits);

    // Runs `work` on the frame loop once `seconds` of real time have passed, unless the
    // services have gone by then.
    void After(float seconds, std::function<void()> work);

public:
    engine::Ref<TestVideoOverlay> video;
    engine::Ref<TestStoreOverlay> store;
    engine::Ref<engine::GameObject> banner;

private:
    engine::Routine RunAfter(float seconds, std::function<void()> work);
};

}  // namespace game
