// The scenario runner in a running game: a script's inputs reach game code through the
// engine's input in the frame they are due, `press` finds buttons as a player sees them, and
// a recording replays to the very same frames and inputs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/backend/FrameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/scenario/GameView.h"
#include "game/scenario/Recording.h"
#include "game/scenario/ScenarioScript.h"
#include "game/scenario/ScenarioSession.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Input;
using engine::Vec2;

// What game code saw of the player, frame by frame.
class Hand final : public engine::Component {
public:
    explicit Hand(std::vector<std::string>& seen) : seen_(seen) {}

    void Awake() override {
        engine::InputSystem::Current()->onFocusChanged.AddListener(
            [this](bool focus) { Note(focus ? "focus gained" : "focus lost"); });
    }
    void Update() override {
        auto world = [] {
            engine::Vec3 p = engine::Camera::main()->ScreenToWorld(Input::fingerPosition());
            std::ostringstream text;
            text << p.x << ' ' << p.y;
            return text.str();
        };
        if (Input::GetFingerDown()) Note("down " + world());
        if (Input::GetFingerUp()) Note("up " + world());
        if (Input::GetKeyDown(engine::Key::Space)) Note("space");
    }

private:
    void Note(const std::string& what) {
        seen_.push_back(std::to_string(engine::Engine::Current().clock().frameCount()) + ": " +
                        what);
    }
    std::vector<std::string>& seen_;
};

// Hands the finger in from game code while a frame runs, as the bot does: a press in one frame,
// its release four frames later.
class LateFinger final : public engine::Component {
public:
    void LateUpdate() override {
        std::int64_t frame = engine::Engine::Current().clock().frameCount();
        Vec2 screen = engine::Camera::main()->WorldToScreen({2.0f, 1.0f, 0.0f});
        if (frame == 10) Input::InjectFingerDown(screen);
        if (frame == 14) Input::InjectFingerUp(screen);
    }
};

// What the scenario runner sees of the small game below: its pause popup while it shows.
class PauseView final : public game::GameView {
public:
    void ListWindows(std::vector<Window>& out) const override {
        if (pause && pause->activeInHierarchy()) out.push_back({"pause", pause});
    }
    [[nodiscard]] int gems() const override { return 0; }
    [[nodiscard]] const BattleState* battle() const override { return nullptr; }
    [[nodiscard]] const std::string& loadedScene() const override {
        return engine::SceneManager::ActiveSceneName();
    }

public:
    GameObject* pause = nullptr;
};

// A small game: a camera that is not at the origin, buttons that share a name in rows, in a
// panel, in a hidden panel and in a scrolled list, and a pause popup on a canvas above.
struct TestGame {
    testing_support::TestWorld world;
    std::vector<std::string> seen;
    std::map<std::string, int> clicks;

    TestGame() {
        GameObject& camera = engine::CreateGameObject("Main Camera");
        camera.transform().SetLocalPosition({1.0f, 0.5f, 0.0f});  // the world is not the screen
        camera.AddComponent<engine::Camera>();
        engine::CreateGameObject("Hand").AddComponent<Hand>(seen);

        GameObject& canvas = engine::CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        // Created out of reading order: the second row first, then the first from the right.
        MakeButton("buOk", {0, -100}, canvas.transform(), "second row");
        MakeButton("buOk", {300, 200}, canvas.transform(), "top right");
        MakeButton("buOk", {-300, 200}, canvas.transform(), "top left");
        GameObject& shop = Panel("shop", {0, -350}, {800, 200}, canvas.transform());
        MakeButton("buOk", {200, 0}, shop.transform(), "in the shop");
        GameObject& hidden = Panel("hidden", {0, 0}, {10, 10}, canvas.transform());
        MakeButton("buOk", {-600, 400}, hidden.transform(), "hidden");
        hidden.SetActive(false);

        GameObject& list = Panel("list", {700, 0}, {300, 300}, canvas.transform());
        list.AddComponent<engine::ScrollView>();
        MakeButton("buRow", {0, 100}, list.transform(), "row in sight");
        MakeButton("buRow", {0, -400}, list.transform(), "row scrolled away");

        GameObject& popups = engine::CreateGameObject("Popups");
        popups.AddComponent<engine::Canvas>().SetSortingOrder(200);
        pause_ = &Panel("pause", {0, 0}, {1920, 1080}, popups.transform());
        MakeButton("buResume", {0, 0}, pause_->transform(), "resume");
        pause_->SetActive(false);
        view_.pause = pause_;
    }

