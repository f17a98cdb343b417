// The player's "reduce motion", read from a real settings file: a calmed battle's camera stands
// still through its shakes, the big bomb shows no white flash and the hits land softer; the
// switch flipped in the battle takes effect at the next landing and is in the file at once. A
// stored value that is neither on nor off is said once, left in the file, and moves the screen
// as usual.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "game/battle/StartTarget.h"
#include "game/battle/effects/BattleEffects.h"
#include "game/battle/effects/CameraShake.h"
#include "game/services/MotionSetting.h"
#include "tests/game/battle/BattleFixture.h"

namespace game {
namespace {

using E = Kinds;
using POOL = E::POOLING_OBJECT;

constexpr engine::Vec2 kLanding{-2.0f, 1.5f};

// A battle whose settings file held `stored` for the switch before the game started.
class StoredBattle {
public:
    explicit StoredBattle(const std::string& stored)
        : settings_(Written(stored)), battle_(1, E::DIFFICUFT::easy, Options()) {
        battle_.Begin();
        // The start target would answer a big bomb with a blast of its own.
        std::vector<StartTarget*> targets;
        battle_.level().gameObject().GetComponentsInChildren(targets);
        for (StartTarget* target : targets)
            target->gameObject().SetActive(false);
    }
    ~StoredBattle() { std::filesystem::remove(settings_); }

    BattleFixture& operator*() { return battle_; }
    BattleFixture* operator->() { return &battle_; }
    [[nodiscard]] std::string File() {
        std::ifstream in(battle_.world.dataFolder() / "settings");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The camera strays from its place during a big bomb's shake; the flash shows.
    struct Seen {
        bool moved = false;
        bool flashed = false;
        std::size_t sparks = 0;  // of one shotgun landing
        bool bigExplosion = false;
        bool smallExplosion = false;
    };
    Seen Watch() {
        Seen seen;
        battle_.world.StepSeconds(2.0);  // what the last landings showed is over
        CameraShake& camera = battle_.context().camera();
        const engine::Vec3 rest = camera.transform().localPosition();
        BattleFixture::Support(E::SUPPORT::big_bomb, kLanding);
        seen.flashed = engine::GameObject::Find("WhiteOfBigBom") != nullptr;
        seen.bigExplosion = !battle_.Shown(POOL::main_exploison).empty();
        seen.smallExplosion = !battle_.Shown(POOL::main_exploison_small).empty();
        EXPECT_TRUE(camera.shaking());
        for (int frame = 0; frame < 30; ++frame) {
            battle_.world.Step();
            seen.moved = seen.moved || camera.transform().localPosition() != rest;
        }
        battle_.world.StepSeconds(2.0);
        BattleFixture::Shot(kLanding, 20, 0.5f, E::WEAPON::shotgun);
        seen.sparks = battle_.Shown(POOL::exploison_bullet).size();
        return seen;
    }

private:
    static std::filesystem::path Written(const std::string& stored) {
        static int made = 0;
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() /
            ("lastline-motion-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::ofstream(file) << "# lastline settings 1\ns Music on\ns ReduceMotion " << stored
                            << "\ns Sound on\n";
        return file;
    }
    testing_support::TestWorld::Options Options() const {
        testing_support::TestWorld::Options options;
        options.settingsOnDisk = true;
        options.settingsFrom = settings_;
        return options;
    }

    std::filesystem::path settings_;
    BattleFixture battle_;
};

TEST(ReducedMotion, ACalmedBattleNeitherShakesNorFlashesAndLandsSofterUntilTheSwitchIsFlipped) {
    StoredBattle battle("on");
    ASSERT_TRUE(battle->services().motion().reduced());
    StoredBattle::Seen calm = battle.Watch();
    EXPECT_FALSE(calm.moved);
    EXPECT_FALSE(calm.flashed);
    EXPECT_FALSE(calm.bigExplosion);
    EXPECT_TRUE(calm.smallExplosion);
    EXPECT_EQ(calm.sparks, 1u);

    battle->services().motion().SetReduced(false);
    EXPECT_NE(battle.File().find("s ReduceMotion off"), std::string::npos) << battle.File();
    StoredBattle::Seen lively = battle.Watch();
    EXPECT_TRUE(lively.moved);
    EXPECT_TRUE(lively.flashed);
    EXPECT_TRUE(lively.bigExplosion);
    EXPECT_FALSE(lively.smallExplosion);
    EXPECT_EQ(lively.sparks, static_cast<std::size_t>(BattleEffects::kShotgunSparks));
}

TEST(ReducedMotion, AStoredValueThatIsNeitherOnNorOffIsSaidAndKeptAndTheScreenMovesAsUsual) {
    StoredBattle battle("sometimes");
    EXPECT_FALSE(battle->services().motion().reduced());
    EXPECT_EQ(battle->world.log().Count("ReduceMotion is \"sometimes\""), 1u);
    EXPECT_TRUE(battle.Watch().moved);
    EXPECT_NE(battle.File().find("s ReduceMotion sometimes"), std::string::npos) << battle.File();
}

}  // namespace
}  // namespace game
