/*
 * Defines the battle's effects as templates and tells the pools which to keep ready. Effects that
 * come in numbers are pooled: their timers only hide them, so that they can be used again. The
 * rarer ones are copied for each use, and those with a timer destroy themselves. Both halves meet
 * through paths alone: AddEffectTemplates registers them and FillBattlePools names the same ones,
 * so a path changed in one must change in the other.
 */
#include "game/content/battle/EffectTemplates.h"

#include <string>
#include <utility>

#include "engine/core/World.h"
#include "engine/render/TextMesh.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/effects/BigBloodSplash.h"
#include "game/battle/effects/DamageNumber.h"
#include "game/battle/effects/FallingGear.h"
#include "game/battle/effects/Flipbook.h"
#include "game/battle/effects/LifeTimer.h"
#include "game/battle/player/RocketSmoke.h"
#include "game/content/battle/BattleArt.h"
#include "game/content/battle/BattlefieldLayout.h"
#include "game/foundation/EnumNames.h"

namespace game::content {
namespace {

using POOL = Kinds::POOLING_OBJECT;
using engine::GameObject;

// Drawing orders of the battle: the ground under the zombies, the effects over them.
constexpr int kOnGround = -5;
// A base that effects shift by a few steps to settle their order among themselves: rocket smoke at
// 59, bullet hits at 60, large explosions at 62. They stay below the battlefield's frame at 70,
// while the numbers at 80 go over it.
constexpr int kOverZombies = 60;
constexpr int kNumbers = 80;
// Inside a zombie's own drawing group: fire and ice over its parts.
constexpr int kFireOnZombie = 45;
// Ice lies above fire, so a zombie with both shows the flames behind the ice.
constexpr int kIceOnZombie = 50;

// Used both to register a template and to fill its pool, which keeps the two paths equal.
std::string PoolPath(POOL kind) {
    return "Effects/" + std::string(EnumName(kind));
}

// A flipbook effect: frames at `fps`, hidden (or destroyed) after `life` seconds.
void Flip(GameObject& go, std::string_view stem, int frames, float fps, int order, float life,
          LifeEnd end = LifeEnd::Active, bool loop = false, float scale = 1.0f) {
    // The first frame is set at once, so the effect has a picture before the flipbook's first
    // step.
    auto& renderer = go.AddComponent<engine::SpriteRenderer>(SpriteNamed(std::string(stem) + "_0"));
    renderer.SetSortingOrder(order);
    go.transform().SetLocalScale({scale, scale});
    go.AddComponent<Flipbook>(FramesOf(stem, frames), fps, loop);
    // A life of zero means no timer: the effect lasts until its user or its parent ends it.
    if (life > 0.0f) go.AddComponent<LifeTimer>(end, life);
}

// A template named after the last part of its path, that needs nothing of the battle.
void Add(BattleTemplates& templates, std::string path, std::function<void(GameObject&)> build) {
    // The name has to be cut out before the path is moved away. "Effects/BloodBoss" gives
    // "BloodBoss"; a path without a slash is kept whole, because npos + 1 wraps to 0.
    std::string name = path.substr(path.rfind('/') + 1);
    templates.Add(std::move(path), std::move(name),
                  [build = std::move(build)](GameObject& go, BattleContext&) { build(go); });
}

void AddPooled(BattleTemplates& templates) {
    // Four frames at 24 a second take about 0.17 seconds, so the life of 0.2 lets the last one be
    // seen. A change of frames or speed needs the life checked again.
    Add(templates, PoolPath(POOL::exploison_bullet),
        [](GameObject& go) { Flip(go, "effects/exploison_bullet", 4, 24.0f, kOverZombies, 0.2f); });
    // The frames are over after 0.4 seconds, and the life of 1.6 leaves the blood lying on the
    // ground for a while.
    Add(templates, PoolPath(POOL::blood_of_zombie),
        [](GameObject& go) { Flip(go, "effects/blood_of_zombie", 4, 10.0f, kOnGround, 1.6f); });
    Add(templates, PoolPath(POOL::zombie_blood_exploison), [](GameObject& go) {
        Flip(go, "effects/zombie_blood_exploison", 3, 12.0f, kOverZombies, 0.3f);
    });
    Add(templates, PoolPath(POOL::main_exploison), [](GameObject& go) {
        Flip(go, "effects/main_exploison", 6, 16.0f, kOverZombies + 2, 0.4f);
    });
    Add(templates, PoolPath(POOL::main_exploison_small), [](GameObject& go) {
        Flip(go, "effects/main_exploison_small", 4, 16.0f, kOverZombies + 1, 0.3f);
    });
    Add(templates, PoolPath(POOL::smock_of_bazoka), [](GameObject& go) {
        Flip(go, "effects/smock_of_bazoka", 3, 8.0f, kOverZombies - 1, 0.4f);
        // The smoke's own time equals the timer's 0.4; the two should change together.
        go.AddComponent<RocketSmoke>(0.4f);
    });
    // It loops without a timer, since how long a zombie burns is not known here. Whoever lights
    // the fire has to put it out.
    Add(templates, PoolPath(POOL::fire_of_enemies), [](GameObject& go) {
        Flip(go, "effects/fire_of_enemies", 4, 12.0f, kFireOnZombie, 0.0f, LifeEnd::Active, true);
    });
    // A single still picture, slightly transparent so that the zombie shows through, and without a
    // timer, like the fire.
    Add(templates, PoolPath(POOL::effect_freeze), [](GameObject& go) {
        auto& ice = go.AddComponent<engine::SpriteRenderer>(SpriteNamed("effects/effect_freeze"));
        ice.SetSortingOrder(kIceOnZombie);
        ice.SetColor(engine::Color::White().WithAlpha(0.85f));
    });
    Add(templates, PoolPath(POOL::freeze_range), [](GameObject& go) {
        auto& frost = go.AddComponent<engine::SpriteRenderer>(SpriteNamed("effects/freeze_range"));
        frost.SetSortingOrder(kOnGround + 1);
        go.AddComponent<LifeTimer>(LifeEnd::Active, 1.2f);
        // The burst is a child because it needs a drawing order of its own, 63 against the frost's
        // -4. It plays for 0.4 seconds and has no timer: it goes when the parent is hidden after
        // 1.2.
        GameObject& burst = engine::CreateGameObject("burst", &go.transform());
        Flip(burst, "effects/freeze_exploison", 4, 10.0f, kOverZombies + 3, 0.0f);
    });
    Add(templates, PoolPath(POOL::remove_item), [](GameObject& go) {
        AddSprite(go, "dust", SpriteNamed("effects/remove_item_dust"), {0.0f, -0.1f, 0.0f},
                  kOverZombies);
        // The piece has no sprite in the template, because the gear that falls differs from use to
        // use. The dust is the same each time and lies one order beneath it.
        engine::SpriteRenderer& piece = AddSprite(go, "item", nullptr, {}, kOverZombies + 1);
        go.AddComponent<FallingGear>(&piece, FallingGear::Motion{});
        go.AddComponent<LifeTimer>(LifeEnd::Active, 1.0f);
    });
    Add(templates, PoolPath(POOL::text_blood), [](GameObject& go) {
        AddSprite(go, "backing", SpriteNamed("effects/text_blood"), {0.0f, 0.0f, 0.0f}, kNumbers)
            .SetColor(engine::Color::White().WithAlpha(0.9f));
        auto& text = go.AddComponent<engine::TextMesh>();
        text.SetFontSize(40.0f);
        text.SetColor(engine::Color::FromRgb(0xffcc33));
        text.SetOutline(3.0f, engine::Color::FromRgb(0x2b1d14));
        // One above the backing, or the picture would cover the digits.
        text.SetSortingOrder(kNumbers + 1);
        go.AddComponent<DamageNumber>(&text, DamageNumber::Motion{});
        go.AddComponent<LifeTimer>(LifeEnd::Active, 0.8f);
    });
}

void AddCopied(BattleTemplates& templates) {
    // The splash needs the battle itself, which the short Add does not pass on, so this one is
    // registered directly.
    templates.Add("Effects/BigBlood", "BigBlood", [](GameObject& go, BattleContext& battle) {
        go.AddComponent<BigBloodSplash>(battle, 6);
    });
    Add(templates, "Effects/BloodBoss", [](GameObject& go) {
        auto& blood =
            go.AddComponent<engine::SpriteRenderer>(SpriteNamed("effects/blood_ground_1"));
        // One order under the common blood, so smaller stains stay visible on the boss's large
        // one.
        blood.SetSortingOrder(kOnGround - 1);
        go.transform().SetLocalScale({2.2f, 2.2f});
        go.AddComponent<LifeTimer>(LifeEnd::Destroy, 12.0f);
    });
    Add(templates, "Effects/ExplosionBoss", [](GameObject& go) {
        // The same frames as the large explosion but slower and 2.2 times the size: six at 14 a
        // second take about 0.43 seconds, just within the life of 0.45.
        Flip(go, "effects/main_exploison", 6, 14.0f, kOverZombies + 4, 0.45f, LifeEnd::Destroy,
             false, 2.2f);
    });
    // Each fire is copied at the origin and burns at its own place on the home.
    for (int stage = 1; stage <= 3; ++stage) {
        // The stage is captured by value, as the builder runs after the loop has ended. The offset
        // goes on a child, which leaves the copied object itself free to stay at the origin. The
        // fire loops and has no timer, so it burns until it is removed.
        Add(templates, "Effects/FireOfHome_level" + std::to_string(stage), [stage](GameObject& go) {
            engine::Vec2 at = HomeFirePoint(stage);
            GameObject& fire = engine::CreateGameObject("fire", &go.transform());
            fire.transform().SetLocalPosition({at.x, at.y, 0.0f});
            Flip(fire, "effects/fire_home_level" + std::to_string(stage), 2, 6.0f,
                 kOverZombies - 10, 0.0f, LifeEnd::Active, true);
        });
    }
    Add(templates, "Effects/WhiteOfBigBom", [](GameObject& go) {
        auto& flash =
            go.AddComponent<engine::SpriteRenderer>(SpriteNamed("effects/white_of_bigbom"));
        // At 90 it covers even the damage numbers, whose digits are at 81.
        flash.SetSortingOrder(kNumbers + 10);
        flash.SetColor(engine::Color::White().WithAlpha(0.8f));
        go.transform().SetLocalScale({32.0f, 18.0f});
        go.AddComponent<LifeTimer>(LifeEnd::Destroy, 0.15f);
    });
}

}  // namespace

void AddEffectTemplates(BattleTemplates& templates) {
    AddPooled(templates);
    AddCopied(templates);
}

// Every kind listed here needs a template from AddPooled under the same PoolPath. The sizes follow
// how many may be seen at once: damage numbers get 30, while the freeze range gets 2.
void FillBattlePools(BattlePools& pools) {
    const std::pair<POOL, int> sizes[] = {
        {POOL::exploison_bullet, 20},
        {POOL::blood_of_zombie, 12},
        {POOL::zombie_blood_exploison, 12},
        {POOL::smock_of_bazoka, 16},
        {POOL::main_exploison, 6},
        {POOL::main_exploison_small, 4},
        {POOL::effect_freeze, 12},
        {POOL::fire_of_enemies, 12},
        {POOL::remove_item, 8},
        {POOL::text_blood, 30},
        {POOL::freeze_range, 2},
    };
    for (const auto& [kind, size] : sizes)
        pools.AddPool(kind, PoolPath(kind), size);
    // These are plain strings that must match AddCopied letter for letter.
    pools.copied.bigBlood = "Effects/BigBlood";
    pools.copied.bossBlood = "Effects/BloodBoss";
    pools.copied.bossExplosion = "Effects/ExplosionBoss";
    // In the order of the stages, so the first entry is the fire of stage 1.
    pools.copied.homeFires = {"Effects/FireOfHome_level1", "Effects/FireOfHome_level2",
                              "Effects/FireOfHome_level3"};
    pools.copied.bigBombFlash = "Effects/WhiteOfBigBom";
}

}  // namespace game::content
