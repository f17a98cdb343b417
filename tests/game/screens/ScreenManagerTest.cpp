// The screens' run-wide parts: which popups show where and what the hub hears of them, delayed
// popups (PopupStack), the scene change behind the fade (SceneChanger), the mail link
// (LinkOpener), the keyboard (ScreenKeys).

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/Vocabulary.h"
#include "game/screens/LinkOpener.h"
#include "game/screens/ui/UiBuilder.h"
#include "tests/game/screens/ScreensFixture.h"
#include "tests/support/StandInBattle.h"

namespace game {
namespace {

using POP_UP = PopupStack::POP_UP;
using SCENE = SceneChanger::SCENE;
using Event = ScreensFixture::PopupEvent;

// The stepping tests rely on 60 world steps making one second, so kFramesPerSecond / 2 is 30 steps
// or half a second, and one step more or less pins an event to a single frame.
constexpr int kFramesPerSecond = 60;

// Walks the enum by casting 0 up to EnumCount, which works while the members are numbered from
// zero without gaps. A new member without a popup of its own fails here.
TEST(PopupStack, EveryPopupIsAHiddenChildOfTheCanvasNamedAfterItsMember) {
    ScreensFixture game;
    game.Start();
    engine::GameObject* canvas = engine::GameObject::Find(PopupStack::kCanvasName);
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(canvas->GetComponent<engine::Canvas>());
    // With the count equal and each member found below, the canvas has no room for a stray child.
    // TheLastPopupShownIsOnTopButNeverOverTheFade reads the same child list as its layers.
    ASSERT_EQ(canvas->transform().childCount(), static_cast<std::size_t>(EnumCount<POP_UP>()));
    for (int i = 0; i < EnumCount<POP_UP>(); ++i) {
        auto popup = static_cast<POP_UP>(i);
        engine::GameObject* object = game.ui().PopupObject(popup);
        ASSERT_NE(object, nullptr) << EnumName(popup);
        EXPECT_EQ(object->name(), EnumName(popup));
        EXPECT_EQ(&object->transform().parent()->gameObject(), canvas);
        EXPECT_FALSE(game.ui().IsShowing(popup)) << EnumName(popup);
    }
}

TEST(PopupStack, BattlePopupsShowOnlyInTheBattleAndEveryShowAndHideIsAnnounced) {
    ScreensFixture game;
    // GoTo expects the scene to become active, and ChangeTo refuses a name that is not registered,
    // so Gameplay needs at least an empty scene.
    ScreensFixture::RegisterBareScenes({SCENE::Gameplay, SCENE::LevelSelection});
    game.Start();
    for (POP_UP battle : {POP_UP::pause, POP_UP::victory, POP_UP::gameover}) {
        game.ui().Show(battle);
        EXPECT_FALSE(game.ui().IsShowing(battle)) << EnumName(battle);
    }
    // A refused Show must stay silent, or a listener would react to a popup that is not on the
    // screen.
    EXPECT_TRUE(game.popupEvents.empty());

    game.ui().Show(POP_UP::setting);
    game.ui().Hide(POP_UP::setting);
    // Hiding what does not show is still announced: the battle resumes on it either way.
    game.ui().Hide(POP_UP::note);
    EXPECT_EQ(game.popupEvents,
              (std::vector<Event>{
                  {true, POP_UP::setting}, {false, POP_UP::setting}, {false, POP_UP::note}}));

    game.GoTo(SCENE::Gameplay);
    // Drops the three events of the first half, so that the list below holds the victory popup
    // alone.
    game.popupEvents.clear();
    game.ui().Show(POP_UP::victory);
    EXPECT_TRUE(game.ui().IsShowing(POP_UP::victory));
    EXPECT_EQ(game.popupEvents, (std::vector<Event>{{true, POP_UP::victory}}));
}

TEST(PopupStack, TheLoadingFadeIsNeverAnnouncedAndHideAllLeavesIt) {
    ScreensFixture game;
    game.Start();
    game.ui().Show(POP_UP::loading);
    EXPECT_TRUE(game.ui().IsShowing(POP_UP::loading));
    EXPECT_FALSE(game.ui().AnyShowing());  // the fade is not a popup the player answers
    game.ui().Show(POP_UP::shop);
    game.ui().Show(POP_UP::note);
    // Showing the shop and the note has posted two events; they are cleared so that HideAll is
    // judged by itself.
    game.popupEvents.clear();
    game.ui().HideAll();
    EXPECT_TRUE(game.popupEvents.empty());
    EXPECT_FALSE(game.ui().AnyShowing());
    EXPECT_TRUE(game.ui().IsShowing(POP_UP::loading));
    // Hiding the fade directly is as silent as showing it was, unlike the note above, whose Hide
    // is announced even when it is not showing.
    game.ui().Hide(POP_UP::loading);
    EXPECT_TRUE(game.popupEvents.empty());
}

TEST(PopupStack, TheLastPopupShownIsOnTopButNeverOverTheFade) {
    ScreensFixture game;
    game.Start();
    game.ui().Show(POP_UP::setting);
    game.ui().Show(POP_UP::about_us);
    game.ui().Show(POP_UP::note);
    // The list runs from the bottom to the top, in the order in which the popups were shown.
    EXPECT_EQ(game.ui().ShowingPopups(),
              (std::vector<POP_UP>{POP_UP::setting, POP_UP::about_us, POP_UP::note}));
    // The settings are already showing, at the bottom of the three. Showing them again raises them
    // to the top.
    game.ui().Show(POP_UP::setting);
    EXPECT_EQ(game.ui().TopmostPopup(), game.ui().PopupObject(POP_UP::setting));

    game.ui().Show(POP_UP::loading);
    game.ui().Show(POP_UP::shop);
    // The last child is drawn over its siblings, so the fade has to be moved back to the end when
    // the shop is shown after it. TopmostPopup passes over the fade and answers with the shop.
    const auto& layers = game.ui().PopupObject(POP_UP::loading)->transform().parent()->children();
    EXPECT_EQ(&layers.back()->gameObject(), game.ui().PopupObject(POP_UP::loading));
    EXPECT_EQ(game.ui().TopmostPopup(), game.ui().PopupObject(POP_UP::shop));
}

TEST(PopupStack, ADelayedPopupWaitsGameTimeAndStandsStillWhilePaused) {
    ScreensFixture game;
    game.Start();
    game.ui().ShowLater(POP_UP::note, 1.0f);
    // Half of the delay is used up: 30 of 60 frames. The 300 frames at time scale 0 then add
    // nothing, though they would be five times the whole delay in real time.
    game.world.Step(kFramesPerSecond / 2);
    engine::Time::SetTimeScale(0.0f);
    game.world.Step(5 * kFramesPerSecond);
    EXPECT_FALSE(game.ui().IsShowing(POP_UP::note));
    engine::Time::SetTimeScale(1.0f);
    // 30 + 29 = 59 running frames, one short of the second.
    game.world.Step(kFramesPerSecond / 2 - 1);
    EXPECT_FALSE(game.ui().IsShowing(POP_UP::note));
    // Running frames 60 and 61: the second is complete by now, and the test leaves open which of
    // the two shows the popup.
    game.world.Step(2);
    EXPECT_TRUE(game.ui().IsShowing(POP_UP::note));
}

// Follows one change frame by frame: the fade begins at once, the scene is swapped on frame 30,
// the new scene is announced on frame 36, and the fade is gone at most 0.6 seconds later. That
// adds up to the 1.2 seconds of kSceneChangeSeconds, which has to grow if any of these times does.
TEST(SceneChanger, ASceneChangeFadesToBlackChangesAfterHalfASecondAndIgnoresASecondRequest) {
    ScreensFixture game;
    ScreensFixture::RegisterBareScenes({SCENE::Menu, SCENE::LevelSelection, SCENE::Upgrade});
    game.Start();
    game.GoTo(SCENE::Menu);
    game.ui().Show(POP_UP::setting);
    game.popupEvents.clear();
    // The change to Menu has been counted already, so the announcement is checked as a difference.
    const int scenesBefore = game.newScenes;
    engine::Time::SetTimeScale(0.0f);  // a paused game changes scene all the same

    game.scenes().ChangeTo(SCENE::LevelSelection);
    game.scenes().ChangeTo(SCENE::Upgrade);  // the same frame: dropped
    EXPECT_TRUE(game.scenes().IsChanging());
    // Current() names the target from the moment of the request, while ActiveSceneName() stays on
    // Menu until the swap. Code that asks during the fade gets different answers from the two.
    EXPECT_EQ(game.scenes().Current(), SCENE::LevelSelection);
    // ChangeTo itself puts the time scale back to 1, before any frame has run, so the pause is not
    // carried into the next scene.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(game.ui().IsShowing(POP_UP::loading));
    // The fade takes presses while it covers the screen.
    EXPECT_TRUE(
        game.ui().PopupObject(POP_UP::loading)->GetComponent<engine::Image>()->raycastTarget());

    // 29 of the 30 frames: the old scene and its popups must still be there behind the fade.
    game.world.Step(kFramesPerSecond / 2 - 1);
    game.scenes().ChangeTo(SCENE::Upgrade);  // during the fade: dropped too
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
    EXPECT_EQ(game.scenes().Current(), SCENE::LevelSelection);
    EXPECT_TRUE(game.ui().IsShowing(POP_UP::setting));
    // Black by the time the scene goes (the fade's picture shows the alpha of a frame ago).
    const float alpha =
        game.ui().PopupObject(POP_UP::loading)->GetComponent<engine::Image>()->color().a;
    EXPECT_GT(alpha, 0.9f);
    // Frame 30 swaps the scene and hides the old popups in the same step, so the settings do not
    // show over the new scene.
    game.world.Step(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LevelSelection");
    EXPECT_FALSE(game.ui().IsShowing(POP_UP::setting));
    EXPECT_TRUE(game.popupEvents.empty());  // HideAll says nothing

    // A tenth of a second is 6 frames. After 5 nothing has been announced; the sixth posts the
    // event, and the change is over, so new requests are accepted even though the fade may still
    // be clearing.
    game.world.Step(kFramesPerSecond / 10 - 1);
    EXPECT_EQ(game.newScenes, scenesBefore);
    game.world.Step(1);
    EXPECT_EQ(game.newScenes, scenesBefore + 1);
    EXPECT_FALSE(game.scenes().IsChanging());
    EXPECT_EQ(game.scenes().Current(), SCENE::LevelSelection);

    // The fade clears and goes, leaving nothing over the new screen.
    game.world.StepSeconds(0.6);
    EXPECT_FALSE(game.ui().IsShowing(POP_UP::loading));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LevelSelection");

    // A new request after the change is taken again.
    game.GoTo(SCENE::Upgrade);
}

// Uses a battle popup and ends in Gameplay on purpose: in another scene Show would refuse it
// anyway, and the test would pass even if the delayed popup had survived the change.
TEST(SceneChanger, APopupStillOnItsWayWhenTheSceneChangesNeverShows) {
    ScreensFixture game;
    ScreensFixture::RegisterBareScenes({SCENE::Gameplay, SCENE::LevelSelection});
    game.Start();
    game.GoTo(SCENE::Gameplay);
    // Due after the player is back in a battle, where it would be shown.
    game.ui().ShowLater(POP_UP::victory, 3.0f);
    game.GoTo(SCENE::LevelSelection);
    game.GoTo(SCENE::Gameplay);
    // The two changes took 1.2 seconds each, so 2.4 have gone by. Two more make 4.4, well past the
    // 3.0 at which the popup was due.
    game.world.StepSeconds(2.0);
    EXPECT_FALSE(game.ui().IsShowing(POP_UP::victory));
}

// Weapon is not registered here. The refusal has to come before the fade starts, since a fade with
// no scene to swap to would leave the screen covered.
TEST(SceneChanger, AnUnknownSceneIsRefusedAndTheScreenStays) {
    ScreensFixture game;
    game.Start();
    game.scenes().ChangeTo(SCENE::Weapon);
    EXPECT_FALSE(game.scenes().IsChanging());
    EXPECT_FALSE(game.ui().IsShowing(POP_UP::loading));
    EXPECT_TRUE(game.world.log().Contains("no scene is called \"Weapon\""));
}

// Encoding goes byte by byte over the UTF-8 text: 最 is the bytes E6 9C 80 and becomes %E6%9C%80, a
// space becomes %20 and a line break %0A. The address in front of the question mark keeps its @ as
// it is.
TEST(LinkOpener, TheBugReportMailIsPercentEncoded) {
    InfoGame info;
    info.NAME_GAME = "最后防线 Last Line";
    info.strEmailReport = "support@lastline.example.org";
    EXPECT_EQ(LinkOpener::ReportEmailLink(info, "1.2"),
              "mailto:support@lastline.example.org"
              "?subject=%5BAndroid%5D-%E6%9C%80%E5%90%8E%E9%98%B2%E7%BA%BF%20Last%20Line"
              "%5B-ver1.2%5D%20%20Bug%20Report"
              "&body=Hi%20Dravik%2C%20%0A%20...");

    ScreensFixture game;
    game.Start();
    game.services().links().ReportEmail();
    // An assertion that stops the test, because the next line reads element 0.
    ASSERT_EQ(game.world.openedUrls().size(), 1u);
    EXPECT_TRUE(game.world.openedUrls()[0].starts_with("mailto:support@lastline.example.org?"));
    // A file address is not handed on to the host, so the count stays at one.
    game.services().links().Open("file:///etc/passwd");
    EXPECT_EQ(game.world.openedUrls().size(), 1u);
}

TEST(ScreenKeys, EscAndEnterPressTheTopmostPopupsButtons) {
    ScreensFixture game;
    game.Start();
    game.ui().Show(POP_UP::setting);
    game.ui().Show(POP_UP::shop);
    game.popupEvents.clear();
    game.PressKey(engine::Key::Escape);
    // Exactly one event: Escape closed the shop and did not reach the settings below it. Enter
    // then finds the settings on top and closes them.
    EXPECT_EQ(game.popupEvents, (std::vector<Event>{{false, POP_UP::shop}}));
    EXPECT_EQ(game.Sounds().back(), vocab::SoundPlayer::SOUND::ui_click_back);
    game.PressKey(engine::Key::Return);
    EXPECT_FALSE(game.ui().AnyShowing());
}

// A battle with nothing but its own pause button, shown by its view.
void BuildBattleWithPauseButton(GameServices& services, testing_support::StandInBattle& battle) {
    engine::GameObject& canvas = engine::CreateGameObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::Ref<engine::Button> pause;
    ui::UiBuilder::Build(&canvas.transform(),
                         ui::Press("buPause", "ui/battle_pause", {-860, 440}).Keep(pause));
    // The listener keeps a reference to the services, so they have to outlive the button.
    pause->onClick.AddListener([&services] { services.popups().Show(POP_UP::pause); });
    // The battle is given its button before it is announced, so whoever asks it from BattleBegins
    // on finds the button in place.
    battle.shownPause = pause.Get();
    services.BattleBegins(battle);
}

TEST(ScreenKeys, EscInTheBattlePressesItsPauseButtonAndThenClosesThePause) {
    // Declared before the game and so destroyed after it: the scene's builder and the services
    // refer to this battle.
    testing_support::StandInBattle battle;
    ScreensFixture game;
    // The builder runs when the scene is entered, not here, which is why the services may be
    // captured before Start.
    engine::SceneManager::Register(std::string(SceneName(SCENE::Gameplay)), [&game, &battle] {
        BuildBattleWithPauseButton(game.services(), battle);
    });
    game.Start();
    game.GoTo(SCENE::Gameplay);
    // No popup is showing, so the key goes to the battle's pause button. The second press finds
    // the pause popup on top and closes that instead.
    game.PressKey(engine::Key::Escape);
    EXPECT_TRUE(game.ui().IsShowing(POP_UP::pause));
    game.PressKey(engine::Key::Escape);
    EXPECT_FALSE(game.ui().IsShowing(POP_UP::pause));
}

}  // namespace
}  // namespace game