    GameObject& Panel(const char* name, Vec2 at, Vec2 size, engine::Transform& parent) {
        GameObject& go = engine::CreateGameObject(name, &parent);
        go.transform().SetLocalPosition({at.x, at.y, 0});
        go.AddComponent<engine::Image>().SetSize(size);
        return go;
    }

    void MakeButton(const char* name, Vec2 at, engine::Transform& parent, std::string label) {
        auto& button = Panel(name, at, {200, 100}, parent).AddComponent<engine::Button>();
        button.onClick.AddListener([this, label] { ++clicks[label]; });
    }

    // Runs the plan until its script quits (or ten seconds pass); the number of frames run.
    std::int64_t Run(ScenarioPlan plan) {
        engine::FrameLimits limits;
        limits.seconds = 10.0;
        limits.fixedStep = true;
        engine::FrameLoop loop(world.engine(), limits);
        std::string error;
        auto session = ScenarioSession::Start(world.engine(), loop, view_, std::move(plan), &error);
        EXPECT_TRUE(session) << error;
        if (!session) return 0;
        std::int64_t frames = loop.Run();
        session->Finish();
        return frames;
    }

    std::int64_t RunScript(std::string_view text) {
        auto read = ScenarioScript::Read(text);
        EXPECT_TRUE(std::holds_alternative<Script>(read));
        ScenarioPlan plan;
        plan.script = std::get<Script>(read);
        return Run(std::move(plan));
    }

    GameObject* pause_ = nullptr;

private:
    PauseView view_;
};

TEST(ScenarioRunTest, InputsReachTheGameInTheFrameThatStartsAtTheirTime) {
    TestGame game;
    // Frame n starts at (n - 1) / 60 s. A release waits a frame after its press, and what
    // comes after it waits with it.
    std::int64_t frames = game.RunScript(
        "at 0.5 tap 3 2\n"
        "at 0.5 key space\n"
        "at 1 down -2 -1\n"
        "at 1.25 move 1.5 1\n"
        "at 1.5 up\n"
        "at 2 focus lost\n"
        "at 2.5 focus gained\n"
        "at 3 quit\n");
    EXPECT_EQ(frames, 180) << "the run ends before the frame that starts at 3 s";
    EXPECT_EQ(game.seen,
              (std::vector<std::string>{"31: down 3 2", "32: up 3 2", "32: space", "61: down -2 -1",
                                        "91: up 1.5 1", "121: focus lost", "151: focus gained"}));
}

TEST(ScenarioRunTest, PressFindsTheButtonAPlayerSees) {
    struct Case {
        const char* name;
        const char* clicked;  // nullptr: nothing, with a warning that says why
        const char* why;
    };
    const Case cases[] = {
        {"buOk", "top left", nullptr},
        {"buOk#2", "top right", nullptr},
        {"buOk#3", "second row", nullptr},
        {"buOk#4", "in the shop", nullptr},
        {"shop/buOk", "in the shop", nullptr},
        {"Canvas/shop/buOk", "in the shop", nullptr},
        {"buOk#5", nullptr, "no button buOk#5 on the screen (4 called buOk)"},
        {"hidden/buOk", nullptr, "no button hidden/buOk on the screen"},
        {"buRow", "row in sight", nullptr},
        {"buRow#2", nullptr, "the button buRow#2 on the screen is out of sight"},
        {"buNothing", nullptr, "no button buNothing on the screen"},
    };
    for (const Case& c : cases) {
        TestGame game;
        game.RunScript("at 0 press " + std::string(c.name) + "\nat 0.1 quit\n");
        if (c.clicked) {
            EXPECT_EQ(game.clicks, (std::map<std::string, int>{{c.clicked, 1}})) << c.name;
        } else {
            EXPECT_TRUE(game.clicks.empty()) << c.name;
            EXPECT_TRUE(game.world.log().Contains(std::string(c.why) + "; nothing pressed"))
                << c.name;
        }
    }
}

