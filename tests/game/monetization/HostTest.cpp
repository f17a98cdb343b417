// The bridge to the host application: the host's video reports, each paying once and any odd
// one logged; a host that fails never stops a save; the desktop host's pages, quitting and
// its video; the victory panel's way to the level map.

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/App.h"
#include "game/monetization/HostActions.h"
#include "game/monetization/HostBridge.h"
#include "game/monetization/HostPlayer.h"
#include "game/screens/ScreenScenes.h"
#include "tests/game/monetization/OffersFixture.h"

namespace game {
namespace {

using POP_UP = PopupStack::POP_UP;
using SCENE = SceneChanger::SCENE;
using AdsOutcome = StandInChoice::AdsOutcome;

// A host that writes down its calls, and fails the ones it is told to.
class FakeHost final : public HostApplication {
public:
    struct Made {
        std::string method;
        std::vector<std::string> args;
        bool operator==(const Made&) const = default;
    };
    void Call(std::string_view method, const std::vector<std::string>& args) override {
        // Recorded before the failure is thrown, so a failed call can be found in calls too.
        calls.push_back({std::string(method), args});
        if (method == failing) throw HostCallError("the host fell over");
    }
    std::vector<Made> calls;
    std::string failing;
};

// The host is declared before the game because members are initialised in order and the game's
// kits copy the pointer. Keeping its own pointer lets the test read the calls the bridge made.
struct DrivenHost : ::testing::Test {
    std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
    OffersFixture game{{}, {.adNetwork1 = {}, .adNetwork2 = {}, .store = {}, .host = host}};

