#include "game/content/battle/SoldierTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/effects/Flipbook.h"
#include "game/battle/effects/LifeTimer.h"
#include "game/battle/player/Bazooka.h"
#include "game/battle/player/BulletGun.h"
#include "game/battle/player/FlameGun.h"
#include "game/battle/player/LightningBolt.h"
#include "game/battle/player/Shotgun.h"
#include "game/battle/player/Soldier.h"
#include "game/battle/player/StunGun.h"
#include "game/content/DesignerData.h"
#include "game/content/battle/BattleArt.h"
#include "game/content/battle/PlayerLayout.h"
#include "game/foundation/EnumNames.h"

namespace game::content {
namespace {

using WEAPON = Kinds::WEAPON;
using Condition = engine::Animator::Condition;
using engine::GameObject;
using engine::Vec2;

// The one key under which the bolt is registered and which the stun gun is given, so both sides
// must use this constant.
constexpr const char* kElectricLine = "Effects/ElectricLine";
// At the flipbook's 40 frames per second a frame lasts 0.025 s, so 0.06 s is enough to show both
// frames of a two-frame flash.
constexpr float kFlashTime = 0.06f;

// The muzzle flash of a gun kind: its frames and tint.
struct FlashLook {
    const char* stem;
    int frames;
    engine::Color tint;
};

// Picks the flash by weapon; a gun without a case gets the plain two-frame one. A frame count of 1
// makes BuildHand leave out the flipbook.
FlashLook FlashOf(WEAPON gun) {
    switch (gun) {
        case WEAPON::shotgun:
        case WEAPON::shotgun2barrel:
        case WEAPON::m134:
        case WEAPON::bazoka:
            return {"guns/muzzle_flash_wide", 1, engine::Color::White()};
        case WEAPON::stun_gun:
            return {"guns/muzzle_spark", 2, engine::Color::White()};
        case WEAPON::firegun:
            return {"guns/muzzle_flash", 2, engine::Color::FromRgb(0xff9a3a)};
        default:
            return {"guns/muzzle_flash", 2, engine::Color::White()};
    }
}

// The points of a rocket path, from the muzzle on, in the hand's own units; the last one
// stands in for the touch.
const std::vector<Vec2> kFarPath{{1.3f, 0.1f}, {3.0f, 1.2f},  {5.0f, 2.0f},  {7.0f, 2.5f},
                                 {9.0f, 2.6f}, {11.0f, 2.3f}, {13.0f, 1.6f}, {14.0f, 1.0f}};
// All three paths start at the same muzzle point and differ in reach: the far one ends at x = 14,
// this one at 8 and the closer one at 4.
const std::vector<Vec2> kNearPath{{1.3f, 0.1f}, {2.5f, 0.8f}, {4.0f, 1.3f},
                                  {5.5f, 1.5f}, {7.0f, 1.3f}, {8.0f, 1.0f}};
const std::vector<Vec2> kCloserPath{{1.3f, 0.1f}, {2.2f, 0.5f}, {3.2f, 0.7f}, {4.0f, 0.6f}};

// Turns a list of points into child objects in the same order, so child i is point i of the path.
GameObject& PathGroup(GameObject& hand, const char* name, const std::vector<Vec2>& points) {
    GameObject& group = engine::CreateGameObject(name, &hand.transform());
    for (std::size_t i = 0; i < points.size(); ++i) {
        GameObject& point =
            engine::CreateGameObject("point_" + std::to_string(i), &group.transform());
        point.transform().SetLocalPosition({points[i].x, points[i].y, 0.0f});
    }
    return group;
}

GunHand& AddGun(GameObject& go, WEAPON gun, BattleContext& battle) {
    switch (gun) {
        case WEAPON::shotgun:
        case WEAPON::shotgun2barrel:
            return go.AddComponent<Shotgun>(battle);
        case WEAPON::firegun:
            return go.AddComponent<FlameGun>(battle);
        case WEAPON::stun_gun:
            return go.AddComponent<StunGun>(battle, kElectricLine);
        case WEAPON::bazoka: {
            auto& bazooka = go.AddComponent<Bazooka>(battle);
            bazooka.farPath = &PathGroup(go, "GROUP_PATH_FAR", kFarPath);
            bazooka.nearPath = &PathGroup(go, "GROUP_PATH_NEAR", kNearPath);
            bazooka.closePath = &PathGroup(go, "GROUP_PATH_CLOSER", kCloserPath);
            return bazooka;
        }
        default:
            return go.AddComponent<BulletGun>(battle);
    }
}

// The flame gun's first state flickers its nozzle; every gun has the soldier's recoil.
std::shared_ptr<engine::AnimationClip> Flicker() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "burn";
    clip->duration = 0.1f;
    // Both tracks return to 0 at the end, so a repeat starts without a jump. The track name must
    // match the "hand" child that BuildHand adds.
    clip->tracks["hand"].y = {{0.0f, 0.0f}, {0.05f, 2.0f}, {0.1f, 0.0f}};
    clip->tracks["hand"].rotation = {{0.0f, 0.0f}, {0.05f, 1.5f}, {0.1f, 0.0f}};
    return clip;
}

// A clip without tracks moves nothing; it gives the guns that do not flicker a state to rest in.
std::shared_ptr<engine::AnimationClip> Still() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "idle";
    clip->loop = true;
    return clip;
}