TEST(ScenarioRunTest, APopupHidesTheScreenBelowIt) {
    TestGame game;
    game.pause_->SetActive(true);
    game.RunScript("at 0 press buOk\nat 0.1 press buResume\nat 0.2 quit\n");
    EXPECT_EQ(game.clicks, (std::map<std::string, int>{{"resume", 1}}));
    EXPECT_TRUE(game.world.log().Contains("no button buOk on the popup pause; nothing pressed"));
}

TEST(ScenarioRunTest, ARecordingReplaysTheSameFramesAndInputs) {
    std::optional<TestGame> game;
    game.emplace();
    const std::filesystem::path file = game->world.dataFolder().parent_path() /
                                       (game->world.dataFolder().filename().string() + ".txt");
    auto read = ScenarioScript::Read(
        "at 0.2 tap 3.3 -1.7\n"
        "at 0.3 press buOk#2\n"
        "at 0.5 down 1 1\nat 0.5 move 2 2\nat 0.6 move 3 3\nat 0.7 up\n"
        "at 0.8 key space\nat 0.8 key enter\nat 0.85 key r\nat 0.85 key tab\nat 0.85 key 3\n"
        "at 0.9 wheel 0 2\n"
        "at 1 focus lost\nat 1.1 focus gained\nat 1.25 quit\n");
    ScenarioPlan record;
    record.script = std::get<Script>(read);
    record.record = file;
    record.recordStart.version = "test";
    record.recordStart.scene = "Test";
    std::int64_t frames = game->Run(std::move(record));
    const std::vector<std::string> original = game->seen;
    EXPECT_EQ(game->clicks, (std::map<std::string, int>{{"top right", 1}}));

    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    auto recording = Recording::Read(text);
    ASSERT_TRUE(std::holds_alternative<Recording>(recording)) << text;
    Recording& r = std::get<Recording>(recording);
    EXPECT_EQ(r.frameCount(), frames);
    // A tap stays a tap at the point written; moves within a frame keep the last one.
    for (const char* kept :
         {"at 0.2 tap 3.3 -1.7\n", "at 0.5 down 1 1\nat 0.5 move 2 2\nat 0.6 move 3 3\nat 0.7 up\n",
          "at 0.8 key space\nat 0.8 key enter\nat 0.85 key r\nat 0.85 key tab\nat 0.85 key 3\n",
          "at 1 focus lost\nat 1.1 focus gained\n", "at 1.25 quit\n"}) {
        EXPECT_NE(text.find(kept), std::string::npos) << kept << " in\n" << text;
    }

    // The replay, in a fresh game: the recorded frames and inputs.
    game.emplace();
    ScenarioPlan replay;
    replay.script = std::move(r.script);
    replay.frames = std::move(r.frames);
    game->Run(std::move(replay));
    EXPECT_EQ(game->seen, original);
    EXPECT_EQ(game->clicks, (std::map<std::string, int>{{"top right", 1}}));
}

TEST(ScenarioRunTest, AFingerHandedInWhileAFrameRunsReplaysInTheFrameThatTookIt) {
    std::optional<TestGame> game;
    game.emplace();
    engine::CreateGameObject("bot").AddComponent<LateFinger>();
    const std::filesystem::path file = game->world.dataFolder().parent_path() /
                                       (game->world.dataFolder().filename().string() + ".txt");
    ScenarioPlan record;
    record.script = std::get<Script>(ScenarioScript::Read("at 0.5 quit\n"));
    record.record = file;
    record.recordStart.version = "test";
    record.recordStart.scene = "Test";
    game->Run(std::move(record));
    const std::vector<std::string> original = game->seen;
    ASSERT_EQ(original, (std::vector<std::string>{"11: down 2 1", "15: up 2 1"}));

    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    auto recording = Recording::Read(text);
    ASSERT_TRUE(std::holds_alternative<Recording>(recording)) << text;
    game.emplace();  // no finger of its own this time: only the recording's
    ScenarioPlan replay;
    replay.script = std::move(std::get<Recording>(recording).script);
    replay.frames = std::move(std::get<Recording>(recording).frames);
    game->Run(std::move(replay));
    EXPECT_EQ(game->seen, original) << text;
}

}  // namespace
}  // namespace game