    void SetUp() override { game.Start(); }
};

TEST_F(DrivenHost, AWatchedVideoPaysOnceAndEveryOddReportIsLogged) {
    int paid = 0;
    int replaced = 0;
    HostBridge& bridge = game.services().host();
    EXPECT_EQ(bridge.gameObject().name(), "AndroidObj");
    bridge.WatchVideo(HostRequest::DeLock1, [&replaced] { ++replaced; });
    // Same request as the line before, so this callback takes the place of the first, which must
    // then never run.
    bridge.WatchVideo(HostRequest::DeLock1, [&paid] { ++paid; });
    EXPECT_EQ(host->calls.back(), (FakeHost::Made{"GameVideo1", {"1"}}));
    EXPECT_TRUE(game.Logged("视频广告DeLock1"));

    // Here paid is the running total after the report, not what that report adds, and a null log
    // means that no line is looked for.
    struct Case {
        const char* report;
        int paid;
        const char* log;
    };
    // The first "1" runs the waiting callback and uses it up, so the second "1" finds nothing and
    // the total stays at 1. "0" is logged by its name None, while "9" and "one" match no request
    // and are logged as they came.
    for (Case c : {Case{"1", 1, nullptr}, Case{"1", 1, "此委托没有数据DeLock1"},
                   Case{"0", 1, "此委托没有数据None"}, Case{"9", 1, "此委托没有数据9"},
                   Case{"one", 1, "此委托没有数据one"}}) {
        SCOPED_TRACE(c.report);
        // Cleared for each report, so that a line found below can only come from this one.
        game.world.log().Clear();
        HostPlayer::SendMessage(HostBridge::kObjectName, "AdSuccessCallBack", c.report);
        game.world.Step();
        EXPECT_EQ(paid, c.paid);
        if (c.log) {
            EXPECT_TRUE(game.Logged(c.log));
        }
    }
    EXPECT_EQ(replaced, 0) << "the second request took the first one's place";
    // Messages with a wrong object or handler name must end in a log line instead of an error,
    // since a host sends both names as plain text.
    HostPlayer::SendMessage("NoSuchObject", "AdSuccessCallBack", "1");
    HostPlayer::SendMessage(HostBridge::kObjectName, "NoSuchHandler", "1");
    game.world.Step();
    EXPECT_TRUE(game.Logged("HOST: no object NoSuchObject hears AdSuccessCallBack(1)"));
    EXPECT_TRUE(game.Logged("HOST: AndroidObj has no handler NoSuchHandler(1)"));
}

TEST_F(DrivenHost, AHostThatFailsIsLoggedAndTheSaveGoesOn) {
    // The failing method is one the game calls in the course of saving, not one a button asks for,
    // so the failure falls in the middle of the work that must go on.
    host->failing = "chaping";
    game.player().iGem = 777;
    game.manager().ProgressChanged();
    game.world.Step();
    // The call was made and failed, and the gems are then read back from the file, which shows
    // that the error did not cut the save short.
    EXPECT_EQ(host->calls.back().method, "chaping");
    EXPECT_TRUE(game.Logged("HOST: chaping failed: the host fell over"));
    EXPECT_EQ(game.SavedGems(), 777);
}

TEST_F(DrivenHost, ARunWithoutAHostLogsEachCall) {
    // With a null host the bridge still accepts calls: it answers false and logs the method's
    // name.
    HostBridge& bridge = engine::CreateGameObject("noHost").AddComponent<HostBridge>(nullptr);
    EXPECT_FALSE(bridge.Call("moreGame"));
    EXPECT_TRUE(game.Logged("HOST: no host application answers moreGame"));
}

TEST_F(DrivenHost, TheHostActionsCallTheirMethods) {
    auto& actions =
        engine::CreateGameObject("buttons").AddComponent<HostActions>(game.services().host());
    actions.OpenMoreGames();
    actions.OpenPrivacyNotice();
    std::vector<std::string> methods;
    for (const FakeHost::Made& call : host->calls) {
        // Saving progress calls chaping on its own, as the failing-host test shows, so it is left
        // out and only the calls made by the buttons are compared.
        if (call.method != "chaping") methods.push_back(call.method);
    }
    EXPECT_EQ(methods, (std::vector<std::string>{"moreGame", "yinsi"}));
}

// Runs on the fixture's default services, with no fake host, so the calls reach the desktop host
// itself. Call gives true when the method ran and false when it threw, with the reason in the log.
TEST(DesktopHost, ItOpensItsPagesQuitsAndRefusesWhatItDoesNotHave) {
    OffersFixture game;
    game.Start();
    const InfoGame& info = *game.gameCatalogue().GameInfo();
    const HostBridge& host = game.services().host();
    EXPECT_TRUE(host.Call("moreGame"));
    EXPECT_TRUE(host.Call("yinsi"));
    EXPECT_TRUE(host.Call("KeFu"));
    EXPECT_TRUE(host.Call("chaping")) << "no full-screen ads here, and no error";
    // The whole list is compared, so the order counts, and chaping must not have added a page of
    // its own.
    EXPECT_EQ(
        game.world.openedUrls(),
        (std::vector<std::string>{info.strLinkMoreGame, "https://lastline.example.org/privacy",
                                  "mailto:" + info.strEmailReport}));
    EXPECT_FALSE(host.Call("fly"));
    EXPECT_TRUE(game.Logged("HOST: fly failed: the desktop host has no method fly"));
    // The method exists but needs one argument, so an empty list has to be refused before anything
    // is read from it.
    EXPECT_FALSE(host.Call("GameVideo1", {}));
    EXPECT_TRUE(game.Logged("GameVideo1 takes the request's number, not 0 arguments"));
    // A page in a browser cannot close itself, and says so.
    const bool quits = engine::App::CanQuit();
    // The result depends on the platform, so the same flag is expected from the call and, after a
    // frame, from the engine's quit request.
    EXPECT_EQ(host.Call("quitGame"), quits);
    game.world.Step();
    EXPECT_EQ(game.world.engine().quitRequested(), quits);
    if (!quits) {
        EXPECT_TRUE(game.Logged("HOST: quitGame failed: a page in a browser cannot close itself"));
    }
}

TEST(DesktopHost, ItsVideoReportsBackOnceWatchedWithTheGameSilent) {
    struct Case {
        AdsOutcome ads;
        int paid;
    };
    // Both ends close the ad once, but only a finished video reports to the bridge and runs the
    // callback.
    for (Case c : {Case{AdsOutcome::finish, 1}, Case{AdsOutcome::skip, 0}}) {
        SCOPED_TRACE(std::string(EnumName(c.ads)));
        OffersFixture game({.ads = c.ads, .store = {}});
        game.Start();
        int paid = 0;
        game.services().host().WatchVideo(HostRequest::DeLock1, [&paid] { ++paid; });
        game.world.Step();
        EXPECT_TRUE(game.standIns().video->playing());
        EXPECT_EQ(game.adsOpened, 1);
        // The extra tenth of a second puts the check safely past the video's last frame.
        game.world.StepSeconds(TestVideoOverlay::kVideoSeconds + 0.1);
        EXPECT_EQ(game.adsClosed, 1);
        EXPECT_EQ(paid, c.paid);
    }
}

TEST(MenuHost, TheMenusButtonsOpenTheHostsPages) {
    OffersFixture game;
    // The scenes have to be registered before Start, so that GoTo finds a menu with its real
    // buttons.
    ScreenScenes::Register(game.services());
    game.Start();
    game.GoTo(SCENE::Menu);
    ASSERT_TRUE(game.Press("buGnegDuo"));
    ASSERT_TRUE(game.Press("buYINSI"));
    EXPECT_EQ(game.world.openedUrls(),
              (std::vector<std::string>{game.gameCatalogue().GameInfo()->strLinkMoreGame,
                                        "https://lastline.example.org/privacy"}));
}

}  // namespace
}  // namespace game
