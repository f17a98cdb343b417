// What one post costs when a big wave listens: every live zombie hears every landing shot.

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "game/foundation/TheEventManager.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

struct Listener : engine::Component {
    int hits = 0;
    void OnEnable() override {
        game::TheEventManager::OnBulletCompleted.Subscribe(this, &Listener::HitBullet);
    }
    void OnDisable() override {
        game::TheEventManager::OnBulletCompleted.Unsubscribe(this, &Listener::HitBullet);
    }
    void HitBullet(game::TheEnumManager::WEAPON, engine::Vec2 pos, float range, int damage) {
        // The range is inclusive, and hits adds up damage rather than counting landings, so a post
        // in range adds 10 here.
        if (engine::Vec2::Distance(pos, transform().position().xy()) <= range) hits += damage;
    }
};

void BM_OnePostToSubscribers(benchmark::State& state) {
    TestWorld world;
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject& go = engine::CreateGameObject("zombie");
        // Lays the listeners one unit apart in rows of 20: with 1000 of them, x runs 0 to 19 and y
        // 0 to 49. The shot at (3, 2) with range 1.5 then reaches nine, the one there and its
        // eight neighbours (diagonals at about 1.41); the other 991 only measure the distance.
        go.transform().SetLocalPosition({static_cast<float>(i % 20), static_cast<float>(i / 20)});
        go.AddComponent<Listener>();
    }
    for (auto _ : state) {
        game::TheEventManager::PostEvent_OnBulletCompleted(game::TheEnumManager::WEAPON::ak47,
                                                           {3, 2}, 1.5f, 10);
    }
    // Counts handler calls, not posts, so the rate is per listener.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The hub's events are static and outlast this world, so no subscription may stay behind for
    // the next run.
    game::TheEventManager::UnsubscribeAll();
}
BENCHMARK(BM_OnePostToSubscribers)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
