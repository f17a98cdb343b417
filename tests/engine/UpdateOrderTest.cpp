// Who the Update and LateUpdate passes visit, and in what order, as components stop and run
// again: switched off, hidden with their object, taken from a pool, or switched on by another
// component in the middle of a pass.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/engine/Recorder.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using testing_support::Journal;
using testing_support::Recorder;
using testing_support::TestWorld;

namespace {

// Three started recorders a, b and c, made in that order, each on its own object.
struct UpdateOrderTest : ::testing::Test {
    // Declared first, so it exists before the constructor below creates objects and is destroyed
    // after the other members.
    TestWorld world;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    // Plain pointers, not owners: index 0 is a, 1 is b and 2 is c.
    std::vector<Recorder*> parts;

    UpdateOrderTest() {
        for (const char* name : {"a", "b", "c"})
            parts.push_back(&engine::CreateGameObject(name).AddComponent<Recorder>(journal));
        // This frame takes the recorders through their start, so the frames the tests record hold
        // no first-time hooks of a, b or c.
        world.Step();
    }
    // Maps 'a' to 0 and 'c' to 2 with no range check, so it takes just the three names made in the
    // constructor.
    Recorder& part(char name) { return *parts[static_cast<std::size_t>(name - 'a')]; }
    // The hooks one frame calls.
    Journal Frame() {
        // Drops what was written between frames, such as the OnEnable of a recorder switched on by
        // the test, so the result holds this frame alone.
        journal->clear();
        world.Step();
        return *journal;
    }
};

// Builds the journal of an undisturbed frame, all updates before the first late update: "ac" gives
// a:Update, c:Update, a:LateUpdate, c:LateUpdate.
Journal Updates(const std::string& names) {
    Journal out;
    for (const char* hook : {"Update", "LateUpdate"}) {
        for (char n : names)
            out.push_back(std::string(1, n) + ":" + hook);
    }
    return out;
}

// One way to stop a recorder, with the step that undoes it; run must fully reverse stop, because
// the cases share one world.
struct Return {
    const char* how;
    std::function<void(Recorder&)> stop;
    std::function<void(Recorder&)> run;
};

TEST_F(UpdateOrderTest, OneBackFromAStopTakesItsCreationPlaceAgain) {
    const Return ways[] = {
        {"switched off and on", [](Recorder& r) { r.SetEnabled(false); },
         [](Recorder& r) { r.SetEnabled(true); }},
        {"its object hidden and shown", [](Recorder& r) { r.gameObject().SetActive(false); },
         [](Recorder& r) { r.gameObject().SetActive(true); }},
        {"its object returned to a pool and taken again",
         [](Recorder& r) {
             // Marked as pooled before it is hidden, so the hiding is that of a pooled object.
             r.gameObject().SetPooled(true);
             r.gameObject().SetActive(false);
         },
         [](Recorder& r) { r.gameObject().SetActive(true); }},
    };
    for (const Return& way : ways) {
        SCOPED_TRACE(way.how);
        // b comes back before a, which tells the two possible orders apart: places given out by
        // time of return would end in c, b, a.
        way.stop(part('a'));
        way.stop(part('b'));
        EXPECT_EQ(Frame(), Updates("c"));
        way.run(part('b'));
        EXPECT_EQ(Frame(), Updates("bc"));
        way.run(part('a'));
        EXPECT_EQ(Frame(), Updates("abc"));
    }
}

TEST_F(UpdateOrderTest, OneSwitchedOnDuringAPassRunsInItOnlyWhenItsPlaceIsStillAhead) {
    part('a').SetEnabled(false);
    part('c').SetEnabled(false);
    // b is visited after a's place and before c's: c runs in this pass, a from the next one.
    part('b').onUpdate = [&] {
        part('a').SetEnabled(true);
        part('c').SetEnabled(true);
        // Acts once, so the second frame below is an undisturbed one.
        part('b').onUpdate = nullptr;
    };
    // a misses the Update pass but gets its LateUpdate in the same frame, since that pass begins
    // after a was switched on.
    EXPECT_EQ(Frame(), (Journal{"b:Update", "a:OnEnable", "c:OnEnable", "c:Update", "a:LateUpdate",
                                "b:LateUpdate", "c:LateUpdate"}));
    EXPECT_EQ(Frame(), Updates("abc"));
}

TEST_F(UpdateOrderTest, OneSwitchedOffDuringAPassIsSkippedAndOneBackBeforeItsTurnRuns) {
    part('a').onUpdate = [&] { part('c').SetEnabled(false); };
    EXPECT_EQ(Frame(),
              (Journal{"a:Update", "c:OnDisable", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
    // c is still off from the frame before. b goes off and on ahead of its turn and must be
    // updated once, neither skipped nor run twice.
    part('a').onUpdate = [&] {
        part('b').SetEnabled(false);
        part('b').SetEnabled(true);
        part('c').SetEnabled(true);
    };
    EXPECT_EQ(Frame(), (Journal{"a:Update", "b:OnDisable", "b:OnEnable", "c:OnEnable", "b:Update",
                                "c:Update", "a:LateUpdate", "b:LateUpdate", "c:LateUpdate"}));
}

TEST_F(UpdateOrderTest, OneMadeDuringAPassStartsAndRunsFromTheNextFrameAfterTheOthers) {
    part('b').onUpdate = [&] {
        engine::CreateGameObject("d").AddComponent<Recorder>(journal);
        part('b').onUpdate = nullptr;
    };
    // d wakes and is enabled at once, inside b's Update, yet has neither Update nor LateUpdate in
    // this frame.
    EXPECT_EQ(Frame(), (Journal{"a:Update", "b:Update", "d:Awake", "d:OnEnable", "c:Update",
                                "a:LateUpdate", "b:LateUpdate", "c:LateUpdate"}));
    Journal next = Frame();
    // Guards front() and erase() below, which are undefined on an empty journal.
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next.front(), "d:Start");
    next.erase(next.begin());
    EXPECT_EQ(next, Updates("abcd"));
}

TEST_F(UpdateOrderTest, APassStepsOnlyThroughWhatRuns) {
    engine::Prefab shell{"shell", [this](GameObject& go) { go.AddComponent<Recorder>(journal); }};
    std::vector<GameObject*> pool;
    for (int i = 0; i < 200; ++i)
        pool.push_back(&engine::InstantiatePooled(shell, {100, 100}));
    for (GameObject* go : pool)
        go->SetActive(true);
    world.Step();
    // 200 pooled copies plus a, b and c.
    EXPECT_EQ(world.world().UpdateEntries(), 203u);

    for (GameObject* go : pool)
        go->SetActive(false);
    // Leaves 203 - 200 - 1 = 2 entries, a and c.
    parts[1]->SetEnabled(false);
    world.Step();
    EXPECT_EQ(world.world().UpdateEntries(), 2u) << "the pool's waiting copies and b are out";
    EXPECT_EQ(world.world().LateUpdateEntries(), 2u);
    EXPECT_EQ(Frame(), Updates("ac"));
}

}  // namespace
