/*
 * Runs the menu from loading bar to title and answers its buttons and keys. Update advances the
 * bar by time and by how many of the scene's pictures are ready, then swaps the loading group for
 * the title once and does nothing more. Whether the quit question is open is not stored apart: the
 * active state of its group is the only record, and Back and Confirm both read it first to decide
 * what a key means.
 */
#include "game/screens/menu/MenuScreen.h"

#include <algorithm>
#include <string>

#include "engine/platform/App.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"
#include "game/screens/PopupStack.h"
#include "game/screens/SceneChanger.h"
#include "game/services/GameServices.h"

namespace game {

void MenuScreen::BuildScene(GameServices& services) {
    std::string version = "v";
    version += engine::App::Version();
    MenuLayout::Widgets widgets;
    engine::GameObject& root = UiScreen::BuildCanvas(
        MenuLayout::Screen(std::move(version), widgets), engine::Color::FromRgb(0x3b2a4d));
    // The canvas must be built before this line, since building it fills `widgets`. The host
    // component comes before the screen because the screen keeps a reference to it.
    auto& host = widgets.host->AddComponent<HostActions>(services.host());
    root.AddComponent<MenuScreen>(services, widgets, host);
}

void MenuScreen::Awake() {
    widgets_.loadingBar->SetFillAmount(0.0f);
}

void MenuScreen::Start() {
    // The list holds pointers to the refs, hence the double dereference: one for the pointer, one
    // for the ref.
    for (const engine::Ref<engine::Button>* button :
         {&widgets_.play, &widgets_.settings, &widgets_.moreGames, &widgets_.privacy,
          &widgets_.quitYes, &widgets_.quitNo})
        Bind(**button);
    // No button is named for going back, because Back is overridden here; play is the one for
    // confirming.
    SetKeys(nullptr, widgets_.play.Get());
    StartMusic();
    widgets_.title->SetActive(false);
}

void MenuScreen::Update() {
    if (shown_) return;
    if (loaded_ < kLoadingSeconds) loaded_ += engine::Time::deltaTime();
    // Frame times summed land a hair short of round figures: five seconds of frames are five
    // seconds, not five and one frame.
    if (loaded_ + kTimeSlack >= kLoadingSeconds) loaded_ = kLoadingSeconds;
    // The bar fills in its set time; where the menu's pictures take longer to be read (a slow
    // disk, a slow phone) it waits for them, so the title and play button never show without.
    const engine::RenderSystem* render = engine::RenderSystem::Current();
    // Without a render system there is nothing to wait for, so the bar then follows time alone.
    const float ready = render ? render->ScenePicturesReady() : 1.0f;
    // The slower of the two sets the bar: at 2.5 of 5 seconds with 0.3 of the pictures ready it
    // shows 0.3, and at 5 seconds with 0.8 ready it waits at 0.8.
    widgets_.loadingBar->SetFillAmount(std::min(loaded_ / kLoadingSeconds, ready));
    if (loaded_ >= kLoadingSeconds && ready >= 1.0f) {
        shown_ = true;
        widgets_.loading->SetActive(false);
        widgets_.title->SetActive(true);
    }
}

bool MenuScreen::AsksToQuit() const {
    return widgets_.quit->activeSelf();
}

// With the question open, Esc clicks No, so key and finger share the branch in Pressed. Where the
// program may not end itself, false is returned and no question appears.
bool MenuScreen::Back() {
    if (AsksToQuit()) {
        widgets_.quitNo->Click();
        return true;
    }
    if (!engine::App::CanQuit()) return false;
    engine::Log::Info("MENU: asking before the game ends");
    Sound(SOUND::ui_click_back);
    widgets_.quit->SetActive(true);
    return true;
}

bool MenuScreen::Confirm() {
    if (AsksToQuit()) {
        widgets_.quitYes->Click();
        return true;
    }
    return UiScreen::Confirm();
}

// Buttons are told apart by address, so a new button needs both its binding in Start and a branch
// here.
void MenuScreen::Pressed(engine::Button& button) {
    if (&button == widgets_.play.Get()) {
        Sound(SOUND::ui_click_next);
        services().scenes().ChangeTo(SceneChanger::SCENE::LevelSelection);
    } else if (&button == widgets_.settings.Get()) {
        Sound(SOUND::ui_click_next);
        services().popups().Show(PopupStack::POP_UP::setting);
    } else if (&button == widgets_.moreGames.Get() || &button == widgets_.privacy.Get()) {
        Sound(SOUND::ui_click_next);
        &button == widgets_.moreGames.Get() ? host_.OpenMoreGames() : host_.OpenPrivacyNotice();
    } else if (&button == widgets_.quitNo.Get()) {
        Sound(SOUND::ui_click_back);
        engine::Log::Info("MENU: the player plays on");
        widgets_.quit->SetActive(false);
    } else if (&button == widgets_.quitYes.Get()) {
        Sound(SOUND::ui_click_next);
        engine::Log::Info("MENU: the player ends the game");
        engine::App::Quit(0);
    }
}

}  // namespace game
