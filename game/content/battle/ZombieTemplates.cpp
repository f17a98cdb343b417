#include "game/content/battle/ZombieTemplates.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/ZombieSpawner.h"
#include "game/battle/effects/BattleEffects.h"
#include "game/battle/effects/FallenZombie.h"
#include "game/battle/zombies/WalkingZombie.h"
#include "game/content/DesignerData.h"
#include "game/content/battle/BattleArt.h"
#include "game/content/battle/ShooterTemplates.h"
#include "game/foundation/EnumNames.h"

namespace game::content {
namespace {

using E = Kinds;

// Drawing order of the pieces inside a zombie (its rig's parts take 0 and up).
constexpr int kWeaponOrder = 28;
constexpr int kShieldOrder = 29;
constexpr int kHatOrder = 30;
constexpr int kBarOrder = 40;

// How a kind looks beyond its rig: its walking clip and the size of its body (the box that
// meets the line's trigger area, from the zombie's origin), its ice and its fire.
struct KindLook {
    const char* walk;
    engine::Vec2 body;
    engine::Vec2 bodyOffset;
    float iceScale;
    float fireScale;
};

constexpr KindLook kWalker{"walk", {0.5f, 1.0f}, {0.0f, 0.5f}, 0.75f, 0.9f};
constexpr KindLook kBigWalker{"walk", {0.7f, 1.3f}, {0.0f, 0.65f}, 0.95f, 1.15f};
constexpr KindLook kCrawler{"walk", {0.9f, 0.6f}, {0.0f, 0.3f}, 0.7f, 0.8f};
constexpr KindLook kFlyer{"fly", {0.6f, 0.5f}, {0.0f, 0.0f}, 0.55f, 0.6f};
constexpr KindLook kBoss{"walk", {1.8f, 2.6f}, {0.0f, 1.3f}, 1.9f, 2.2f};

const KindLook& LookOf(E::ZOMBIE kind) {
    switch (kind) {
        case E::ZOMBIE::zombie_3:
        case E::ZOMBIE::zombie_6:
            return kBigWalker;
        case E::ZOMBIE::dog:
        case E::ZOMBIE::spdier_blue:
        case E::ZOMBIE::spider_yellow:
            return kCrawler;
        case E::ZOMBIE::ruoi:
        case E::ZOMBIE::muoi:
            return kFlyer;
        case E::ZOMBIE::boss_mug:
        case E::ZOMBIE::boss_soldier:
        case E::ZOMBIE::boss_frog:
            return kBoss;
        default:
            return kWalker;
    }
}

// A gear renderer on the rig's mount, hidden until a release puts something on it; none when
// the kind's rig has no such mount.
engine::Ref<engine::SpriteRenderer> GearMount(engine::GameObject& zombie, const engine::Rig& rig,
                                              const char* point, int order) {
    if (!rig.points().count(point)) return nullptr;
    engine::GameObject& mount = MountAt(zombie, rig, point, point);
    auto& renderer = mount.AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingOrder(order);
    mount.SetActive(false);
    return &renderer;
}

// The weapon, shield and hat mounts of a zombie or of its fallen body.
void MountGear(engine::GameObject& go, const engine::Rig& rig, GearMounts& mounts) {
    mounts.weapon = GearMount(go, rig, "weapon", kWeaponOrder);
    mounts.shield = GearMount(go, rig, "shield", kShieldOrder);
    mounts.hat = GearMount(go, rig, "hat", kHatOrder);
}

// The small bar over a walker: its frame, and the fill that shrinks from the right.
engine::GameObject* HpBar(engine::GameObject& zombie, const engine::Rig& rig) {
    if (!rig.points().count("bar")) return nullptr;
    engine::Vec2 at = RestPointOf(rig, "bar") + engine::Vec2{0.0f, 0.15f};
    auto frameSprite = SpriteNamed("ui/zombie_bar_frame");
    auto& frame = AddSprite(zombie, "bar", frameSprite, {at.x, at.y, 0.0f}, kBarOrder);
    engine::Vec2 fill =
        frameSprite ? frameSprite->PointInUnits("fill").value_or(engine::Vec2{}) : engine::Vec2{};
    return &AddSprite(frame.gameObject(), "fill", SpriteNamed("ui/zombie_bar_fill"),
                      {fill.x, fill.y, 0.0f}, kBarOrder + 1)
                .gameObject();
}

// The rig with its animator; nullptr when the kind has no rig.
std::shared_ptr<engine::Rig> Dress(engine::GameObject& character, E::ZOMBIE kind) {
    auto rig = engine::Resources::Load<engine::Rig>(EnumName(kind));
    if (!rig) return nullptr;
    rig->Build(character);
    auto& animator = character.AddComponent<engine::Animator>();
    animator.SetRig(rig);
    // A crowd's limbs only show: a run that draws nothing leaves them be.
    animator.SetPosesUnseen(false);
    return rig;
}

Zombie& AddWalker(engine::GameObject& go, BattleContext& battle, ZombieData& record,
                  const KindLook& look) {
    auto& walker = go.AddComponent<WalkingZombie>(battle, record);
    walker.walkClip = look.walk;
    walker.attackClip = "attack";
    walker.dieClip = "die";
    return walker;
}

// A zombie of the battle's record of its kind.
void BuildZombie(engine::GameObject& go, BattleContext& battle, E::ZOMBIE kind) {
    const KindLook& look = LookOf(kind);
    auto rig = Dress(go, kind);
    ZombieData* record = battle.spawner().Record(kind);
    if (!record)
        throw std::logic_error("the battle has no record of " + std::string(EnumName(kind)));
    Zombie* shooter = AddShooter(go, battle, *record, rig.get());
    Zombie& zombie = shooter ? *shooter : AddWalker(go, battle, *record, look);
    zombie.animator = go.GetComponent<engine::Animator>();
    auto& body = go.AddComponent<engine::BoxCollider2D>(look.body);
    body.SetOffset(look.bodyOffset);
    zombie.iceScale = {look.iceScale, look.iceScale};
    zombie.fireScale = {look.fireScale, look.fireScale};
    if (!rig) return;
    // The centre the game measures from stays where the body stands at rest: what a zombie
    // is hit by never depends on how far its walk has swung it, drawn or not.
    zombie.centre = &RestMountAt(go, *rig, "center", "center");
    zombie.centreOffset = RestPointOf(*rig, "center");
    // The ice stands on the ground under the zombie.
    engine::GameObject& ice = engine::CreateGameObject("freeze", &go.transform());
    ice.transform().SetLocalPosition({RestPointOf(*rig, "freeze").x, -0.1f, 0.0f});
    zombie.iceSpot = &ice;
    MountGear(go, *rig, zombie.gearMounts);
    if (!record->bIsBoss) zombie.hpBarFill = HpBar(go, *rig);
}

void BuildFallen(engine::GameObject& go, E::ZOMBIE kind) {
    auto rig = Dress(go, kind);
    auto& fallen = go.AddComponent<FallenZombie>();
    fallen.dieClip = "die";
    fallen.animator = go.GetComponent<engine::Animator>();
    if (!rig) return;
    MountGear(go, *rig, fallen.gearMounts);
}

}  // namespace

void AddZombieTemplates(BattleTemplates& templates, const DesignerData& data) {
    for (const ZombieData& record : data.zombies) {
        E::ZOMBIE kind = record.eZombie;
        templates.Add(record.objPrefab, std::string(EnumName(kind)),
                      [kind](engine::GameObject& go, BattleContext& battle) {
                          BuildZombie(go, battle, kind);
                      });
        templates.Add(BattleEffects::FallenTemplate(record.objPrefab),
                      std::string(EnumName(kind)) + "_fallen",
                      [kind](engine::GameObject& go, BattleContext&) { BuildFallen(go, kind); });
    }
}

}  // namespace game::content
