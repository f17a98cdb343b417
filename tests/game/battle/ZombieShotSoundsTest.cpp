// The zombies' side of a battle as the player hears it: insects and all three bosses shooting
// at the line for half a minute, then dying. Each occasion has its clip, as often as it
// happened, and nothing else is heard.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/battle/HeardClips.h"
#include "tests/game/battle/LineBlows.h"

namespace game {
namespace {

using E = Kinds;
using Status = BossZombie::Status;

TEST(ZombieShotSounds, EveryShotVolleyAndBurstIsHeardWithItsOwnClip) {
    BattleFixture battle(30, E::DIFFICUFT::easy);
    battle.Begin();
    LineBlows& line = LineBlows::Listen();
    engine::Audio::ClearPlays();

    std::vector<Zombie*> insects;
    const E::ZOMBIE kinds[] = {E::ZOMBIE::ruoi, E::ZOMBIE::muoi, E::ZOMBIE::ruoi, E::ZOMBIE::muoi};
    float y = -3.0f;
    for (E::ZOMBIE kind : kinds) {
        insects.push_back(&battle.Release(kind, {10.0f, y}));
        y += 1.5f;
    }
    BattleContext& context = battle.context();
    std::vector<BossZombie*> bosses = {&MakeBoss(context, E::ZOMBIE::boss_mug, {10.0f, -3.5f}),
                                       &MakeBoss(context, E::ZOMBIE::boss_soldier, {10.0f, -1.5f}),
                                       &MakeBoss(context, E::ZOMBIE::boss_frog, {10.0f, 0.0f})};
    // Their deaths are not to start the level's waves.
    battle.spawner().BeginWave(100);
    std::map<E::ZOMBIE, int> volleys;
    std::vector<Status> was(bosses.size(), Status::walk);
    auto step = [&] {
        battle.world.Step();
        for (std::size_t i = 0; i < bosses.size(); ++i) {
            if (bosses[i]->stage() == Status::attack && was[i] != Status::attack)
                ++volleys[bosses[i]->record().eZombie];
            was[i] = bosses[i]->stage();
        }
    };
    for (int frame = 0; frame < 60 * 30; ++frame)
        step();
    // Between two volleys of every boss, all fall at once.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        bool walking = true;
        for (BossZombie* boss : bosses)
            walking = walking && boss->stage() == Status::walk;
        if (walking) break;
        step();
    }
    for (Zombie* zombie : insects)
        zombie->health().ReduceHp(100000.0f);
    for (BossZombie* boss : bosses) {
        ASSERT_EQ(boss->stage(), Status::walk);
        boss->health().ReduceHp(100000.0f);
    }
    battle.world.StepSeconds(6.0);  // the shots in flight land, the bosses' deaths complete

    std::map<std::string, int> heard;
    for (const engine::PlayRecord& play : engine::Audio::Plays()) {
        if (!play.music) ++heard[std::string(play.clip)];
    }
    int flyShots = 0, insectShots = 0;
    for (const LineBlows::Burst& burst : line.bursts) {
        ++insectShots;
        flyShots += burst.kind == E::ZOMBIE::ruoi ? 1 : 0;
    }
    const int shells = static_cast<int>(line.blows.size()) - insectShots;
    ASSERT_GT(flyShots, 0);
    ASSERT_GT(insectShots, flyShots);
    for (E::ZOMBIE boss : {E::ZOMBIE::boss_mug, E::ZOMBIE::boss_soldier, E::ZOMBIE::boss_frog})
        ASSERT_GT(volleys[boss], 0) << EnumName(boss);
    EXPECT_EQ(shells, 2 * volleys[E::ZOMBIE::boss_mug] + volleys[E::ZOMBIE::boss_soldier] +
                          3 * volleys[E::ZOMBIE::boss_frog]);

    using Row = HeardClips::Row;
    const std::set<std::string> groans = HeardClips::Groans();
    const std::set<std::string> deaths = HeardClips::Deaths();
    const int butcher = volleys[E::ZOMBIE::boss_mug];
    const std::vector<Row> rows = {
        {"an insect shoots", {"sfx_zombie_ruoi_shot"}, insectShots, insectShots},
        // The fly's shot bursts with a pop, and so does the butcher's volley leave.
        {"a fly's shot bursts, the butcher throws",
         {"sfx_zom_bullet_explosion"},
         flyShots + butcher,
         flyShots + butcher},
        {"the general fires",
         {"sfx_boss_shot_fire"},
         volleys[E::ZOMBIE::boss_soldier],
         volleys[E::ZOMBIE::boss_soldier]},
        {"the frog king spits",
         {"sfx_boss_shot_stone"},
         volleys[E::ZOMBIE::boss_frog],
         volleys[E::ZOMBIE::boss_frog]},
        {"a boss's shell bursts", {"sfx_explosion_grenade"}, shells, shells},
        {"a zombie comes on", groans, 0, 7},
        // A boss's fall splashes blood that bursts again.
        {"a zombie dies", deaths, 7, 7 + 3 * 6},
        {"a boss falls", {"sfx_zombie_gruzz_boss"}, 3, 3},
        {"the first gun is taken in hand", {"ui_click_next"}, 1, 1},
    };
    HeardClips::ExpectOnly(heard, rows);
    std::printf(
        "insects and three bosses: %d insect shots, %d shells, at most %zu sounds at once\n",
        insectShots, shells, engine::Audio::PeakVoices());
}

}  // namespace
}  // namespace game
