// A warm frame that creates and destroys nothing must not touch the heap: the update
// lists, the routine and timer passes and the cascades all reuse their buffers.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <new>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/battle/BattleRules.h"
#include "game/foundation/EventHub.h"
#include "tests/support/BattleCrowd.h"
#include "tests/support/CountingNew.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Routine;
using testing_support::TestWorld;

struct Busy : engine::Component {
    float sum = 0;
    void Update() override { sum += engine::Time::deltaTime(); }
    void LateUpdate() override { sum -= 0.5f * engine::Time::deltaTime(); }
};

struct Waiter : engine::Component {
    void Start() override {
        StartRoutine(Loop());
        InvokeRepeating("tick", 0.1f, 0.1f, [this] { ++ticks; });
    }
    Routine Loop() {
        for (;;) {
            co_await engine::WaitForSeconds{0.25f};
            ++wakes;
            co_await engine::NextFrame{};
        }
    }
    int wakes = 0;
    int ticks = 0;
};

// A pooled object switched off and on again, as the battle does with bullets.
struct Pooler : engine::Component {
    engine::GameObject* pooled = nullptr;
    void Update() override { pooled->SetActive(!pooled->activeSelf()); }
};

// The count itself: an allocation made on purpose counts once in every form of new the
// program may use (an over-aligned type's new has a form of its own), or a zero below would
// prove nothing.
TEST(Allocations, AnAllocationOnPurposeCountsOnceInEveryForm) {
    struct alignas(64) Wide {
        char bytes[64];
    };
    struct Case {
        const char* form;
        void* (*make)();
        void (*free)(void*);
    };
    const Case cases[] = {
        {"new", []() -> void* { return new int(1); }, [](void* p) { delete static_cast<int*>(p); }},
        {"new[]", []() -> void* { return new int[4]; },
         [](void* p) { delete[] static_cast<int*>(p); }},
        {"new (nothrow)", []() -> void* { return new (std::nothrow) int(1); },
         [](void* p) { delete static_cast<int*>(p); }},
        {"new (nothrow) []", []() -> void* { return new (std::nothrow) int[4]; },
         [](void* p) { delete[] static_cast<int*>(p); }},
        {"aligned new", []() -> void* { return new Wide; },
         [](void* p) { delete static_cast<Wide*>(p); }},
        {"aligned new[]", []() -> void* { return new Wide[2]; },
         [](void* p) { delete[] static_cast<Wide*>(p); }},
        {"aligned new (nothrow)", []() -> void* { return new (std::nothrow) Wide; },
         [](void* p) { delete static_cast<Wide*>(p); }},
        {"aligned new (nothrow) []", []() -> void* { return new (std::nothrow) Wide[2]; },
         [](void* p) { delete[] static_cast<Wide*>(p); }},
    };
    for (const Case& c : cases) {
        long before = testing_support::AllocationCount();
        void* p = c.make();
        // Seen by the compiler as used, so that it keeps the allocation.
        asm volatile("" : : "g"(p) : "memory");
        long counted = testing_support::AllocationCount() - before;
        c.free(p);
        EXPECT_EQ(counted, 1) << c.form;
    }
}

TEST(Allocations, AWarmFrameThatMakesNothingAllocatesNothing) {
    TestWorld world;
    for (int i = 0; i < 500; ++i) {
        engine::GameObject& go = engine::CreateGameObject("busy");
        go.AddComponent<Busy>();
        go.AddComponent<Waiter>();
    }
    engine::GameObject& pooled = engine::CreateGameObject("pooled");
    pooled.AddComponent<Busy>();
    engine::CreateGameObject("pooler").AddComponent<Pooler>().pooled = &pooled;

    world.Step(120);  // warm up: every buffer has reached its size
    long before = testing_support::AllocationCount();
    world.Step(240);
    long during = testing_support::AllocationCount() - before;
    std::printf("heap allocations in 240 warm frames with 1002 components: %ld\n", during);
    EXPECT_EQ(during, 0);
}

// Every live zombie hears every landing shot: a send to a thousand listeners, through the
// engine's signal and through the game's hub, must not touch the heap.
struct Zombie : engine::Component {
    int hits = 0;
    void OnEnable() override {
        game::EventHub::OnBulletCompleted.Subscribe(this, &Zombie::HitBullet);
    }
    void OnDisable() override {
        game::EventHub::OnBulletCompleted.Unsubscribe(this, &Zombie::HitBullet);
    }
    void HitBullet(game::Kinds::WEAPON, engine::Vec2, float, int damage) { hits += damage; }
    void Hit(int damage) { hits += damage; }
};

