// Characters built from parts and the animator that moves them: states, normalized time,
// parameters, transitions, events and the finished signal.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/core/World.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "tests/engine/TestAssets.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Animator;
using engine::GameObject;
using testing_support::TestAssets;
using testing_support::TestWorld;
using Check = Animator::Condition::Test;

// Arm stands before its parent body on purpose: parts may be listed in any order. The animations'
// order counts too, since idle must be the first state and swing number 1. Each clip moves a
// different part (idle the body, swing the arm, fade the head), so a test can tell which state
// touched what.
constexpr const char* kRig = R"({
  "name": "dummy",
  "parts": [
    {"name": "arm", "sprite": "test/arm", "parent": "body", "x": 10, "y": 54, "order": 3},
    {"name": "body", "sprite": "test/body", "parent": null, "x": 0, "y": 108, "order": 1},
    {"name": "head", "sprite": "test/head", "parent": "body", "x": 0, "y": 54, "order": 2}
  ],
  "points": {"hat": ["head", 0, 30]},
  "animations": {
    "idle": {"duration": 1.0, "loop": true, "tracks": {
      "body": {"y": [[0, 0], [0.5, 10.8], [1.0, 0]]}}},
    "swing": {"duration": 2.0, "loop": true, "events": [[0.0, "start"], [1.0, "half"]], "tracks": {
      "arm": {"rotation": [[0, 0], [2.0, 90]]}}},
    "fade": {"duration": 0.5, "loop": false, "events": [[0.25, "middle"]], "tracks": {
      "head": {"alpha": [[0, 1], [0.5, 0]], "scale": [[0, 1], [0.5, 2]],
               "frames": [[0, "test/head"], [0.25, "test/arm"]]}}}
  }
})";

// The members are built from top to bottom: the world and the test sprites exist before the rig is
// parsed and the character created. The animator stays null until SetUp has built the parts.
struct AnimatorTest : ::testing::Test {
    TestWorld world;
    TestAssets assets{{{"body", 54, 108, {255, 0, 0, 255}},
                       {"arm", 20, 60, {0, 255, 0, 255}},
                       {"head", 50, 50, {0, 0, 255, 255}}}};
    std::shared_ptr<engine::Rig> rig = Parse(kRig);
    GameObject& character = engine::CreateGameObject("dummy");
    Animator* animator = nullptr;
    // Events and finished signals share this one list, so a test checks their order against each
    // other as well as their number.
    std::vector<std::string> said;

    // EXPECT is used because gtest's ASSERT needs a function returning void. The parser's own
    // message is printed if the rig is refused.
    static std::shared_ptr<engine::Rig> Parse(const char* json) {
        std::string error;
        auto parsed = engine::Rig::Parse(json, "dummy.json", &error);
        EXPECT_NE(parsed, nullptr) << error;
        return parsed;
    }
    // The listeners are added before any state is played, so even an event at time 0 is caught.
    void SetUp() override {
        rig->Build(character);
        animator = &character.AddComponent<Animator>();
        animator->SetRig(rig);
        animator->onEvent.AddListener(
            [this](const std::string& e) { said.push_back("event " + e); });
        animator->onFinished.AddListener(
            [this](const std::string& s) { said.push_back("finished " + s); });
    }
    // Find sees only active objects and gives nullptr for the rest, so the name must be that of an
    // active part.
    engine::Transform& Part(const char* name) { return GameObject::Find(name)->transform(); }
};

// 108 pixels make one world unit. The head sits 54 px above the body, so its world height is 1 +
// 0.5 = 1.5, while localPosition counts from the parent alone.
TEST_F(AnimatorTest, TheRigBuildsItsPartsAtRest) {
    EXPECT_NE(character.GetComponent<engine::SortingGroup>(), nullptr);
    EXPECT_EQ(&Part("body").parent()->gameObject(), &character);
    EXPECT_EQ(&Part("arm").parent()->gameObject(), &Part("body").gameObject());
    EXPECT_FLOAT_EQ(Part("body").localPosition().y, 1.0f);  // 108 px
    EXPECT_FLOAT_EQ(Part("head").position().y, 1.5f);
    auto* arm = Part("arm").gameObject().GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(arm->sortingOrder(), 3);
    ASSERT_NE(arm->sprite(), nullptr);
    EXPECT_EQ(arm->sprite()->name(), "test/arm");
    EXPECT_EQ(rig->points().at("hat").part, "head");
}

