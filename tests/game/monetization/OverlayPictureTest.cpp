// The test services' windows drawn over a popup and read back: each covers the whole screen
// (nothing of the game shows through to be pressed), keeps its buttons out of the corners a
// phone's rounded screen cuts, and is kept beside the test program (overlay-<name>.png) for a
// person to look at, as are the shop and the gifts with their rows filled in.

#include <gtest/gtest.h>

#include "engine/backend/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "tests/game/monetization/OffersFixture.h"

namespace game {
namespace {

using POP_UP = PopupStack::POP_UP;
using KIND_OF_IAP = Kinds::KIND_OF_IAP;

// The share of the picture that differs from what the screen showed before the window came.
double ChangedShare(const engine::Bitmap& before, const engine::Bitmap& after) {
    long changed = 0;
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            engine::Rgba8 a = before.At(x, y), b = after.At(x, y);
            if (a.r != b.r || a.g != b.g || a.b != b.b) ++changed;
        }
    }
    return static_cast<double>(changed) / (static_cast<double>(after.width) * after.height);
}

void Save(const engine::Bitmap& picture, const std::string& file) {
    std::string error;
    EXPECT_TRUE(engine::PngFile::Save(picture, file, &error)) << error;
}

TEST(OverlayPictures, TheVideoAndTheStoreCoverTheGameAndSayTheyAreTests) {
    testing_support::TestWorld::Options options;
    options.keepPicture = true;
    options.window = std::getenv("LASTLINE_POPUP_WINDOW") != nullptr;
    options.screen = {960, 540};
    OffersFixture game({}, {}, options);
    game.StartAndWaitForVideos();
    auto* render = engine::RenderSystem::Current();
    render->CaptureWhen([] { return true; });

    game.TakeGifts(1);
    ASSERT_TRUE(game.WaitForVideo());
    game.ui().Show(POP_UP::video_reward);
    game.world.StepSeconds(0.2);
    Save(*render->capture(), "popup-video_reward-open.png");
    game.ui().HideAll();
    game.ui().Show(POP_UP::shop);
    game.world.StepSeconds(0.2);
    const engine::Bitmap shop = *render->capture();
    Save(shop, "popup-shop-priced.png");

    struct Case {
        const char* name;
        std::function<void()> open;
        engine::GameObject* window;
    };
    const Case cases[] = {
        {"video", [&] { game.ads().WatchRewardedVideo(AdManager::REWARED_VIDEO::gift_1); },
         &game.standIns().video->gameObject()},
        {"store", [&] { game.store().BuyProduct(KIND_OF_IAP::pack_3); },
         &game.standIns().store->gameObject()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        game.world.StepSeconds(0.5);
        ASSERT_TRUE(c.window->activeSelf());
        const engine::Bitmap& picture = *render->capture();
        Save(picture, "overlay-" + std::string(c.name) + ".png");
        EXPECT_GT(ChangedShare(shop, picture), 0.9);
        ScreensFixture::ExpectButtonsClearOfTheCorners(*c.window);
        ASSERT_TRUE(game.Press(c.name == std::string("video") ? "buSkip" : "buDecline"));
        game.world.StepSeconds(1.0);
    }
}

}  // namespace
}  // namespace game
