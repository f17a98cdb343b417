// What the game's sound costs on the silent device of a headless run: one effect played
// through the sound player (a fixed one, a random zombie groan, a muted one), the music
// player's check in every frame, and making both players with their 49 clips at start-up.
// Each effect case also reports the heap allocations a call makes once warm.
// Run: build/bench/AudioBench

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/audio/MusicPlayer.h"
#include "game/audio/SoundPlayer.h"
#include "game/content/DesignerData.h"
#include "game/content/GameManagers.h"
#include "game/services/GameServices.h"
#include "tests/support/InstalledData.h"
#include "tests/support/TestWorld.h"

namespace {
std::atomic<long> gAllocations{0};
}

// Kept out of line so that the compiler never pairs an inlined free with a new it saw.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    return operator new(size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using game::SoundPlayer;
using SOUND = SoundPlayer::SOUND;
using testing_support::InstalledData;
using testing_support::TestWorld;

// A started game whose players have already played every clip once, so that what a call
// costs is measured warm.
struct Game {
    TestWorld world;
    game::GameServices& services;
    Game() : services(game::GameManagers::Create(*InstalledData::Records())) {
        world.Step();
        for (int i = 0; i < game::EnumCount<SOUND>(); ++i)
            sound().PlaySound(static_cast<SOUND>(i));
        world.Step();
    }
    [[nodiscard]] SoundPlayer& sound() const { return services.sound(); }
};

template <class Call>
void MeasureEffect(benchmark::State& state, Call call) {
    Game game;
    long calls = 0;
    long before = gAllocations.load();
    for (auto _ : state) {
        call(game.sound());
        // A frame every 4 calls, as a busy battle plays a few effects a frame.
        if (++calls % 4 == 0) {
            state.PauseTiming();
            game.world.Step();
            state.ResumeTiming();
        }
    }
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(gAllocations.load() - before) / calls);
    state.counters["recorded"] = static_cast<double>(engine::Audio::Plays().size());
}

void BM_PlaySound(benchmark::State& state) {
    MeasureEffect(state, [](SoundPlayer& s) { s.PlaySound(SOUND::sfx_gun_ak); });
}
BENCHMARK(BM_PlaySound);

void BM_ZombieGruzz(benchmark::State& state) {
    MeasureEffect(state, [](SoundPlayer& s) { s.PlayZombieGroan(); });
}
BENCHMARK(BM_ZombieGruzz);

void BM_PlaySoundMuted(benchmark::State& state) {
    MeasureEffect(state, [](SoundPlayer& s) {
        if (!s.Mute()) s.SetMute(true);
        s.PlaySound(SOUND::sfx_reload);
    });
}
BENCHMARK(BM_PlaySoundMuted);

// The music player looks at its mood every frame.
void BM_MusicFrameCheck(benchmark::State& state) {
    Game game;
    game::MusicPlayer& music = game.services.music();
    for (auto _ : state)
        music.Update();
}
BENCHMARK(BM_MusicFrameCheck);

// Both players made, their clips found and their headers read (start-up).
void BM_CreatePlayers(benchmark::State& state) {
    TestWorld world;
    (void)InstalledData::Records();
    for (auto _ : state) {
        engine::GameObject& object =
            game::GameManagers::Create(*InstalledData::Records()).gameObject();
        state.PauseTiming();
        engine::Destroy(&object);
        world.Step();
        engine::Resources::Clear();  // every header read again
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreatePlayers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
