// The zombies' shots under load: a swarm of insects flying and spitting at the line and the
// three bosses walking, stopping and firing their volleys, headless at fixed 1/60 s steps.
// Prints the update time of a frame (median, p99, mean), the heap allocations of the warm
// frames, how many shots of the insects and shells of the bosses were in the air at once, the
// sound effects played and how many sounds played at once (the music included), for swarms of
// several sizes. Run: build/bench/ZombieShotsBench
//
// The battle is level 30's (both insects and the frog king) with no wave of its own: the start
// target is taken away, nothing dies, and the shots land on a line that does not fall.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/platform/Random.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattlePools.h"
#include "game/battle/ZombieSpawner.h"
#include "game/battle/zombies/BossZombie.h"
#include "game/content/battle/ZombieShotTemplates.h"
#include "game/foundation/EnumNames.h"
#include "tests/support/BattleCrowd.h"
#include "tests/support/CountingNew.h"

namespace {

using E = game::Kinds;
using Clock = std::chrono::steady_clock;
using testing_support::TestWorld;

constexpr E::ZOMBIE kBosses[] = {E::ZOMBIE::boss_mug, E::ZOMBIE::boss_soldier,
                                 E::ZOMBIE::boss_frog};

// The bosses' shells: fired so far and in the air now.
struct Shells {
    int fired = 0;
    int inFlight = 0;
};

// Rides on every shell a boss fires: each shell is a fresh copy of its template, shown while
// it flies and gone once it bursts.
struct InFlight : engine::Component {
    explicit InFlight(std::shared_ptr<Shells> shells) : shells_(std::move(shells)) {}
    void OnEnable() override {
        ++shells_->fired;
        ++shells_->inFlight;
    }
    void OnDisable() override { --shells_->inFlight; }

private:
    std::shared_ptr<Shells> shells_;  // the last shells go with the world, after the swarm
};

// Every shell a boss fires carries an InFlight counting into `shells`.
void CountShells(game::BattleTemplates& templates, const std::shared_ptr<Shells>& shells) {
    for (E::ZOMBIE kind : kBosses) {
        std::string path = game::content::BossShellTemplate(kind);
        game::BattleTemplates::Template shell = *templates.Find(path);
        templates.Add(
            path, shell.name,
            [recipe = shell.recipe, shells](engine::GameObject& go, game::BattleContext& battle) {
                recipe(go, battle);
                go.AddComponent<InFlight>(shells);
            });
    }
}

struct Swarm : testing_support::BattleCrowd {
    explicit Swarm(int insects, std::shared_ptr<Shells> counted = std::make_shared<Shells>())
        : BattleCrowd(
              TestWorld::Options{}, 30, 0, 0,
              [counted](game::BattleTemplates& templates) { CountShells(templates, counted); }),
          shells(std::move(counted)) {
        for (game::ZombieData& record : battle->spawner().records())
            record.iHpBase = 100000000;
        game::ZombieSpawner& spawner = battle->spawner();
        for (int i = 0; i < insects; ++i) {
            E::ZOMBIE kind = i % 2 ? E::ZOMBIE::muoi : E::ZOMBIE::ruoi;
            game::Zombie* z = spawner.TakeZombie(kind);
            engine::Vec2 at{engine::Random::Range(-0.9f, 8.0f), engine::Random::Range(-5.0f, 2.7f)};
            z->Release(at, false);
            z->Equip({});
        }
        for (E::ZOMBIE kind : kBosses) {
            std::string path = "Zombies/" + std::string(game::EnumName(kind));
            engine::Vec2 at{engine::Random::Range(3.0f, 8.0f), engine::Random::Range(-4.0f, 0.0f)};
            engine::GameObject& boss = battle->Instantiate(path, engine::Vec3(at));
            auto* zombie = boss.GetComponent<game::BossZombie>();
            zombie->Release(at, false);
            zombie->Equip({});
        }
    }

    std::shared_ptr<Shells> shells;
};

int InsectShotsInFlight(game::BattleContext& battle) {
    int n = 0;
    for (const auto& shot : battle.pools().PoolOf(E::POOLING_OBJECT::bullet_of_zombie)->copies())
        n += shot && shot->activeSelf() ? 1 : 0;
    return n;
}

void Measure(int insects) {
    Swarm swarm(insects);
    for (int i = 0; i < 60 * 30; ++i)  // warm: every pool at its size, every boss at its stops
        swarm.world.engine().Step(TestWorld::kStep);
    engine::Audio::ClearPlays();
    const int firedBefore = swarm.shells->fired;
    const int frames = 60 * 60;
    std::vector<double> ms;
    ms.reserve(frames);
    int mostShots = 0;
    int mostShells = 0;
    long before = testing_support::AllocationCount();
    for (int i = 0; i < frames; ++i) {
        auto start = Clock::now();
        swarm.world.engine().Step(TestWorld::kStep);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        mostShots = std::max(mostShots, InsectShotsInFlight(*swarm.battle));
        mostShells = std::max(mostShells, swarm.shells->inFlight);
    }
    long allocations = testing_support::AllocationCount() - before;
    std::sort(ms.begin(), ms.end());
    double mean = 0;
    for (double m : ms)
        mean += m;
    mean /= frames;
    std::size_t effects = 0;
    for (const engine::PlayRecord& play : engine::Audio::Plays())
        effects += play.music ? 0 : 1;
    std::printf(
        "%4d insects and 3 bosses: update median %.3f ms, p99 %.3f ms, mean %.3f ms; "
        "%.2f allocations a frame; up to %d insect shots and %d boss shells (of %d fired) in "
        "the air; %zu effects in 60 s, at most %zu sounds at once\n",
        insects, ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)], mean,
        static_cast<double>(allocations) / frames, mostShots, mostShells,
        swarm.shells->fired - firedBefore, effects, engine::Audio::PeakVoices());
}

}  // namespace

int main() {
    for (int insects : {10, 50, 200})
        Measure(insects);
    return 0;
}
