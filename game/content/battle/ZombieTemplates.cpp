#include "game/content/battle/ZombieTemplates.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/Resources.h"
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

// The record the zombie is built for: the battle spawner's copy, else the designer data's.
ZombieData* RecordOf(E::ZOMBIE kind) {
    if (ZombieSpawner* spawner = ZombieSpawner::Instance.Get()) {
        if (ZombieData* record = spawner->GetZombie(kind)) return record;
    }
    auto data = engine::Resources::Load<DesignerData>(DesignerData::kResourcePath);
    if (!data) return nullptr;
    for (ZombieData& record : data->zombies) {
        if (record.eZombie == kind) return &record;
    }
    return nullptr;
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
template <class Wearer>
void MountGear(engine::GameObject& go, const engine::Rig& rig, Wearer& wearer) {
    wearer.sprItem_Weapon = GearMount(go, rig, "weapon", kWeaponOrder);
    wearer.sprItem_Shield = GearMount(go, rig, "shield", kShieldOrder);
    wearer.sprItem_Hat = GearMount(go, rig, "hat", kHatOrder);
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

Zombie& AddWalker(engine::GameObject& go, const KindLook& look) {
    auto& walker = go.AddComponent<WalkingZombie>();
    walker.aniMove = look.walk;
    walker.aniAttack = "attack";
    walker.aniDie = "die";
    return walker;
}

void BuildZombie(engine::GameObject& go, E::ZOMBIE kind) {
    const KindLook& look = LookOf(kind);
    auto rig = Dress(go, kind);
    ZombieData* record = RecordOf(kind);
    Zombie* shooter = record ? AddShooter(go, *record, rig.get()) : nullptr;
    Zombie& zombie = shooter ? *shooter : AddWalker(go, look);
    zombie.DATA = record;
    zombie.m_animator = go.GetComponent<engine::Animator>();
    auto& body = go.AddComponent<engine::BoxCollider2D>(look.body);
    body.SetOffset(look.bodyOffset);
    zombie.vScaleOfFree = {look.iceScale, look.iceScale, 1.0f};
    zombie.vScaleOfFire = {look.fireScale, look.fireScale, 1.0f};
    if (!rig) return;
    // The centre the game measures from stays where the body stands at rest: what a zombie
    // is hit by never depends on how far its walk has swung it, drawn or not.
    zombie._tranOfCenter = &RestMountAt(go, *rig, "center", "center");
    zombie.vCenterOffset = RestPointOf(*rig, "center");
    // The ice stands on the ground under the zombie.
    engine::GameObject& ice = engine::CreateGameObject("freeze", &go.transform());
    ice.transform().SetLocalPosition({RestPointOf(*rig, "freeze").x, -0.1f, 0.0f});
    zombie._tranOfFreeze = &ice;
    MountGear(go, *rig, zombie);
    if (!zombie.DATA || !zombie.DATA->bIsBoss) zombie._tranOfHpBar = HpBar(go, *rig);
}

void BuildFallen(engine::GameObject& go, E::ZOMBIE kind) {
    auto rig = Dress(go, kind);
    auto& fallen = go.AddComponent<FallenZombie>();
    fallen.aniDie = "die";
    fallen.m_animator = go.GetComponent<engine::Animator>();
    if (!rig) return;
    MountGear(go, *rig, fallen);
}

}  // namespace

void RegisterZombieTemplates(const DesignerData& data) {
    for (const ZombieData& record : data.zombies) {
        E::ZOMBIE kind = record.eZombie;
        engine::Resources::RegisterPrefab(
            record.objPrefab, {std::string(EnumName(kind)),
                               [kind](engine::GameObject& go) { BuildZombie(go, kind); }});
        engine::Resources::RegisterPrefab(
            BattleEffects::FallenTemplate(record.objPrefab),
            {std::string(EnumName(kind)) + "_fallen",
             [kind](engine::GameObject& go) { BuildFallen(go, kind); }});
    }
}

}  // namespace game::content
