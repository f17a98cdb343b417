// What one post costs when a big wave listens: every live zombie hears every landing shot.

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "game/foundation/EventHub.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

struct Listener : engine::Component {
    int hits = 0;
    void OnEnable() override {
        game::EventHub::OnBulletCompleted.Subscribe(this, &Listener::HitBullet);
    }
    void OnDisable() override {
        game::EventHub::OnBulletCompleted.Unsubscribe(this, &Listener::HitBullet);
    }
    void HitBullet(game::Kinds::WEAPON, engine::Vec2 pos, float range, int damage) {
        // The edge counts as a hit. For the post below at (3, 2) with range 1.5, the diagonal
        // neighbours at about 1.41 are hit and those 2 away are not, so 9 listeners add damage and
        // the others only measure.
        if (engine::Vec2::Distance(pos, transform().position().xy()) <= range) hits += damage;
    }
};

void BM_OnePostToSubscribers(benchmark::State& state) {
    TestWorld world;
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject& go = engine::CreateGameObject("zombie");
        // Fills rows of 20 one unit apart: i = 43 lands at (3, 2), the very point of the shot.
        go.transform().SetLocalPosition({static_cast<float>(i % 20), static_cast<float>(i / 20)});
        go.AddComponent<Listener>();
    }
    for (auto _ : state) {
        game::EventHub::PostBulletCompleted(game::Kinds::WEAPON::ak47, {3, 2}, 1.5f, 10);
    }
    // Counts one item per listener per post, so the rate reads as deliveries, not posts.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    game::EventHub::UnsubscribeAll();
}
BENCHMARK(BM_OnePostToSubscribers)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