// Swing turns the arm from 0 to 90 degrees in 2 s. Starting at 0.5 gives 45; half a second more is
// a quarter of the clip, so 0.75 and 67.5. Another second gives 1.25, whose fraction 0.25 poses
// the arm at 22.5.
TEST_F(AnimatorTest, PlayingFromANormalizedTimePosesAtOnceAndTimeRunsOn) {
    world.Step();  // starts in the first state
    EXPECT_EQ(animator->currentState(), "idle");
    animator->Play("swing", 0.5f);
    EXPECT_FLOAT_EQ(Part("arm").localRotation(), 45.0f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    animator->Advance(0.5f);
    EXPECT_FLOAT_EQ(Part("arm").localRotation(), 67.5f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.75f);
    animator->Advance(1.0f);  // round the loop: normalized time goes past 1, the pose wraps
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.25f);
    EXPECT_FLOAT_EQ(Part("arm").localRotation(), 22.5f);
    // Body y was moved by idle; swing leaves it alone, so it is back at rest.
    EXPECT_FLOAT_EQ(Part("body").localPosition().y, 1.0f);

    // Speed scales the seconds handed to Advance: 0.25 s at speed 2 counts as 0.5 s, a quarter of
    // the clip, taking 1.25 to 1.5. The later second at speed 0 adds nothing, so the arm stays at
    // 0.5 * 90 = 45.
    animator->SetSpeed(2.0f);
    animator->Advance(0.25f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.5f);
    animator->SetSpeed(0.0f);  // frozen in its pose
    animator->Advance(1.0f);
    EXPECT_FLOAT_EQ(Part("arm").localRotation(), 45.0f);
}

// This world draws nothing: a crowd's animator need not pose, but its time and events go on.
TEST_F(AnimatorTest, AnAnimatorThatSkipsUnseenPosesKeepsTimeAndEvents) {
    // Without poses the arm stays at 0 although Play asks for the middle of the swing. Time runs
    // from 1.0 s to 1.75 s, which is 0.875 of the clip. The event at exactly 1.0 s is told, so the
    // starting moment itself counts as passed; the one at 0 is not.
    animator->SetPosesUnseen(false);
    animator->Play("swing", 0.5f);
    animator->Advance(0.75f);
    EXPECT_FLOAT_EQ(Part("arm").localRotation(), 0.0f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.875f);
    EXPECT_EQ(said, (std::vector<std::string>{"event half"}));
    // Posing takes up at the current time, not where it was switched off: 0.05 s more makes 0.9 of
    // the clip, and 0.9 * 90 = 81.
    animator->SetPosesUnseen(true);
    animator->Advance(0.05f);
    EXPECT_FLOAT_EQ(Part("arm").localRotation(), 81.0f);
}

// The steps reach 0, 1.5 and 2.5 s. The first tells the event at 0, the second the one at 1.0, and
// the third crosses the loop at 2.0 and tells the first again. The next "half" would come at 3.0.
TEST_F(AnimatorTest, EventsAreToldAsTheyPassAndTheEndOnce) {
    animator->Play("swing");
    animator->Advance(0.0f);
    animator->Advance(1.5f);
    animator->Advance(1.0f);  // past 2.0 = the start of the second round
    EXPECT_EQ(said, (std::vector<std::string>{"event start", "event half", "event start"}));
    said.clear();

    // Fade does not loop. At 0.3 s of 0.5 its alpha has gone from 1 down to 1 - 0.6 = 0.4, while
    // sprite frames do not blend but change at their key.
    animator->Play("fade");
    animator->Advance(0.3f);
    auto* head = Part("head").gameObject().GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(head->sprite()->name(), "test/arm");  // the frame swapped at 0.25
    EXPECT_NEAR(head->color().a, 0.4f, 1e-5);
    // The first of these steps runs to 0.6 s, past the end at 0.5, and gives the finished signal.
    // The second finds the clip already over and must not give it again.
    animator->Advance(0.3f);
    animator->Advance(0.3f);
    EXPECT_EQ(said, (std::vector<std::string>{"event middle", "finished fade"}));
    EXPECT_TRUE(animator->finished());
    EXPECT_FLOAT_EQ(Part("head").localScale().x, 2.0f);  // held at the end
    // Idle has no track for the head, yet entering it undoes the sprite, alpha and scale that fade
    // left behind. A state therefore never inherits the last pose of the one before.
    animator->Play("idle");
    EXPECT_EQ(head->sprite()->name(), "test/head");  // back at rest
    EXPECT_FLOAT_EQ(head->color().a, 1.0f);
    EXPECT_FLOAT_EQ(Part("head").localScale().x, 1.0f);
}

