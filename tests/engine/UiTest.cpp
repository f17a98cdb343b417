// The user interface and the finger: which widget a press lands on, when a button fires,
// sliders and scroll views, and whether the battlefield may take the press.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vec2;
using testing_support::TestWorld;

// The default 1920 x 1080 screen: canvas pixels are screen pixels, origin in the middle.
Vec2 OnScreen(Vec2 canvas) {
    return {960.0f + canvas.x, 540.0f - canvas.y};
}

struct UiTest : ::testing::Test {
    TestWorld world;
    GameObject& canvas = MakeCanvas();

    static GameObject& MakeCanvas() {
        GameObject& go = engine::CreateGameObject("Canvas");
        go.AddComponent<engine::Canvas>();
        return go;
    }

    GameObject& Panel(const char* name, Vec2 at, Vec2 size, engine::Transform* parent = nullptr) {
        GameObject& go = engine::CreateGameObject(name, parent ? parent : &canvas.transform());
        go.transform().SetLocalPosition({at.x, at.y, 0});
        go.AddComponent<engine::Image>().SetSize(size);
        return go;
    }

    engine::Button& MakeButton(const char* name, Vec2 at, int& clicks,
                               engine::Transform* parent = nullptr) {
        auto& button = Panel(name, at, {200, 100}, parent).AddComponent<engine::Button>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    void Down(Vec2 canvasPoint) {
        Input::InjectFingerDown(OnScreen(canvasPoint));
        world.Step();
    }
    void Move(Vec2 canvasPoint) {
        Input::InjectFingerMove(OnScreen(canvasPoint));
        world.Step();
    }
    void Up(Vec2 canvasPoint) {
        Input::InjectFingerUp(OnScreen(canvasPoint));
        world.Step();
    }
    void Tap(Vec2 canvasPoint) {
        Down(canvasPoint);
        Up(canvasPoint);
    }
};

TEST_F(UiTest, AButtonFiresWhenPressedAndReleasedOnIt) {
    struct Case {
        const char* gesture;
        std::vector<std::pair<char, Vec2>> steps;  // d(own), m(ove), u(p)
        int a;
        int b;
    };
    const Vec2 onA{-200, 0}, onB{200, 0}, off{0, 400};
    const std::vector<Case> cases = {
        {"press and release on A", {{'d', onA}, {'u', onA}}, 1, 0},
        {"press on A, release on B", {{'d', onA}, {'m', onB}, {'u', onB}}, 0, 0},
        {"press on A, slide off, release off", {{'d', onA}, {'m', off}, {'u', off}}, 0, 0},
        {"press on A, slide off and back", {{'d', onA}, {'m', off}, {'m', onA}, {'u', onA}}, 1, 0},
        {"press off, release on A", {{'d', off}, {'m', onA}, {'u', onA}}, 0, 0},
        {"two taps on B", {{'d', onB}, {'u', onB}, {'d', onB}, {'u', onB}}, 0, 2},
    };
    int a = 0, b = 0;
    MakeButton("A", onA, a);
    MakeButton("B", onB, b);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        a = b = 0;
        for (auto [kind, at] : c.steps) {
            if (kind == 'd') Down(at);
            if (kind == 'm') Move(at);
            if (kind == 'u') Up(at);
        }
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
    }
}

TEST_F(UiTest, AButtonShowsItsStateInItsTint) {
    int clicks = 0;
    engine::Button& button = MakeButton("A", {0, 0}, clicks);
    auto* image = button.gameObject().GetComponent<engine::Image>();
    const engine::Button::Colors colors;
    Down({0, 0});
    EXPECT_EQ(image->stateTint(), colors.pressed);
    Move({0, 300});
    EXPECT_EQ(image->stateTint(), colors.normal);  // the finger left it
    Move({0, 0});
    EXPECT_EQ(image->stateTint(), colors.pressed);
    Up({0, 0});
    EXPECT_EQ(image->stateTint(), colors.normal);

    button.SetInteractable(false);
    EXPECT_EQ(image->stateTint(), colors.disabled);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->stateTint(), colors.disabled);
}

