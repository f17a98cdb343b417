#include "game/screens/menu/MenuScreen.h"

#include <algorithm>

#include "engine/platform/App.h"
#include "engine/platform/Log.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"
#include "game/monetization/HostActions.h"
#include "game/screens/ScreenManager.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

void MenuScreen::BuildScene() {
    using namespace ui;
    const engine::Vec2 screen{engine::Letterbox::kReferenceWidth,
                              engine::Letterbox::kReferenceHeight};
    const engine::Color white = engine::Color::White();
    std::string version = "v";
    version += engine::App::Version();
    engine::GameObject& root = UiScreen::BuildCanvas(
        Group(kName, {}, screen)
            .With({
                Picture("background", "title/menu_bg", {}, screen),
                Group("objLoadingPopup", {0, -330})
                    .With({
                        Label("txtLoading", "加载中...", {0, 70}, {600, 50}, kBodySize),
                        Picture("frame", "ui/bar_loading_frame", {}, {900, 72}).Sliced(),
                        Picture("imaLoadingRender", "ui/bar_loading_fill", {}, {872, 48})
                            .Filled(engine::FillMethod::Horizontal, engine::FillOrigin::Left),
                    }),
                Group("objLogoGame")
                    .Hidden()
                    .With({
                        Picture("logo", "title/logo", {0, 220}),
                        IconPress("buPlay", "ui/button_gold", {0, -300}, "icons/play", "开始"),
                    }),
                Press("buSetting", "ui/button_round", {810, 400})
                    .With({Picture("icon", "icons/settings", {0, 4}, {96, 96})}),
                // The host application's pages.
                Group("SAHNGXAIN", {-730, 400})
                    .With({
                        Press("buGnegDuo", "ui/button_round", {-80, 0})
                            .With({Picture("icon", "icons/more_games", {0, 4}, {96, 96})}),
                        Label("txtGnegDuo", "更多游戏", {-80, -92}, {200, 40}, kSmallSize),
                        Press("buYINSI", "ui/button_round", {80, 0})
                            .With({Picture("icon", "icons/about", {0, 4}, {96, 96})}),
                        Label("txtYINSI", "隐私政策", {80, -92}, {200, 40}, kSmallSize),
                    }),
                Label("txtVersion", std::move(version), {760, -480}, {240, 40}, kSmallSize)
                    .Align(engine::HorizontalAlign::Right),
                Group("objQuit", {}, screen)
                    .Hidden()
                    .With({
                        Dim(),
                        // The two answers side by side, each clear of the other and of
                        // the board's edge.
                        Board("board", "ui/board_small", {880, 520}),
                        Picture("paper", "ui/board_paper", {0, 70}, {640, 200}).Sliced(),
                        Label("txtQuestion", "退出游戏?", {0, 70}, {580, 160}, kTitleSize * 0.75f)
                            .Ink(kInk, 0.0f),
                        Press("buQuitNo", "ui/button_wood", {-200, -125})
                            .Caption("继续玩", kButtonSize, white),
                        Press("buQuitYes", "ui/button_red", {200, -125})
                            .Caption("退出", kButtonSize, white),
                    }),
            }),
        engine::Color::FromRgb(0x3b2a4d));
    UiBuilder::FindObject(root, "SAHNGXAIN")->AddComponent<HostActions>();
    root.AddComponent<MenuScreen>();
}

void MenuScreen::Awake() {
    imaLoadingRender = ui::UiBuilder::Find<engine::Image>(gameObject(), "imaLoadingRender");
    objLogoGame = ui::UiBuilder::FindObject(gameObject(), "objLogoGame");
    objLoadingPopup = ui::UiBuilder::FindObject(gameObject(), "objLoadingPopup");
    objQuit = ui::UiBuilder::FindObject(gameObject(), "objQuit");
    if (imaLoadingRender) imaLoadingRender->SetFillAmount(0.0f);
}

void MenuScreen::Start() {
    buPlay = BindButton("buPlay");
    buSetting = BindButton("buSetting");
    buGnegDuo = BindButton("buGnegDuo");
    buYINSI = BindButton("buYINSI");
    objHost = ui::UiBuilder::Find<HostActions>(gameObject(), "SAHNGXAIN");
    buQuitYes = BindButton("buQuitYes");
    buQuitNo = BindButton("buQuitNo");
    SetKeys(nullptr, buPlay.Get());
    StartMusic();
    if (objLogoGame) objLogoGame->SetActive(false);
}

void MenuScreen::Update() {
    if (bLoaded) return;
    if (fCountTime < fTimeToloading) fCountTime += engine::Time::deltaTime();
    // Frame times summed land a hair short of round figures: five seconds of frames are five
    // seconds, not five and one frame.
    if (fCountTime + kTimeSlack >= fTimeToloading) fCountTime = fTimeToloading;
    // The bar fills in its set time; where the menu's pictures take longer to be read (a slow
    // disk, a slow phone) it waits for them, so the logo and play button never show without.
    const engine::RenderSystem* render = engine::RenderSystem::Current();
    const float ready = render ? render->ScenePicturesReady() : 1.0f;
    const float timed = fTimeToloading > 0.0f ? fCountTime / fTimeToloading : 1.0f;
    if (imaLoadingRender) imaLoadingRender->SetFillAmount(std::min(timed, ready));
    if (fCountTime >= fTimeToloading && ready >= 1.0f) {
        bLoaded = true;
        if (objLoadingPopup) objLoadingPopup->SetActive(false);
        if (objLogoGame) objLogoGame->SetActive(true);
    }
}

bool MenuScreen::AsksToQuit() const {
    return objQuit && objQuit->activeSelf();
}

bool MenuScreen::Back() {
    if (AsksToQuit()) {
        if (buQuitNo) buQuitNo->Click();
        return true;
    }
    if (!engine::App::CanQuit() || !objQuit) return false;
    engine::Log::Info("MENU: asking before the game ends");
    Sound(SOUND::ui_click_back);
    objQuit->SetActive(true);
    return true;
}

bool MenuScreen::Confirm() {
    if (AsksToQuit()) {
        if (buQuitYes) buQuitYes->Click();
        return true;
    }
    return UiScreen::Confirm();
}

void MenuScreen::SetButton(engine::Button& _button) {
    ScreenManager* manager = ScreenManager::Instance.Get();
    if (&_button == buPlay.Get()) {
        Sound(SOUND::ui_click_next);
        if (manager) manager->LoadScene(ScreenManager::SCENE::LevelSelection);
    } else if (&_button == buSetting.Get()) {
        Sound(SOUND::ui_click_next);
        if (manager) manager->ShowPopup(ScreenManager::POP_UP::setting);
    } else if (&_button == buGnegDuo.Get() || &_button == buYINSI.Get()) {
        Sound(SOUND::ui_click_next);
        if (HostActions* host = objHost.Get()) {
            &_button == buGnegDuo.Get() ? host->OpenMoreGames() : host->OpenPrivacyNotice();
        }
    } else if (&_button == buQuitNo.Get()) {
        Sound(SOUND::ui_click_back);
        engine::Log::Info("MENU: the player plays on");
        if (objQuit) objQuit->SetActive(false);
    } else if (&_button == buQuitYes.Get()) {
        Sound(SOUND::ui_click_next);
        engine::Log::Info("MENU: the player ends the game");
        engine::App::Quit(0);
    }
}

}  // namespace game
