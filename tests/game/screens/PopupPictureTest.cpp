// Every popup drawn over a plain screen and read back: each one covers the screen with its
// dimmed board, and keeps its buttons out of the corners a phone's rounded screen cuts; so do
// the screens. The pictures are kept beside the test program (popup-<name>.png,
// screen-<scene>.png) for a person to look at. The software renderer of a headless run draws faint
// seams inside sliced boards and turns large pictures wrongly; LASTLINE_POPUP_WINDOW=1 draws them
// in a real window instead (under xvfb-run with SDL_VIDEODRIVER=x11 that is the GL renderer a
// player sees).

#include <gtest/gtest.h>

#include "engine/backend/PngFile.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/foundation/Vocabulary.h"
#include "game/screens/RewardRoute.h"
#include "game/screens/ScreenScenes.h"
#include "game/screens/menu/MenuScreen.h"
#include "game/screens/popups/NoticePopup.h"
#include "game/screens/popups/RewardPopup.h"
#include "tests/game/screens/ScreensFixture.h"

namespace game {
namespace {

using POP_UP = PopupStack::POP_UP;
using SCENE = SceneChanger::SCENE;

constexpr engine::Color kBackdrop = engine::Color::FromRgb(0x3fa9f5);

testing_support::TestWorld::Options Pictured() {
    testing_support::TestWorld::Options options;
    options.keepPicture = true;
    options.window = std::getenv("LASTLINE_POPUP_WINDOW") != nullptr;
    options.screen = {960, 540};
    return options;
}

void BuildBackdrop() {
    engine::CreateGameObject("Main Camera")
        .AddComponent<engine::Camera>()
        .SetBackgroundColor(kBackdrop);
}

// The share of the picture that is not the backdrop colour.
double CoveredShare(const engine::Bitmap& picture) {
    const engine::Rgba8 backdrop = engine::Rgba8::From(kBackdrop);
    long covered = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            engine::Rgba8 p = picture.At(x, y);
            if (p.r != backdrop.r || p.g != backdrop.g || p.b != backdrop.b) ++covered;
        }
    }
    return static_cast<double>(covered) / (static_cast<double>(picture.width) * picture.height);
}

void Save(const engine::Bitmap& picture, const std::string& file) {
    std::string error;
    EXPECT_TRUE(engine::PngFile::Save(picture, file, &error)) << error;
}

TEST(PopupPictures, EveryPopupIsDrawnOnADimmedScreenWithItsButtonsClearOfTheCorners) {
    ScreensFixture game(Pictured());
    engine::SceneManager::Register(std::string(SceneName(SCENE::Gameplay)), BuildBackdrop);
    game.Start();
    game.scenes().ChangeTo(SCENE::Gameplay);
    game.world.StepSeconds(1.5);
    auto* render = engine::RenderSystem::Current();
    render->CaptureWhen([] { return true; });
    for (int i = 0; i < EnumCount<POP_UP>(); ++i) {
        auto popup = static_cast<POP_UP>(i);
        if (popup == POP_UP::loading) continue;
        SCOPED_TRACE(std::string(EnumName(popup)));
        game.ui().HideAll();
        if (popup == POP_UP::note) {
            game.services().notices().Tell(NoticePopup::NOTE::reset_game);
        } else if (popup == POP_UP::reward) {
            game.services().rewards().Show(
                game.gameCatalogue().GetReward(Kinds::REWARD::victory_gem_normal));
        } else {
            game.ui().Show(popup);
        }
        game.world.StepSeconds(popup == POP_UP::victory ? 3.8 : 0.3);
        const engine::Bitmap& picture = *render->capture();
        Save(picture, "popup-" + std::string(EnumName(popup)) + ".png");
        EXPECT_GT(CoveredShare(picture), 0.97);

        ScreensFixture::ExpectButtonsClearOfTheCorners(*game.ui().PopupObject(popup));
    }
}

TEST(PopupPictures, EveryScreenKeepsItsButtonsClearOfTheCorners) {
    ScreensFixture game(Pictured());
    ScreenScenes::Register(game.services());
    game.Start();
    auto* render = engine::RenderSystem::Current();
    render->CaptureWhen([] { return true; });
    for (SCENE scene : {SCENE::Menu, SCENE::LevelSelection, SCENE::Weapon, SCENE::Upgrade}) {
        SCOPED_TRACE(std::string(SceneName(scene)));
        game.GoTo(scene);
        // Past the menu's loading bar.
        if (scene == SCENE::Menu) game.world.StepSeconds(MenuScreen::kLoadingSeconds);
        game.world.StepSeconds(0.2);
        Save(*render->capture(), "screen-" + std::string(SceneName(scene)) + ".png");
        ScreensFixture::ExpectButtonsClearOfTheCorners(game.keys().CurrentScreen()->gameObject());
    }
}

}  // namespace
}  // namespace game
