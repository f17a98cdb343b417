/*
 * Builds one canvas with the banner strip, the video window and the store window, then fills the
 * empty places among the platform kits with test ones that use them. Both ad networks and the host
 * get the same video window, so only one of their videos can be on at a time. The component on the
 * canvas also serves the store as its timer, running work from a routine.
 */
#include "game/monetization/standins/TestServices.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/monetization/standins/TestFirstAdNetwork.h"
#include "game/monetization/standins/TestSecondAdNetwork.h"
#include "game/screens/PopupStack.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

namespace {

// The strip starts hidden. The Ref kept in the services is what the first network's banners later
// switch off.
engine::GameObject& BuildBanner(engine::Transform& canvas) {
    using namespace ui;
    return UiBuilder::Build(
        &canvas,
        Group("TestBanner", {0, -480}, {970, 110})
            .Hidden()
            .With({
                Picture("strip", "", {}, {970, 110}).Tint(engine::Color::FromRgb(0x23324a)),
                Label("txtBanner", "测试横幅广告 · 测试广告网络 1 (不是真正的广告)", {}, {930, 90},
                      kBodySize),
            }));
}

}  // namespace

// Takes the kits by value and returns them completed: a kit already present stays as it is. The
// canvas and its windows are built in either case.
PlatformKits TestServices::Create(engine::GameObject& parent, PopupStack& popups,
                                  const StandInChoice& choice, const Catalogue& catalogue,
                                  PlatformKits kits) {
    engine::GameObject& object = engine::CreateGameObject(kObjectName, &parent.transform());
    object.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
    TestServices& services = object.AddComponent<TestServices>();
    services.banner = &BuildBanner(object.transform());
    services.video =
        TestVideoOverlay::Create(object.transform(), choice.ads).GetComponent<TestVideoOverlay>();
    services.store =
        TestStoreOverlay::Create(object.transform(), choice.store).GetComponent<TestStoreOverlay>();
    popups.AddCover(*services.video);
    popups.AddCover(*services.store);

    if (!kits.adNetwork1)
        kits.adNetwork1 = std::make_shared<TestFirstAdNetwork>(services.video, services.banner);
    if (!kits.adNetwork2) kits.adNetwork2 = std::make_shared<TestSecondAdNetwork>(services.video);
    if (!kits.store)
        kits.store = std::make_shared<TestStore>(
            catalogue.listings,
            [clock = engine::Ref<TestServices>(&services)](float seconds, auto work) {
                if (TestServices* running = clock.Get()) running->After(seconds, std::move(work));
            },
            services.store);
    if (!kits.host) kits.host = std::make_shared<DesktopHost>(catalogue.pages, services.video);
    return kits;
}

void TestServices::After(float seconds, std::function<void()> work) {
    StartRoutine(RunAfter(seconds, std::move(work)));
}

// The parameters are taken by value so that they live in the coroutine's frame; references would
// dangle once After has returned and the routine is still waiting.
engine::Routine TestServices::RunAfter(float seconds, std::function<void()> work) {
    co_await engine::WaitForSecondsRealtime{seconds};
    if (work) work();
}

}  // namespace game
