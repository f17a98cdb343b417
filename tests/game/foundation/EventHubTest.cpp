/*
 * Subscribes handlers to the hub's static events, posts those events and compares the order of the
 * calls with an expected list. The receivers append to one journal, owned by the running fixture
 * and reached through a file-wide pointer, so free functions and members can share it without
 * extra arguments. The events outlive a single test, so the fixture empties them when it is torn
 * down. The later tests change the list during a post, or destroy or hide a receiver that is still
 * subscribed, and check who is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/EventHub.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using Journal = std::vector<std::string>;
// Null outside a running HubTest. The handlers dereference it unchecked, so they may run only
// while a fixture is alive.
Journal* gJournal = nullptr;

// A plain receiver that writes down which of its operations ran.
struct Listener {
    explicit Listener(std::string n = {}) : name(std::move(n)) {}

    std::string name;
    // Runs after the name is written, so a nested post made here is journaled behind this
    // receiver's own entry.
    std::function<void()> onHear;

    void Hear() {
        gJournal->push_back(name);
        if (onHear) onHear();
    }
    void HearOther() { gJournal->push_back(name + ".other"); }
};

void FreeHear() {
    gJournal->push_back("free");
}

// A component receiver, as the game's subscribers are.
class Hearing : public engine::Component {
public:
    void Hear() { gJournal->push_back(gameObject().name()); }
};

struct HubTest : ::testing::Test {
    HubTest() { gJournal = &journal; }
    // Subscriptions to a test's local receivers would otherwise outlast them, and a later post of
    // the same event could call them.
    ~HubTest() override {
        EventHub::UnsubscribeAll();
        gJournal = nullptr;
    }
    Journal journal;
};

TEST_F(HubTest, HandlersRunInSubscriptionOrderWithThePayload) {
    struct Shot {
        void Land(Kinds::WEAPON w, engine::Vec2 p, float r, int d) {
            (*gJournal).push_back(std::string(EnumName(w)) + " " + std::to_string(p.x) + " " +
                                  std::to_string(r) + " " + std::to_string(d));
        }
    } shot;
    Listener a("a");
    auto& ev = EventHub::OnStartNewWave;
    ev.Subscribe(&a, &Listener::Hear);
    ev.Subscribe(&FreeHear);
    ev.Subscribe(&a, &Listener::HearOther);
    EventHub::PostStartNewWave();
    EXPECT_EQ(journal, (Journal{"a", "free", "a.other"}));

    journal.clear();
    EventHub::OnBulletCompleted.Subscribe(&shot, &Shot::Land);
    // std::to_string prints six decimals, so 2.5f becomes "2.500000"; 2.5 and 0.5 are exact in
    // binary, which keeps the text stable.
    EventHub::PostBulletCompleted(Kinds::WEAPON::m16, {2.5f, -1.0f}, 0.5f, 40);
    EXPECT_EQ(journal, (Journal{"m16 2.500000 0.500000 40"}));

    // An event nobody listens to changes nothing.
    journal.clear();
    EventHub::PostGameWin();
    EXPECT_TRUE(journal.empty());
}

TEST_F(HubTest, UnsubscribeRemovesTheLastEqualPairOnly) {
    Listener a("a"), b("b");
    auto& ev = EventHub::OnGameOver;
    ev.Subscribe(&a, &Listener::Hear);
    ev.Subscribe(&b, &Listener::Hear);
    ev.Subscribe(&a, &Listener::Hear);
    // Neither pair is in the list, so both calls must leave all three entries in place.
    ev.Unsubscribe(&a, &Listener::HearOther);  // another operation of the same receiver
    ev.Unsubscribe(&b, &Listener::HearOther);
    EventHub::PostGameOver();
    EXPECT_EQ(journal, (Journal{"a", "b", "a"}));

    journal.clear();
    // Taking the last match turns a, b, a into a, b; taking the first would leave b, a, so the
    // expected order tells the two apart.
    ev.Unsubscribe(&a, &Listener::Hear);  // the second "a"
    EventHub::PostGameOver();
    EXPECT_EQ(journal, (Journal{"a", "b"}));

    journal.clear();
    ev.Unsubscribe(&a, &Listener::Hear);
    ev.Unsubscribe(&a, &Listener::Hear);  // nothing left to remove: a no-op
    ev.Unsubscribe(&FreeHear);
    EventHub::PostGameOver();
    EXPECT_EQ(journal, (Journal{"b"}));
}

TEST_F(HubTest, ABaseOperationIsOnePairWhicheverPointerNamesTheReceiver) {
    struct Derived : Listener {};
    Derived d;
    d.name = "d";
    auto& ev = EventHub::OnAdsOpening;
    ev.Subscribe(&d, &Listener::Hear);
    // Subscribed through a Derived pointer and removed through a Listener pointer: both must
    // compare as the same pair for the count to reach zero.
    ev.Unsubscribe(static_cast<Listener*>(&d), &Listener::Hear);
    EXPECT_EQ(ev.Count(), 0u);
}

TEST_F(HubTest, APostWalksTheListAsItStoodWhenItBegan) {
    Listener late("late"), victim("victim"), first("first");
    auto& ev = EventHub::OnUpdatedBoard;
    first.onHear = [&] {
        ev.Subscribe(&late, &Listener::Hear);
        ev.Unsubscribe(&victim, &Listener::Hear);
    };
    ev.Subscribe(&first, &Listener::Hear);
    ev.Subscribe(&victim, &Listener::Hear);
    EventHub::PostUpdatedBoard();
    EXPECT_EQ(journal, (Journal{"first", "victim"}));

    journal.clear();
    // Keeps the second post from changing the list again, so it shows just what the first one left
    // behind.
    first.onHear = nullptr;
    EventHub::PostUpdatedBoard();
    EXPECT_EQ(journal, (Journal{"first", "late"}));
}

TEST_F(HubTest, APostFromInsideAHandlerSeesRemovalsMadeBeforeIt) {
    Listener outer("outer"), removed("removed");
    auto& ev = EventHub::OnStartNewScene;
    bool nested = false;
    outer.onHear = [&] {
        if (nested) return;
        // Set before the nested post; otherwise each post would call outer again and the recursion
        // would not end.
        nested = true;
        ev.Unsubscribe(&removed, &Listener::Hear);
        EventHub::PostStartNewScene();  // starts after the removal
    };
    ev.Subscribe(&outer, &Listener::Hear);
    ev.Subscribe(&removed, &Listener::Hear);
    EventHub::PostStartNewScene();
    // Outer post: outer, (nested post: outer), then removed, still called by the outer walk.
    EXPECT_EQ(journal, (Journal{"outer", "outer", "removed"}));
    EXPECT_EQ(ev.Count(), 1u);
}

TEST_F(HubTest, AHandlerWhoseObjectWasDestroyedIsSkippedAndDropped) {
    testing_support::TestWorld world;
    auto& keep = engine::CreateGameObject("kept").AddComponent<Hearing>();
    auto& gone = engine::CreateGameObject("gone").AddComponent<Hearing>();
    auto& ev = EventHub::OnAdsClosed;
    // The receiver to be destroyed comes first, so the walk has to get past its dead entry to
    // reach the live one.
    ev.Subscribe(&gone, &Hearing::Hear);
    ev.Subscribe(&keep, &Hearing::Hear);
    engine::Destroy(&gone.gameObject());  // never unsubscribed
    world.Step();

    EventHub::PostAdsClosed();
    EXPECT_EQ(journal, (Journal{"kept"}));
    EXPECT_EQ(ev.Count(), 1u);
}

TEST_F(HubTest, AnObjectHiddenDuringAPostHearsNothingMoreNotEvenThatPost) {
    // A shot lands, the first zombie it reaches dies and sends another back to its pool.
    struct Killing : Hearing {
        engine::GameObject* victim = nullptr;
        void HearAndKill() {
            Hear();
            if (victim) victim->SetActive(false);
            // Cleared after one use, or the second post would hide the pooled object again before
            // its turn.
            victim = nullptr;
        }
    };
    testing_support::TestWorld world;
    auto& killer = engine::CreateGameObject("killer").AddComponent<Killing>();
    auto& pooled = engine::CreateGameObject("pooled").AddComponent<Hearing>();
    killer.victim = &pooled.gameObject();
    auto& ev = EventHub::OnMagazineReset;
    ev.Subscribe(&killer, &Killing::HearAndKill);
    ev.Subscribe(&pooled, &Hearing::Hear);  // not unsubscribed when hidden
    EventHub::PostMagazineReset();
    // Unlike an unsubscription made during a post, hiding a receiver affects the walk already
    // under way.
    EXPECT_EQ(journal, (Journal{"killer"}));

    pooled.gameObject().SetActive(true);  // taken from the pool again: it hears again
    EventHub::PostMagazineReset();
    // The journal was not cleared, so the first "killer" is still the one from the earlier post.
    EXPECT_EQ(journal, (Journal{"killer", "killer", "pooled"}));
}

}  // namespace
}  // namespace game
