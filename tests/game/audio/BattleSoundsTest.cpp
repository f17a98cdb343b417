// A whole battle as the player hears it: a boss level played from the start target to the
// victory popup by a bot that lets the first zombies strike the line and then shoots every
// zombie on the field, throws each support once and fires one rocket. Every occasion of the
// battle has its clip, as many times as it happened, nothing else is heard, and the music
// goes from the battle track to the harder one at the last wave and stops at the victory.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/audio/SoundPlayer.h"
#include "game/foundation/EventHub.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/battle/HeardClips.h"

namespace game {
namespace {

using E = Kinds;
using GAME_STATUS = BattleRules::GAME_STATUS;

// What happened in the battle, as the hub announced it.
struct Occasions : engine::Component {
    void OnEnable() override {
        EventHub::OnZombieBorn.Subscribe(this, &Occasions::Born);
        EventHub::OnZombieDie.Subscribe(this, &Occasions::Died);
        EventHub::OnZombieAttack.Subscribe(this, &Occasions::Struck);
    }
    void OnDisable() override {
        EventHub::OnZombieBorn.Unsubscribe(this, &Occasions::Born);
        EventHub::OnZombieDie.Unsubscribe(this, &Occasions::Died);
        EventHub::OnZombieAttack.Unsubscribe(this, &Occasions::Struck);
    }
    void Born(Zombie& zombie) {
        ++(zombie.record().bIsBoss ? bosses : released);
        if (zombie.record().bIsBoss) boss = &zombie;
    }
    void Died(Zombie&) { ++deaths; }
    void Struck(float) { ++strikes; }

    int released = 0;
    int bosses = 0;
    int deaths = 0;
    int strikes = 0;
    engine::Ref<Zombie> boss;  // the spawner keeps it apart from the pools
};

TEST(BattleSounds, EveryOccasionOfABossBattleIsHeardWithItsOwnClip) {
    BattleFixture battle(5, E::DIFFICUFT::easy);
    Occasions& seen = engine::CreateGameObject("occasions").AddComponent<Occasions>();
    engine::DontDestroyOnLoad(&seen.gameObject());
    engine::Audio::ClearPlays();
    battle.Begin();
    battle.ShootStartTarget();

    // The bot: holds fire until zombies have struck the line thirty times, then kills every
    // zombie on the field; once in the second wave it throws each support and fires a rocket
    // at an empty spot.
    bool thrown = false;
    for (int frame = 0; frame < 60 * 600; ++frame) {
        battle.world.Step();
        if (battle.rules().status() != GAME_STATUS::playing) break;
        if (seen.strikes < 30 || frame % 6 != 0) continue;
        std::vector<Zombie*> targets = battle.Alive();
        if (seen.boss && seen.boss->alive()) targets.push_back(seen.boss.Get());
        for (Zombie* zombie : targets) {
            if (zombie->OnBattlefield())
                BattleFixture::Shot(zombie->CenterPosition(), 100000, 0.1f);
        }
        if (!thrown && battle.level().wave() >= 1) {
            thrown = true;
            for (E::SUPPORT support : {E::SUPPORT::grenade, E::SUPPORT::freeze, E::SUPPORT::poison,
                                       E::SUPPORT::big_bomb})
                BattleFixture::Support(support, {-20.0f, -20.0f});
            BattleFixture::Shot({-20.0f, -20.0f}, 1, 0.1f, E::WEAPON::bazoka);
        }
    }
    ASSERT_EQ(battle.rules().status(), GAME_STATUS::victory);
    battle.world.StepSeconds(6.0);  // the victory popup opens and stamps its star

    std::map<std::string, int> heard;
    std::vector<std::string> tracks;
    for (const engine::PlayRecord& play : engine::Audio::Plays()) {
        if (play.music) {
            tracks.emplace_back(play.clip);
        } else {
            ++heard[std::string(play.clip)];
        }
    }
    ASSERT_TRUE(thrown);
    ASSERT_GT(seen.released, 0);
    ASSERT_EQ(seen.bosses, 1);

    using Row = HeardClips::Row;
    const std::set<std::string> groans = HeardClips::Groans();
    const std::set<std::string> blows = {"sfx_zom_attack_1", "sfx_zom_attack_2", "sfx_zom_attack_3",
                                         "sfx_zom_attack_4", "sfx_zom_attack_5"};
    const std::set<std::string> deaths = HeardClips::Deaths();
    const int zombies = seen.released + seen.bosses;
    const std::vector<Row> rows = {
        // About half the zombies groan as they come.
        {"a zombie is released", groans, 1, zombies},
        {"a zombie strikes the line", blows, seen.strikes, seen.strikes},
        // A boss's death splashes blood that bursts again.
        {"a zombie dies", deaths, seen.deaths, seen.deaths + 20},
        {"the boss falls", {"sfx_zombie_gruzz_boss"}, 1, 1},
        {"the last wave is announced", {"sfx_drum"}, 1, 1},
        {"the start target, a grenade and a rocket blow up", {"sfx_explosion_grenade"}, 3, 3},
        {"the freeze and the poison break open", {"sfx_break"}, 2, 2},
        {"the freeze bursts", {"sfx_explosion_freeze"}, 1, 1},
        {"the big bomb explodes", {"sfx_explosion_bigbomb"}, 1, 1},
        {"the victory popup, then its reward popup, come on their boards", {"ui_wood_board"}, 3, 3},
        {"the victory", {"ui_victory"}, 1, 1},
        {"the first star", {"sfx_gun_ak"}, 1, 1},
        {"the first gun is taken in hand", {"ui_click_next"}, 1, 1},
    };
    HeardClips::ExpectOnly(heard, rows);
    // Every groan, blow and death of its set comes up over a whole battle.
    for (const std::set<std::string>* set : {&blows, &deaths}) {
        for (const std::string& clip : *set)
            EXPECT_TRUE(heard.contains(clip)) << clip;
    }
    EXPECT_EQ(tracks, (std::vector<std::string>{"battle_march", "battle_rush"}));
    EXPECT_FALSE(battle.services().music().audioSource->isPlaying());
    std::printf("a boss battle heard %zu effects, at most %zu sounds at once\n",
                engine::Audio::Plays().size() - tracks.size(), engine::Audio::PeakVoices());
}

}  // namespace
}  // namespace game