TEST_F(UiTest, APressOnTheEdgeTwoButtonsShareBelongsToOneOfThem) {
    int left = 0, right = 0;
    MakeButton("right", {100, 0}, right);  // x from 0 to 200
    MakeButton("left", {-100, 0}, left);   // x from -200 to 0, drawn on top
    Tap({0, 0});
    EXPECT_EQ(right, 1) << "a rectangle holds its low edges, not its high ones";
    EXPECT_EQ(left, 0);
}

TEST_F(UiTest, ThePressLandsOnTheTopmostElement) {
    int under = 0, over = 0, child = 0;
    MakeButton("under", {0, 0}, under);
    engine::Button& top = MakeButton("over", {50, 0}, over);  // a later sibling: drawn on top
    Tap({25, 0});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);

    // A child draws over its parent, so it takes the press.
    MakeButton("child", {0, 0}, child, &top.transform());
    Tap({50, 0});
    EXPECT_EQ(child, 1);
    EXPECT_EQ(over, 1);

    // A dimming blocker over everything (a popup's background) takes every press.
    Panel("blocker", {0, 0}, {1920, 1080});
    Tap({50, 0});
    Tap({0, 0});
    EXPECT_EQ(child + over + under, 2);

    // A canvas with a higher order is over the first one whatever its children.
    GameObject& popup = engine::CreateGameObject("Popup");
    popup.AddComponent<engine::Canvas>().SetSortingOrder(5);
    int onPopup = 0;
    MakeButton("ok", {400, 0}, onPopup, &popup.transform());
    Tap({400, 0});
    EXPECT_EQ(onPopup, 1);
}

TEST_F(UiTest, APressTakenByTheInterfaceDoesNotReachTheBattlefield) {
    int clicks = 0;
    MakeButton("A", {0, 0}, clicks);
    Down({0, 0});
    EXPECT_TRUE(Input::GetFingerDown());
    EXPECT_TRUE(Input::IsFingerOverUi());
    Move({0, 400});  // dragged off the button, still the interface's press
    EXPECT_TRUE(Input::IsFingerOverUi());
    Up({0, 400});
    EXPECT_TRUE(Input::GetFingerUp());
    EXPECT_TRUE(Input::IsFingerOverUi());

    Down({0, 400});  // on the battlefield
    EXPECT_FALSE(Input::IsFingerOverUi());
    Move({0, 0});  // a press that began on the battlefield stays the battlefield's
    EXPECT_FALSE(Input::IsFingerOverUi());
    Up({0, 0});
    EXPECT_FALSE(Input::IsFingerOverUi());
    EXPECT_EQ(clicks, 0);

    // A disabled button still takes the press: it is there, it just does nothing.
    GameObject& off = Panel("off", {-500, 0}, {100, 100});
    off.AddComponent<engine::Button>().SetInteractable(false);
    Down({-500, 0});
    EXPECT_TRUE(Input::IsFingerOverUi());
    Up({-500, 0});

    // A hidden widget catches nothing.
    off.SetActive(false);
    Down({-500, 0});
    EXPECT_FALSE(Input::IsFingerOverUi());
    Up({-500, 0});
}

