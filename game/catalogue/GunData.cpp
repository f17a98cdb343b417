#include "game/catalogue/GunData.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/RecordState.h"
#include "game/catalogue/SingleFloat.h"
#include "game/catalogue/UpgradeCatalogue.h"
#include "game/progress/PlayerProgress.h"

namespace game {
namespace {

using UPGRADE = Kinds::KIND_OF_UPGRADE;

constexpr float kDamage5 = 1.05f;
constexpr float kDamage10 = 1.1f;

// The state a fresh binding starts from: the designer default, without the magazine count.
GunData::Saved FreshState(const GunData::Saved& original) {
    GunData::Saved fresh;
    fresh.eWeapon = original.eWeapon;
    fresh.eLevel = original.eLevel;
    fresh.bUnlocked = original.bUnlocked;
    fresh.bEquipped = original.bEquipped;
    fresh.iCurrentAmmo = original.iCurrentAmmo;
    fresh.bIsDefaultGun = original.bIsDefaultGun;
    return fresh;
}

}  // namespace

GunData::Saved& GunData::State() {
    return LiveState(m_data, FreshState(ORIGINAL_DATA));
}

const GunData::Saved& GunData::State() const {
    return m_data ? *m_data : ORIGINAL_DATA;
}

Kinds::REWARD GunData::UnlockReward(WEAPON weapon) {
    using R = Kinds::REWARD;
    switch (weapon) {
        case WEAPON::colt_python:
            return R::unlock_gun_glock;
        case WEAPON::shotgun:
            return R::unlock_gun_shotgun;
        case WEAPON::shotgun2barrel:
            return R::unlock_gun_double_shotgun;
        case WEAPON::fn_p90:
            return R::unlock_gun_ar15;
        case WEAPON::ak47:
            return R::unlock_gun_ak47;
        case WEAPON::m16:
            return R::unlock_gun_m16;
        case WEAPON::m134:
            return R::unlock_gun_minigun;
        case WEAPON::firegun:
            return R::unlock_gun_firegun;
        case WEAPON::bazoka:
            return R::unlock_gun_bazoka;
        case WEAPON::stun_gun:
            return R::unlock_gun_electric;
    }
    return R::unlock_gun_glock;
}

void GunData::SetUnlocked(bool value) {
    Saved& data = State();
    if (!data.bUnlocked && value) {
        if (PlayerProgress* manager = PlayerProgress::Instance.Get()) {
            if (manager->LINKS.showReward) {
                manager->LINKS.showReward(manager->GetReward(UnlockReward(data.eWeapon)));
            }
        }
    }
    data.bUnlocked = value;
}

int GunData::GetDamage(ITEM_LEVEL _level) const {
    auto index = static_cast<std::size_t>(EnumValue(_level));
    int d = index < LIST_DAMAGE.size() ? LIST_DAMAGE[index] : 0;
    if (UpgradeCatalogue::IsOn(UPGRADE::weapon_damage5)) d = TruncateToInt(Single(d) * kDamage5);
    if (UpgradeCatalogue::IsOn(UPGRADE::weapon_damage_10)) {
        d = TruncateToInt(Single(d) * kDamage10);
    }
    engine::Log::Info("DAMAGE: ", d);
    return d;
}

int GunData::GetPriceToUpgrade(ITEM_LEVEL _level) const {
    if (_level == ITEM_LEVEL::level_7) return 0;
    auto index = static_cast<std::size_t>(EnumValue(_level));
    return index < LIST_UPGRADE_PRICE.size() ? LIST_UPGRADE_PRICE[index] : 0;
}

void GunData::CheckUnlockWithLevel() {
    UnlockByLevel(*this);
}

void GunData::Init() {
    auto fresh = std::make_shared<Saved>(FreshState(ORIGINAL_DATA));
    if (PlayerProgress* manager = PlayerProgress::Instance.Get()) {
        fresh = BindState(manager->Record().LIST_WEAPON, fresh, &Saved::eWeapon);
    }
    m_data = fresh;
    if (!m_data->bEquipped) return;
    if (ArmoryCatalogue* catalogue = ArmoryCatalogue::Instance.Get()) {
        auto& equipped = catalogue->equippedGuns;
        if (std::find(equipped.begin(), equipped.end(), this) == equipped.end()) {
            equipped.push_back(this);
        }
    }
}

}  // namespace game