void BuildHand(GameObject& go, WEAPON gun, BattleContext& battle) {
    std::string name(EnumName(gun));
    auto picture = SpriteNamed("guns/" + name + "_hand");
    auto& hand = AddSprite(go, "hand", picture, {}, kGunOrder);

    FlashLook look = FlashOf(gun);
    Vec2 muzzle =
        picture ? picture->PointInUnits("muzzle").value_or(Vec2{1.2f, 0.0f}) : Vec2{1.2f, 0.0f};
    GameObject& flash = engine::CreateGameObject("objBeam", &hand.transform());
    flash.transform().SetLocalPosition({muzzle.x, muzzle.y, 0.0f});
    auto& flashPicture =
        flash.AddComponent<engine::SpriteRenderer>(SpriteNamed(std::string(look.stem) + "_0"));
    flashPicture.SetSortingOrder(kFlashOrder);
    flashPicture.SetColor(look.tint);
    if (look.frames > 1)
        flash.AddComponent<Flipbook>(FramesOf(look.stem, look.frames), 40.0f, true);
    flash.AddComponent<LifeTimer>(LifeEnd::Active, kFlashTime);
    flash.SetActive(false);

    auto& animator = go.AddComponent<engine::Animator>();
    animator.AddState(gun == WEAPON::firegun ? "burn" : "idle",
                      gun == WEAPON::firegun ? Flicker() : Still());
    auto soldier = engine::Resources::Load<engine::Rig>("soldier");
    if (auto shake = soldier ? soldier->clip("gun_shake") : nullptr) {
        animator.AddState("gun_shake", std::make_shared<engine::AnimationClip>(*shake));
    }

    GunHand& weapon = AddGun(go, gun, battle);
    weapon.flash = &flash;
    weapon.animator = &animator;
    weapon.recoilClip = "gun_shake";
}

void BuildElectricLine(GameObject& go, BattleContext& /*battle*/) {
    LightningBolt::Looks looks{SpriteNamed("projectiles/electric_line_0"),
                               SpriteNamed("projectiles/electric_line_1")};
    auto& bolt = go.AddComponent<LightningBolt>(looks);
    bolt.line = &AddSprite(go, "line", looks[0], {}, kBoltOrder);
}

void AddBodyStates(engine::Animator& animator) {
    auto when = [](int value) {
        return std::vector<Condition>{{"AnimationState", Condition::Test::Equals, value}};
    };
    // Walking and standing follow the state at once; a shot's kick and a throw play out.
    animator.AddTransition("idie", "walk", when(Soldier::kWalkState));
    animator.AddTransition("idie", "shooting", when(Soldier::kShotState));
    animator.AddTransition("walk", "idie", when(Soldier::kIdleState));
    animator.AddTransition("walk", "shooting", when(Soldier::kShotState));
    animator.AddTransition("shooting", "idie", when(Soldier::kIdleState), true);
    animator.AddTransition("shooting", "walk", when(Soldier::kWalkState), true);
    animator.AddTransition("throw", "idie", {}, true);
    animator.SetDefaultState("idie");
}

// Looks a part up in the rig's data and converts its position from pixels to world units; an
// unknown name gives (0, 0).
Vec2 PartPosition(const engine::Rig& rig, std::string_view name) {
    for (const engine::RigPart& part : rig.parts()) {
        if (part.name == name) return part.position / engine::Rig::kPixelsPerUnit;
    }
    return {};
}

}  // namespace

void AddSoldierTemplates(BattleTemplates& templates, const DesignerData& data) {
    for (const GunData& record : data.guns) {
        WEAPON gun = record.ORIGINAL_DATA.eWeapon;
        templates.Add(record.objPrefabHand, std::string(EnumName(gun)) + "_hand",
                      [gun](GameObject& go, BattleContext& battle) { BuildHand(go, gun, battle); });
    }
    templates.Add(kElectricLine, "ElectricLine", BuildElectricLine);
}

void BuildSoldier(BattleContext& battle) {
    GameObject& go = engine::CreateGameObject("Soldier");
    go.transform().SetLocalPosition(kSoldierAt);
    go.AddComponent<engine::SortingGroup>().SetSortingOrder(kSoldierOrder);
    auto& soldier = go.AddComponent<Soldier>(battle);
    battle.Join(soldier);
    auto rig = engine::Resources::Load<engine::Rig>("soldier");
    if (!rig) return;
    rig->Build(go);
    auto& animator = go.AddComponent<engine::Animator>();
    animator.SetRig(rig);
    AddBodyStates(animator);
    soldier.animator = &animator;
    soldier.body = RigPartObject(go, "body");
    // Each gun brings its own arms: the rig's stand-in hand is not drawn.
    if (GameObject* standIn = RigPartObject(go, "hand")) standIn->SetActive(false);
    soldier.grip = PartPosition(*rig, "hand");
    soldier.throwingHand = RigPartObject(go, "throw");
    GameObject& item = MountAt(go, *rig, "item", "item");
    auto& held = item.AddComponent<engine::SpriteRenderer>();
    held.SetSortingOrder(kFlashOrder);
    soldier.heldItem = &held;
}

}  // namespace game::content