TEST_F(UiTest, WhilePressesAreRefusedAPressReachesNothingToItsEndAndTheBattlefieldNeither) {
    int clicks = 0;
    MakeButton("A", {0, 0}, clicks);
    engine::UiSystem& ui = *engine::UiSystem::Current();
    ui.RefusePressesFor(0.3f);
    EXPECT_TRUE(ui.RefusesPresses());
    Tap({0, 0});
    Down({0, 400});  // on the battlefield: taken all the same
    EXPECT_TRUE(Input::IsFingerOverUi());
    Up({0, 400});
    // A press that went down in the moment stays refused when held past it.
    Down({0, 0});
    world.StepSeconds(0.5);
    EXPECT_FALSE(ui.RefusesPresses());
    EXPECT_TRUE(Input::IsFingerOverUi());
    Up({0, 0});
    EXPECT_EQ(clicks, 0);
    // Lifted and pressed again, it acts.
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    // A shorter refusal does not cut a longer one short.
    ui.RefusePressesFor(0.5f);
    ui.RefusePressesFor(0.1f);
    world.StepSeconds(0.3);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AListenerThatThrowsIsReportedAndTheFrameGoesOn) {
    int clicks = 0;
    engine::Button& button = MakeButton("Faulty", {0, 0}, clicks);
    button.onClick.AddListener([] { throw std::runtime_error("broken handler"); });
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(world.log().Contains("Faulty: a click failed: broken handler"));
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, ASliderFollowsTheFinger) {
    GameObject& track = Panel("Slider", {0, 0}, {400, 40});
    auto& slider = track.AddComponent<engine::Slider>();
    GameObject& fill = Panel("Fill", {0, 0}, {400, 40}, &track.transform());
    fill.GetComponent<engine::Image>()->SetRaycastTarget(false);
    GameObject& knob = engine::CreateGameObject("Knob", &track.transform());
    slider.SetFill(fill.GetComponent<engine::Image>());
    slider.SetHandle(&knob);
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&heard](float v) { heard.push_back(v); });

    Down({100, 0});  // three quarters along
    EXPECT_NEAR(slider.value(), 0.75f, 1e-4);
    EXPECT_NEAR(fill.GetComponent<engine::Image>()->fillAmount(), 0.75f, 1e-4);
    EXPECT_NEAR(knob.transform().localPosition().x, 100.0f, 1e-3);
    Move({500, 300});  // past the end and off it: the slider keeps the press
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    Up({500, 300});
    EXPECT_EQ(heard, (std::vector<float>{0.75f, 1.0f}));

    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    Tap({-130, 0});  // 0.175 along: 1.75, whole: 2
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);
    slider.SetInteractable(false);
    Tap({190, 0});
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);
    slider.SetValue(99);
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
}

struct ScrollTest : UiTest {
    static constexpr int kRows = 10;
    engine::ScrollView* view = nullptr;
    GameObject* content = nullptr;
    std::vector<int> clicks = std::vector<int>(kRows, 0);

    void SetUp() override {
        GameObject& area = Panel("View", {0, 0}, {300, 300});  // shows three rows
        view = &area.AddComponent<engine::ScrollView>();
        content = &engine::CreateGameObject("Content", &area.transform());
        content->AddComponent<engine::UiElement>(Vec2{300, 100.0f * kRows}).SetPivot({0.5f, 1});
        content->transform().SetLocalPosition({0, 150, 0});
        for (int i = 0; i < kRows; ++i) {
            MakeButton("Row", {0, -50.0f - 100.0f * i}, clicks[i], &content->transform());
        }
        view->SetContent(content);
    }
    float Offset() const { return content->transform().localPosition().y - 150.0f; }
};

TEST_F(ScrollTest, RowsOutsideTheViewAreClippedAndCatchNothing) {
    Tap({0, 100});   // row 0
    Tap({0, -250});  // where row 4 is, below the view
    EXPECT_EQ(clicks[0], 1);
    EXPECT_EQ(clicks[4], 0);
}

TEST_F(ScrollTest, TheWheelScrollsWithinTheContent) {
    Move({0, 0});
    Input::InjectWheel({0, -1});  // down: the content rises
    world.Step();
    EXPECT_FLOAT_EQ(Offset(), view->wheelStep());
    for (int i = 0; i < 20; ++i)
        Input::InjectWheel({0, -1});
    world.Step();
    EXPECT_FLOAT_EQ(Offset(), 700.0f);  // the last row at the bottom of the view
    EXPECT_NEAR(view->normalizedPosition().y, 0.0f, 1e-5);
    Input::InjectWheel({0, 50});
    world.Step();
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
    EXPECT_NEAR(view->normalizedPosition().y, 1.0f, 1e-5);
    Move({600, 0});  // the wheel away from the view scrolls nothing
    Input::InjectWheel({0, -1});
    world.Step();
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
}

TEST_F(ScrollTest, DraggingARowScrollsInsteadOfClicking) {
    Down({0, -100});  // row 2
    Move({0, -95});   // a jitter is not yet a drag
    Move({0, 60});    // dragged up 160 pixels
    Up({0, 60});
    EXPECT_EQ(clicks[2], 0);
    EXPECT_EQ(clicks[3], 0);
    EXPECT_FLOAT_EQ(Offset(), 160.0f);
    Tap({0, 100});  // now row 2 is at the top
    EXPECT_EQ(clicks[2], 1);

    view->SetVertical(false);  // a list that does not scroll that way stays put
    Down({0, 0});
    Move({0, 200});
    Up({0, 200});
    EXPECT_FLOAT_EQ(Offset(), 160.0f);
}

}  // namespace
