// Pictures of a battle in progress, drawn into memory as a window would draw them: many kinds
// with their gear, shots landing with their sparks and numbers, burning and frozen zombies,
// the dead falling, and the head-up display. The pictures are kept beside the test program
// (battle-*.png) for a person to look at; the checks make sure each has what it should.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/backend/SdlGraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/battle/BattlePictures.h"

namespace game {
namespace {

using E = Kinds;
using engine::Bitmap;
using engine::Rgba8;
using engine::Vec2;

// Pixels in the rectangle whose colour passes the test.
template <class Test>
int Count(const Bitmap& f, int x0, int y0, int x1, int y1, Test test) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            n += test(f.At(x, y)) ? 1 : 0;
    }
    return n;
}

bool ZombieSkin(Rgba8 p) {
    return p.g > p.r + 12 && p.g > p.b + 12 && p.g > 90;
}

TEST(BattleScreenshot, ABattleInProgress) {
    BattleFixture battle(20, E::DIFFICUFT::normal, Drawn());
    battle.Begin();
    battle.ShootStartTarget();
    battle.world.StepSeconds(0.6);
    using H = E::HAT_OF_ZOMBIE;
    using W = E::WEAPON_OF_ZOMBIE;
    using S = E::SHIELD_OF_ZOMBIE;
    struct Walker {
        E::ZOMBIE kind;
        Vec2 at;
        H hat;
        W weapon;
        S shield;
        bool special;
    };
    const Walker walkers[] = {
        {E::ZOMBIE::zombie_1, {6.5f, 1.6f}, H::Hat_MuThep, W::NO_WEAPON, S::NO_SHIELD, false},
        {E::ZOMBIE::zombie_4,
         {4.2f, 0.6f},
         H::Hat_MuBaoHiem,
         W::Weapon_ChuyThep,
         S::NO_SHIELD,
         false},
        {E::ZOMBIE::zombie_6, {7.4f, -0.6f}, H::Hat_Viking, W::Weapon_Cole, S::shield_steel, false},
        {E::ZOMBIE::spdier_blue, {1.5f, -1.8f}, H::NO_HAT, W::NO_WEAPON, S::NO_SHIELD, false},
        {E::ZOMBIE::spider_yellow, {5.0f, -3.2f}, H::NO_HAT, W::NO_WEAPON, S::NO_SHIELD, true},
        {E::ZOMBIE::zombie_1, {-1.0f, 0.2f}, H::Hat_Ong, W::weapon_GayGo, S::shield_wood, false},
        {E::ZOMBIE::zombie_4, {2.6f, -3.9f}, H::NO_HAT, W::Weapon_ChuyGo, S::shield_wood, false},
        {E::ZOMBIE::zombie_6, {-3.0f, -2.4f}, H::Hat_MatNaGo, W::NO_WEAPON, S::NO_SHIELD, false},
        {E::ZOMBIE::muoi, {3.5f, 2.0f}, H::NO_HAT, W::NO_WEAPON, S::NO_SHIELD, false},
        {E::ZOMBIE::zombie_1, {-4.3f, -0.9f}, H::Hat_MuPhot, W::NO_WEAPON, S::NO_SHIELD, false},
    };
    std::vector<Zombie*> field;
    for (const Walker& w : walkers)
        field.push_back(&battle.Release(w.kind, w.at, w.hat, w.weapon, w.shield, w.special));
    battle.world.StepSeconds(1.2);

    BattleFixture::Shot(field[0]->CenterPosition(), 25);
    BattleFixture::Shot(field[2]->CenterPosition(), 60, 0.5f, E::WEAPON::shotgun);
    BattleFixture::Shot(field[1]->CenterPosition(), 30, 0.5f, E::WEAPON::firegun);
    BattleFixture::Support(E::SUPPORT::freeze, field[3]->position().xy());
    BattleFixture::Shot(field[5]->CenterPosition(), 40);
    BattleFixture::Shot(field[6]->CenterPosition(), 100000);
    BattleFixture::Shot(field[7]->CenterPosition(), 100000);
    battle.world.StepSeconds(0.3);
    BattleFixture::Shot(field[4]->CenterPosition(), 18);
    BattleFixture::Shot(field[9]->CenterPosition(), 100000);
    battle.world.StepSeconds(0.12);

    const Bitmap& frame = battle.Capture("battle-in-progress.png");
    EXPECT_GT(Count(frame, 0, 150, 1920, 980, ZombieSkin), 3000) << "zombies on the field";
    EXPECT_GT(Count(frame, 240, 20, 560, 120,
                    [](Rgba8 p) { return p.r > 230 && p.g > 230 && p.b > 230; }),
              200)
        << "the wave counter";
}