// The rules are checked row by row on one animator, so each row starts from the state and
// parameters the rows above left.
TEST_F(AnimatorTest, ParametersMoveTheStates) {
    animator->AddTransition(Animator::kAnyState, "swing", {{"AnimationState", Check::Equals, 2}});
    animator->AddTransition(Animator::kAnyState, "idle", {{"AnimationState", Check::Equals, 3}});
    animator->AddTransition("idle", "fade", {{"hurt", Check::IsTrue, 0}});
    // The condition list is empty, so the end of the clip alone decides when fade gives way to
    // idle.
    animator->AddTransition("fade", "idle", {}, true);  // when the fade has played through
    // A row sets one parameter, advances by the seconds and then names the state expected. For
    // "hurt" the value is read as a bool, 0 being false.
    struct Step {
        const char* set;
        int value;
        float seconds;
        const char* state;
    };
    // AnimationState goes to 0 before "hurt" is used, since 2 or 3 would keep an any-state
    // transition in force and pull the animator out of fade. "hurt" is cleared while fade still
    // plays; left set, it would meet the condition for fade again as soon as idle is back. The
    // last three rows give fade enough time to pass its 0.5 s.
    const Step steps[] = {
        {"AnimationState", 3, 0.1f, "idle"},
        {"AnimationState", 2, 0.1f, "swing"},
        {"AnimationState", 2, 0.5f, "swing"},  // already there: not started again
        {"AnimationState", 3, 0.1f, "idle"},
        {"AnimationState", 0, 0.1f, "idle"},  // any-state transitions would win otherwise
        {"hurt", 1, 0.1f, "fade"},
        {"hurt", 0, 0.2f, "fade"},
        {"hurt", 0, 0.3f, "idle"},
    };
    world.Step();
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.set) + " = " + std::to_string(s.value));
        if (std::string(s.set) == "hurt") {
            animator->SetBool(s.set, s.value != 0);
        } else {
            animator->SetInteger(s.set, s.value);
        }
        animator->Advance(s.seconds);
        EXPECT_EQ(animator->currentState(), s.state);
    }
    // Idle was entered in the last row, so it must stand at its very start and not carry on from
    // its earlier round.
    EXPECT_NEAR(animator->normalizedTime(), 0.0f, 1e-6);
    EXPECT_EQ(animator->GetInteger("AnimationState"), 0);
    // A parameter nobody has set reads as 0 and needs no declaration.
    EXPECT_EQ(animator->GetInteger("unset"), 0);
}

// A channel belongs to the animator if at least one clip of the rig has a track for it. The arm's
// rotation is one; its sprite and colour are not, so the values set here must survive both swing
// and fade.
TEST_F(AnimatorTest, ChannelsNoStateAnimatesAreLeftToTheGame) {
    // No clip swaps the arm's sprite or fades it: the game may, and the animator keeps off.
    auto* arm = Part("arm").gameObject().GetComponent<engine::SpriteRenderer>();
    arm->SetSprite(engine::Resources::Load<engine::Sprite>("test/head"));
    arm->SetColor({1, 0, 0, 0.5f});
    animator->Play("swing", 0.5f);
    animator->Advance(0.5f);
    animator->Play("fade");
    animator->Advance(0.3f);
    EXPECT_EQ(arm->sprite()->name(), "test/head");
    EXPECT_FLOAT_EQ(arm->color().a, 0.5f);
    // The body's height is animated by idle only; other states put it back at rest.
    Part("body").SetLocalPosition({0, 3, 0});
    // Play alone puts the height back from 3 to 1, with no Advance in between.
    animator->Play("swing");
    EXPECT_FLOAT_EQ(Part("body").localPosition().y, 1.0f);
}

