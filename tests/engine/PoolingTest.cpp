// Reusing pooled objects: what a pooled object hears when it is taken and returned, and that
// nothing it was waiting for before it went back to its pool ever reaches its next use.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/Recorder.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using testing_support::Journal;
using testing_support::Recorder;
using testing_support::TestWorld;

namespace {

struct PoolingTest : ::testing::Test {
    TestWorld world;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(PoolingTest, TakingWakesAndTellsEveryPartAndReturningTellsThemBeforeTheySleep) {
    engine::Prefab effect{"effect", [this](GameObject& go) {
                              go.AddComponent<Recorder>(journal, false);
                              auto& part = engine::CreateGameObject("part", &go.transform());
                              part.AddComponent<Recorder>(journal, false);
                          }};
    GameObject& pooled = engine::InstantiatePooled(effect, {100, 100});
    world.Step();
    EXPECT_TRUE(journal->empty()) << "a pool's copy sleeps until it is first taken";
    EXPECT_TRUE(pooled.IsPooled());
    EXPECT_FALSE(pooled.activeSelf());

    pooled.SetActive(true);
    world.Step();
    EXPECT_EQ(*journal, (Journal{"effect:Awake", "part:Awake", "effect:OnEnable", "part:OnEnable",
                                 "effect:Taken", "part:Taken", "effect:Start", "part:Start"}));

    journal->clear();
    pooled.SetActive(false);
    pooled.SetActive(true);
    world.Step();
    EXPECT_EQ(*journal,
              (Journal{"effect:Returned", "part:Returned", "effect:OnDisable", "part:OnDisable",
                       "effect:OnEnable", "part:OnEnable", "effect:Taken", "part:Taken"}))
        << "Awake and Start once in its life, not once per use";
}

TEST_F(PoolingTest, OnlyAPoolsOwnObjectsHearTheHooks) {
    GameObject& plain = engine::CreateGameObject("plain");
    plain.AddComponent<Recorder>(journal, false);
    plain.SetActive(false);
    plain.SetActive(true);
    EXPECT_EQ(*journal,
              (Journal{"plain:Awake", "plain:OnEnable", "plain:OnDisable", "plain:OnEnable"}));
}

// Each use starts a wait and a timer of a length that varies with the use, and the object
// goes back to its pool after a number of frames that varies too: sometimes by its owner,
// sometimes by itself from its own routine or timer. Whatever fires must belong to the
// current use of a visible object.
class Reused : public engine::Component {
public:
    int use = 0;
    int current = 0;  // what the pool's owner says the use is
    int ran = 0;
    int stale = 0;

    void OnTakenFromPool() override {
        int mine = ++use;
        StartRoutine(Wait(mine));
        Invoke("burst", static_cast<float>(mine % 3) / 60.0f, [this, mine] {
            Check(mine);
            if (mine % 5 == 0) gameObject().SetActive(false);
        });
    }

private:
    engine::Routine Wait(int mine) {
        co_await engine::WaitForSeconds{static_cast<float>(mine % 4) / 60.0f};
        Check(mine);
        co_await engine::NextFrame{};
        Check(mine);
        if (mine % 7 == 0) gameObject().SetActive(false);
    }
    void Check(int mine) {
        bool fresh = mine == use && use == current && gameObject().activeInHierarchy();
        ++(fresh ? ran : stale);
    }
};

TEST_F(PoolingTest, AnObjectReusedTenThousandTimesNeverRunsAStaleRoutineOrTimer) {
    engine::Prefab prefab{"bullet", [](GameObject& go) { go.AddComponent<Reused>(); }};
    GameObject& bullet = engine::InstantiatePooled(prefab, {100, 100});
    Reused* reused = nullptr;
    for (int i = 1; i <= 10000; ++i) {
        bullet.transform().SetPosition({static_cast<float>(i % 9), 0, 0});
        if (!reused) reused = bullet.GetComponent<Reused>();
        reused->current = i;
        bullet.SetActive(true);
        world.Step(i % 4);
        bullet.SetActive(false);
        bullet.transform().SetPosition({100, 100, 0});
        if (i % 3 == 0) world.Step();  // a frame with the object in its pool
    }
    EXPECT_EQ(reused->use, 10000);
    EXPECT_EQ(reused->stale, 0);
    EXPECT_GT(reused->ran, 5000) << "the waits are short enough that many finish";
    EXPECT_EQ(world.engine().routines().RunningCount(), 0u);
    EXPECT_EQ(world.engine().invokes().PendingCount(), 0u);
}

}  // namespace