// A zombie of the top lane that has come up to the line stands where the wave counter is drawn:
// the counter hides it whole, and the words stay clear.
TEST(BattleScreenshot, TheWaveCounterHidesAZombieOfTheTopLane) {
    BattleFixture battle(1, E::DIFFICUFT::easy, Drawn());
    battle.Begin();
    battle.ShootStartTarget();
    battle.HoldTheLine();
    battle.world.StepSeconds(0.6);
    const Bitmap before = battle.Capture("battle-counter-clear.png");
    battle.Release(E::ZOMBIE::zombie_1, {-5.0f, 3.3f});
    battle.world.StepSeconds(0.3);
    const Bitmap& after = battle.Capture("battle-counter-zombie.png");
    // The counter's backing, inside its rounded ends and its rim.
    EXPECT_EQ(PixelsChanged(before, after, 245, 30, 515, 110, 6), 0) << "the zombie shows through";
    EXPECT_GT(PixelsChanged(before, after, 200, 120, 560, 180, 6), 500)
        << "no zombie below the counter";
}

// The last wave of a boss level: its banner as it begins, then the boss with its bar at the
// top among the zombies of the wave, and the banner gone out of the way.
TEST(BattleScreenshot, TheLastWaveAndItsBoss) {
    BattleFixture battle(5, E::DIFFICUFT::easy, Drawn());
    battle.Begin();
    battle.ShootStartTarget();
    while (battle.level().wave() < 2 && battle.gameTime() < 300.0f) {
        for (Zombie* zombie : battle.Alive())
            BattleFixture::Shot(zombie->CenterPosition(), 100000, 0.1f);
        battle.world.Step();
    }
    battle.world.StepSeconds(2.0);
    EXPECT_TRUE(battle.widgets().lastWaveBanner->activeSelf());
    const Bitmap& banner = battle.Capture("battle-last-wave.png");
    EXPECT_GT(Count(banner, 600, 200, 1300, 330, [](Rgba8 p) { return p.r > 200 && p.g < 90; }),
              5000)
        << "the red banner";

    engine::GameObject* boss = nullptr;
    while (!boss && battle.gameTime() < 300.0f) {
        battle.world.Step();
        boss = engine::GameObject::Find("boss_mug");
    }
    ASSERT_NE(boss, nullptr);
    battle.world.StepSeconds(4.0);
    BattleFixture::Shot(boss->GetComponent<Zombie>()->CenterPosition(), 120);
    battle.world.StepSeconds(0.2);
    EXPECT_FALSE(battle.widgets().lastWaveBanner->activeSelf()) << "the banner made way";
    EXPECT_TRUE(battle.widgets().bossBar->activeSelf());
    const Bitmap& frame = battle.Capture("battle-boss.png");
    EXPECT_GT(Count(frame, 0, 150, 1920, 980, ZombieSkin), 1000) << "zombies on the field";
}

// What a battle holds on the drawing device: the sheets it shows, and of the battlefield's
// backgrounds and frames only its own level's.
TEST(BattleScreenshot, ABattleHoldsItsOwnBackgroundAndFrameAndNoOtherBackdrop) {
    BattleFixture battle(1, E::DIFFICUFT::easy, Drawn());
    battle.Begin();
    battle.ShootStartTarget();
    battle.world.StepSeconds(2.0);
    auto& device =
        dynamic_cast<engine::SdlGraphicsDevice&>(engine::RenderSystem::Current()->device());
    const LevelData& record = battle.level().record();
    auto pageOf = [](const std::string& sprite) {
        return engine::Resources::Load<engine::Sprite>(sprite)->page()->file().filename().string();
    };
    std::set<std::string> uploaded;
    for (const std::string& file : device.UploadedFiles())
        uploaded.insert(std::filesystem::path(file).filename().string());
    EXPECT_TRUE(uploaded.count(pageOf(record.sprBackground)));
    EXPECT_TRUE(uploaded.count(pageOf(record.sprBackgroundFrame)));
    int battlefieldPages = 0;
    for (const std::string& page : uploaded) {
        EXPECT_FALSE(page.starts_with("title_")) << page;
        battlefieldPages += page.starts_with("battlefield_") ? 1 : 0;
    }
    EXPECT_EQ(battlefieldPages, 3) << "the background, the frame and the page of the target";
    std::printf("texture memory of a battle on level 1: %.1f MiB in %zu pictures:",
                static_cast<double>(device.textureBytes()) / (1024.0 * 1024.0), uploaded.size());
    for (const std::string& page : uploaded)
        std::printf(" %s", page.c_str());
    std::printf("\n");
}

}  // namespace
}  // namespace game