TEST(Allocations, ASendToAThousandListenersAllocatesNothing) {
    TestWorld world;
    engine::Signal<int> landed;
    for (int i = 0; i < 1000; ++i) {
        auto& zombie = engine::CreateGameObject("zombie").AddComponent<Zombie>();
        if (i % 2 == 0) {
            landed.AddListener(&zombie, &Zombie::Hit);
        } else {
            landed.AddListener(&zombie, [&zombie](int damage) { zombie.Hit(damage); });
        }
    }
    landed.Invoke(1);
    game::EventHub::PostBulletCompleted(game::Kinds::WEAPON::ak47, {}, 1.0f, 1);
    long before = testing_support::AllocationCount();
    for (int i = 0; i < 100; ++i) {
        landed.Invoke(1);
        game::EventHub::PostBulletCompleted(game::Kinds::WEAPON::ak47, {}, 1.0f, 1);
    }
    long during = testing_support::AllocationCount() - before;
    std::printf("heap allocations in 200 sends to 1000 listeners: %ld\n", during);
    EXPECT_EQ(during, 0);
    game::EventHub::UnsubscribeAll();
}

// A busy battle's sound: a few shots, groans and strikes every frame over a looping track.
struct Gunner : engine::Component {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    std::size_t next = 0;
    void Update() override {
        auto& source = *gameObject().GetComponent<engine::AudioSource>();
        for (int i = 0; i < 3; ++i)
            source.PlayOneShot(clips[next++ % clips.size()]);
    }
};

TEST(Allocations, AWarmFrameThatPlaysSoundsAllocatesNothing) {
    TestWorld world;
    engine::GameObject& music = engine::CreateGameObject("music");
    auto& track = music.AddComponent<engine::AudioSource>();
    track.SetClip(engine::Resources::Load<engine::AudioClip>("Music/battle_march"));
    track.SetLoop(true);
    track.Play();
    engine::GameObject& gun = engine::CreateGameObject("gun");
    gun.AddComponent<engine::AudioSource>();
    auto& gunner = gun.AddComponent<Gunner>();
    for (const char* clip : {"Sounds/sfx_gun_m16", "Sounds/sfx_zombie_gruzz_3",
                             "Sounds/sfx_zom_attack_2", "Sounds/sfx_explosion_grenade"})
        gunner.clips.push_back(engine::Resources::Load<engine::AudioClip>(clip));

    world.Step(240);  // warm up: every clip has sounded and ended, the lists have their size
    long before = testing_support::AllocationCount();
    world.Step(240);
    long during = testing_support::AllocationCount() - before;
    std::printf("heap allocations in 240 warm frames of 3 effects each: %ld\n", during);
    EXPECT_EQ(during, 0);
}

// A gun logs its damage on every shot: a line in a warm frame must not touch the heap. No
// TestWorld here, since its capture keeps a copy of every line.
TEST(Allocations, ALogLineInAWarmFrameAllocatesNothing) {
    std::string folder = (std::filesystem::temp_directory_path() / "lastline-log-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    engine::Log::OpenFile(std::filesystem::path(folder) / "lastline.log");
    engine::Log::SetEcho(engine::LogEcho::Nothing);
    auto frame = [](int shots) {
        engine::Log::FrameHold hold;
        for (int i = 0; i < shots; ++i)
            engine::Log::Info("DAMAGE: ", static_cast<float>(i) * 1.5f, " of ", i, " shots");
    };
    frame(100);
    long before = testing_support::AllocationCount();
    for (int i = 0; i < 20; ++i)
        frame(100);
    long during = testing_support::AllocationCount() - before;
    engine::Log::CloseFile();
    engine::Log::SetEcho(engine::LogEcho::Problems);
    std::filesystem::remove_all(folder);
    std::printf("heap allocations for 2000 log lines in 20 frames: %ld\n", during);
    EXPECT_EQ(during, 0);
}

// A battle at its peak, once its pools have grown to the load: two hundred zombies of mixed
// kinds with their gear, and forty shots landing among them with sparks, numbers and falling
// gear, or a zombie falling and another coming every frame, with the burst, the blood, the body
// and the sounds of each death and the growl of each release. (The deaths come without the
// shots: where the shots land is chance, and a landing among more zombies than ever before
// rightly grows the pool of numbers.)
TEST(Allocations, AWarmBattleFrameAllocatesNothing) {
    struct Load {
        const char* what;
        int shots;
        bool churn;
    };
    for (Load load :
         {Load{"forty shots landing", 40, false}, Load{"a death and a release each", 0, true}}) {
        testing_support::BattleCrowd battle({}, 25, 200, load.shots);
        auto run = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                if (load.churn) battle.Churn();
                battle.world.Step();
            }
        };
        run(3600);  // every zombie of the crowd, the giants too, has fallen more than once
        long before = testing_support::AllocationCount();
        run(300);
        long during = testing_support::AllocationCount() - before;
        std::printf("heap allocations in 300 warm battle frames, %s: %ld\n", load.what, during);
        EXPECT_EQ(during, 0) << load.what;
        // Measured in a battle that goes on, not in one a fallen line has stopped.
        EXPECT_EQ(battle.battle->rules().status(), game::BattleRules::GAME_STATUS::playing)
            << load.what;
    }
}

}  // namespace
