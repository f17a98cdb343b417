// Once a component has ended, in whatever way, nothing of it runs again: not its Update or
// LateUpdate, not a routine or a timer, not a trigger, not an event it listens to, not the
// click of its button. Each case ends the probe in one way, in the middle of a frame, and
// then does everything that would reach it. A button that has ended with its object clicks
// for nobody, not even for a listener that lives on elsewhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using testing_support::TestWorld;
using Journal = std::vector<std::string>;

namespace {

// Stands in for the game's event hub: the same primitive, a process-wide list.
engine::Signal<int> gHub;

// Writes down every call into it that is not its own teardown.
class Probe : public engine::Component {
public:
    explicit Probe(Journal& journal) : journal_(journal) {}

    void Awake() override {
        // Never unsubscribed on purpose: the gate alone must keep the calls away.
        gHub.AddListener(this, &Probe::Heard);
        if (auto* button = gameObject().GetComponent<engine::Button>()) {
            button->onClick.AddListener(this, &Probe::Clicked);
        }
    }
    void Start() override {
        StartRoutine(EveryFrame());
        InvokeRepeating("tick", 0.0f, 0.0f, [this] { journal_.push_back("invoke"); });
    }
    void Update() override { journal_.push_back("Update"); }
    void LateUpdate() override { journal_.push_back("LateUpdate"); }
    void OnTriggerEnter2D(engine::Collider2D&) override { journal_.push_back("trigger"); }
    void Heard(int) { journal_.push_back("post"); }
    void Clicked() { journal_.push_back("click"); }

private:
    engine::Routine EveryFrame() {
        for (;;) {
            co_await engine::NextFrame{};
            journal_.push_back("routine");
        }
    }

    Journal& journal_;
};

enum class End {
    DestroyComponent,
    DestroyObject,
    DisableComponent,
    DeactivateObject,
    DeactivateParent,
    ChangeScene
};

// Runs before the probe in every pass: each frame it posts, clicks and puts a bullet on the
// probe for the physics, taking it off again afterwards; on the frame it is told, it ends the
// probe first.
class Killer : public engine::Component {
public:
    Killer(Journal& journal, End end) : journal_(journal), end_(end) {}

    engine::Ref<Probe> probe;
    engine::Ref<engine::Button> button;
    engine::Ref<GameObject> bullet;
    bool endNow = false;
    int clicksHeard = 0;  // of the probe's button, by this live component

    void HeardTheClick() { ++clicksHeard; }

    void Update() override {
        if (endNow) {
            endNow = false;
            EndProbe();
        }
        gHub.Invoke(1);
        if (engine::Button* b = button.Get()) b->Click();
        if (GameObject* shot = bullet.Get()) shot->transform().SetPosition({});
    }
    void LateUpdate() override {
        if (GameObject* shot = bullet.Get()) shot->transform().SetPosition({50, 0, 0});
    }

private:
    void EndProbe() {
        Probe* p = probe.Get();
        GameObject& object = p->gameObject();
        switch (end_) {
            case End::DestroyComponent:
                engine::Destroy(p);
                break;
            case End::DestroyObject:
                engine::Destroy(&object);
                break;
            case End::DisableComponent:
                p->SetEnabled(false);
                break;
            case End::DeactivateObject:
                object.SetActive(false);
                break;
            case End::DeactivateParent:
                object.transform().parent()->gameObject().SetActive(false);
                break;
            case End::ChangeScene:
                // The probe lives on until the frame ends; the new scene has none.
                engine::SceneManager::LoadScene("Empty");
                return;
        }
        journal_.push_back("end");
    }

    Journal& journal_;
    End end_;
};

struct GateCase {
    const char* name;
    End end;
    bool buttonEnds;  // the probe's button ends with it
};

class LifecycleGateTest : public ::testing::TestWithParam<GateCase> {
protected:
    void SetUp() override {
        gHub.RemoveAllListeners();
        killer_ =
            &engine::CreateGameObject("killer").AddComponent<Killer>(journal_, GetParam().end);
        engine::DontDestroyOnLoad(&killer_->gameObject());
        world_.engine().scenes().Register("Empty", [] {});
        world_.engine().scenes().Register("Battle", [this] {
            GameObject& holder = engine::CreateGameObject("holder");
            GameObject& object = engine::CreateGameObject("probe", &holder.transform());
            object.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
            killer_->button = &object.AddComponent<engine::Button>();
            killer_->button->onClick.AddListener(killer_, &Killer::HeardTheClick);
            killer_->probe = &object.AddComponent<Probe>(journal_);
            GameObject& bullet = engine::CreateGameObject("bullet");
            bullet.transform().SetPosition({50, 0, 0});
            bullet.AddComponent<engine::BoxCollider2D>();
            killer_->bullet = &bullet;
        });
        world_.engine().LoadSceneNow("Battle");
    }
    void TearDown() override { gHub.RemoveAllListeners(); }

    TestWorld world_;
    Journal journal_;
    Killer* killer_ = nullptr;
};

TEST_P(LifecycleGateTest, NothingRunsAfterTheEnd) {
    world_.Step(2);
    for (const char* hook :
         {"Update", "LateUpdate", "routine", "invoke", "trigger", "post", "click"}) {
        EXPECT_NE(std::find(journal_.begin(), journal_.end(), hook), journal_.end())
            << "a live probe hears " << hook;
    }
    EXPECT_GT(killer_->clicksHeard, 0) << "a live button clicks for another component";
    journal_.clear();
    killer_->clicksHeard = 0;

    killer_->endNow = true;
    world_.Step();
    if (GetParam().end == End::ChangeScene) {
        journal_.assign({"end"});
        killer_->clicksHeard = 0;
    }
    world_.Step(3);
    EXPECT_EQ(journal_, (Journal{"end"}));
    EXPECT_EQ(killer_->clicksHeard > 0, !GetParam().buttonEnds)
        << "the button clicked " << killer_->clicksHeard << " times for a live listener";
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayToEnd, LifecycleGateTest,
    ::testing::Values(GateCase{"DestroyTheComponent", End::DestroyComponent, false},
                      GateCase{"DestroyTheObject", End::DestroyObject, true},
                      GateCase{"DisableTheComponent", End::DisableComponent, false},
                      GateCase{"DeactivateTheObject", End::DeactivateObject, true},
                      GateCase{"DeactivateAParent", End::DeactivateParent, true},
                      GateCase{"ChangeTheScene", End::ChangeScene, true}),
    [](const ::testing::TestParamInfo<GateCase>& param) { return param.param.name; });

}  // namespace
