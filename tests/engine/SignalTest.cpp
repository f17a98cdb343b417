// The engine's observer: who is called, in what order, and what happens to listeners whose
// owner goes away or is switched off, or that change the list while it is being sent.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using testing_support::TestWorld;

namespace {

using Heard = std::vector<std::string>;

struct Ear : engine::Component {
    // Must be set before the first send that reaches Hear. MakeEar does it; an Ear made by hand
    // that only owns a lambda can leave it null.
    Heard* heard = nullptr;
    void Hear(int n) { heard->push_back(gameObject().name() + std::to_string(n)); }
};

struct SignalTest : ::testing::Test {
    TestWorld world;
    engine::Signal<int> signal;
    Heard heard;

    Ear& MakeEar(const char* name) {
        Ear& ear = engine::CreateGameObject(name).AddComponent<Ear>();
        ear.heard = &heard;
        return ear;
    }
};

TEST_F(SignalTest, ListenersOfEveryKindRunInTheOrderTheyWereAdded) {
    // Static because the free listener captures nothing and so has no other way to reach the list.
    static Heard* freeHeard = nullptr;
    freeHeard = &heard;
    Ear& ear = MakeEar("ear");
    signal.AddListener(&ear, &Ear::Hear);
    signal.AddListener([](int n) { freeHeard->push_back("free" + std::to_string(n)); });
    // With a null owner the listener is tied to no object's life and stays until it is removed.
    auto id = signal.AddListener(nullptr, [this, tag = std::string("lambda")](int n) {
        heard.push_back(tag + std::to_string(n));
    });
    signal.AddListener(&ear, &Ear::Hear);
    signal.Invoke(1);
    EXPECT_EQ(heard, (Heard{"ear1", "free1", "lambda1", "ear1"}));

    heard.clear();
    signal.RemoveListener(&ear, &Ear::Hear);  // the last one listed
    signal.RemoveListener(id);
    signal.RemoveListener(id);  // no longer listed: nothing happens
    signal.Invoke(2);
    // The ear was listed first and last. Had the removal taken the first entry, "free2" would come
    // before "ear2".
    EXPECT_EQ(heard, (Heard{"ear2", "free2"}));
}

TEST_F(SignalTest, AnOwnerThatMayNotRunIsSkippedAndOneThatIsGoneIsDropped) {
    Ear& member = MakeEar("member");
    GameObject& holder = engine::CreateGameObject("holder");
    Ear& owner = engine::CreateGameObject("owner", &holder.transform()).AddComponent<Ear>();
    signal.AddListener(&member, &Ear::Hear);
    signal.AddListener(&owner, [this](int n) { heard.push_back("owned" + std::to_string(n)); });

    struct Step {
        std::function<void()> change;
        Heard expected;
        std::size_t listed;
    };
    // The steps build on each other. A listener whose owner is disabled, inactive or just being
    // destroyed is skipped but stays listed; the count falls only once a frame has carried out the
    // destruction.
    const std::vector<Step> steps = {
        {[&] { member.SetEnabled(false); }, {"owned1"}, 2},
        {[&] { holder.SetActive(false); }, {}, 2},
        {[&] {
             // Both owners are switched on again first, so that nothing but the destruction can be
             // what silences the second one.
             member.SetEnabled(true);
             holder.SetActive(true);
             engine::Destroy(&owner);  // being destroyed: quiet at once
         },
         {"member1"},
         2},
        {[&] { world.Step(); }, {"member1"}, 1},  // gone: dropped
        {[&] { engine::Destroy(&member.gameObject()); }, {}, 1},
        {[&] { world.Step(); }, {}, 0},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].change();
        heard.clear();
        signal.Invoke(1);
        EXPECT_EQ(heard, steps[i].expected) << "step " << i;
        // Counted after the send, so a listener dropped during it is already off the count.
        EXPECT_EQ(signal.listenerCount(), steps[i].listed) << "step " << i;
    }
}

TEST_F(SignalTest, ChangesDuringASendTakeEffectFromTheNextOne) {
    // Captured by reference, because the first listener needs this id and it is known only after
    // the second has been added.
    engine::Signal<int>::Id second = 0;
    signal.AddListener(nullptr, [&](int n) {
        heard.push_back("first" + std::to_string(n));
        // Ends the recursion: the inner send of 9 comes back through this same listener and must
        // not send again.
        if (n != 1) return;
        signal.AddListener(nullptr, [&](int m) { heard.push_back("late" + std::to_string(m)); });
        signal.RemoveListener(second);
        signal.Invoke(9);  // begins after the removal and the addition
    });
    second =
        signal.AddListener(nullptr, [&](int n) { heard.push_back("second" + std::to_string(n)); });
    signal.Invoke(1);
    // The send of 1 keeps the list it began with: "second" is still heard although removed, and
    // "late" is not. The inner send of 9 begins after the changes and sees the opposite.
    EXPECT_EQ(heard, (Heard{"first1", "first9", "late9", "second1"}));

    heard.clear();
    signal.Invoke(2);
    EXPECT_EQ(heard, (Heard{"first2", "late2"}));
}

TEST_F(SignalTest, AListenerMayRemoveItselfOrEveryoneWhileItRuns) {
    engine::Signal<int>::Id self = 0;
    std::string kept = "still here";
    // The text is copied into the listener itself, so reading it after the removals would touch
    // freed memory if the signal destroyed the listener at once.
    self = signal.AddListener(nullptr, [&, kept](int) {
        signal.RemoveAllListeners();
        signal.RemoveListener(self);
        heard.push_back(kept);  // its own state lives until the send is over
    });
    signal.AddListener(nullptr, [&](int) { heard.push_back("after"); });
    signal.Invoke(0);
    // The second listener was removed before its turn but still hears this send, as removals count
    // from the next one.
    EXPECT_EQ(heard, (Heard{"still here", "after"}));
    EXPECT_EQ(signal.listenerCount(), 0u);
}

TEST_F(SignalTest, AThrowingListenerLeavesTheListWhole) {
    signal.AddListener(nullptr, [](int) { throw std::runtime_error("broken"); });
    signal.AddListener(nullptr, [&](int n) { heard.push_back(std::to_string(n)); });
    // The exception passes through to the caller and ends the send, so the second listener does
    // not hear the 1.
    EXPECT_THROW(signal.Invoke(1), std::runtime_error);
    EXPECT_EQ(signal.listenerCount(), 2u);
    signal.RemoveAllListeners();  // compacts: no send is still walking
    signal.AddListener(nullptr, [&](int n) { heard.push_back(std::to_string(n)); });
    signal.Invoke(2);
    // A single entry shows that the old listeners are gone, and that the send broken off by the
    // exception does not keep the new one from being heard.
    EXPECT_EQ(heard, (Heard{"2"}));
}

}  // namespace