// A number counts the rig's animations from 0, so 1 is swing. An unknown name or number leaves the
// current state playing. Of the three bad requests here, just one puts this text in the log, so a
// call repeated every frame cannot flood it.
TEST_F(AnimatorTest, StatesByNumberAndUnknownStates) {
    animator->Play(1);
    EXPECT_EQ(animator->currentState(), "swing");
    animator->Play("dance");
    animator->Play("dance");
    animator->Play(7);
    EXPECT_EQ(animator->currentState(), "swing");
    EXPECT_EQ(world.log().Count("has no state"), 1u);
}

// Here the world's frames drive the animator instead of direct Advance calls. One second is half
// of the 2 s swing; the small tolerance allows for the sum of many frame steps.
TEST_F(AnimatorTest, TheFrameRunsTheAnimatorOnGameTime) {
    animator->Play("swing");
    world.StepSeconds(1.0);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-3);
    engine::Time::SetTimeScale(0.0f);
    world.StepSeconds(1.0);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-3);
    // At time scale 0 game time stands still, but with unscaled time the same second moves the
    // swing on from 0.5 to 1.0.
    animator->SetUnscaledTime(true);
    world.StepSeconds(1.0);
    EXPECT_NEAR(animator->normalizedTime(), 1.0f, 1e-3);
    // The scale is set through a static call and not on this test's world, so it is put back
    // before the test ends.
    engine::Time::SetTimeScale(1.0f);
}

TEST(RigTest, ABrokenRigIsRefusedWithTheFaultNamed) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Each rig has a single fault, and the fields left out, such as x, y and order, are not among
    // them. The message must name the part, animation or point at fault. A duration of 0 is
    // refused because normalized time is the time divided by it.
    const Case cases[] = {
        {"{", "not a readable rig"},
        {R"({"name": "r", "parts": []})", "\"parts\" must list"},
        {R"({"name": "r", "parts": [{"name": "a", "sprite": "s/a", "parent": "b"}]})",
         "part \"a\": parent \"b\" is not a part"},
        {R"({"name": "r", "parts": [{"name": "a", "sprite": "s/a", "parent": "b"},
                                    {"name": "b", "sprite": "s/b", "parent": "a"}]})",
         "a loop of parents"},
        {R"({"name": "r", "parts": [{"name": "a", "sprite": "s/a"}, {"name": "a", "sprite": "s/a"}]})",
         "part \"a\" appears twice"},
        {R"({"name": "r", "parts": [{"name": "a", "sprite": "s/a"}],
             "animations": {"w": {"duration": 0}}})",
         "animation \"w\": \"duration\" must be above 0"},
        {R"({"name": "r", "parts": [{"name": "a", "sprite": "s/a"}],
             "animations": {"w": {"duration": 1, "tracks": {"leg": {"x": [[0, 1]]}}}}})",
         "animation \"w\": \"leg\" is not a part"},
        {R"({"name": "r", "parts": [{"name": "a", "sprite": "s/a"}],
             "animations": {"w": {"duration": 1, "tracks": {"a": {"spin": [[0, 1]]}}}}})",
         "no channel is called \"spin\""},
        {R"({"name": "r", "parts": [{"name": "a", "sprite": "s/a"}],
             "animations": {"w": {"duration": 1, "tracks": {"a": {"x": [[0]]}}}}})",
         "must list [time, value] keys"},
        {R"({"name": "r", "parts": [{"name": "a", "sprite": "s/a"}], "points": {"p": ["z", 0, 0]}})",
         "point \"p\": \"z\" is not a part"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh string for each row keeps an earlier message from passing for this one.
        std::string error;
        EXPECT_EQ(engine::Rig::Parse(c.json, "r.json", &error), nullptr);
        EXPECT_NE(error.find("r.json: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
