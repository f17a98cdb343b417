/*
 * Computes a gun's damage and upgrade price from the designer's per-level lists, and maps each gun
 * kind to its unlock reward. Damage also depends on the bound upgrades, while the price does not.
 * The live state starts from a copy of the designer's defaults and is replaced by the player's
 * entry on Bind.
 */
#include "game/catalogue/GunData.h"

#include "engine/platform/Log.h"
#include "game/catalogue/RecordState.h"
#include "game/catalogue/SingleFloat.h"

namespace game {
namespace {

using UPGRADE = Kinds::KIND_OF_UPGRADE;

constexpr float kDamage5 = 1.05f;
constexpr float kDamage10 = 1.1f;

// The state a fresh binding starts from: the designer default, without the magazine count.
GunData::Saved FreshState(const GunData::Saved& original) {
    // Every field but iCurrentAmmoInMagazine is copied, so that one stays 0 whatever ORIGINAL_DATA
    // holds. A field added to Saved must be copied here as well, or its designer value is lost.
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
    return LiveState(state_, FreshState(ORIGINAL_DATA));
}

const GunData::Saved& GunData::State() const {
    // An unbound const record reads ORIGINAL_DATA itself, including the magazine count that
    // FreshState leaves out.
    return state_ ? *state_ : ORIGINAL_DATA;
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
    // A value outside the listed kinds gets the same reward as colt_python.
    return R::unlock_gun_glock;
}

bool GunData::Unlock() {
    return UnlockRecord(*this);
}

int GunData::GetDamage(ITEM_LEVEL level) const {
    auto index = static_cast<std::size_t>(EnumValue(level));
    // A level beyond the end of the list deals 0 instead of reading past it.
    int d = index < LIST_DAMAGE.size() ? LIST_DAMAGE[index] : 0;
    // Each upgrade truncates before the next applies, so the order and the rounding matter. A
    // damage of 19 becomes 19.95, cut to 19, then 20.9, cut to 20; multiplying by both factors
    // first would give 21.
    if (upgrades_.IsOn(UPGRADE::weapon_damage5)) d = TruncateToInt(Single(d) * kDamage5);
    if (upgrades_.IsOn(UPGRADE::weapon_damage_10)) {
        d = TruncateToInt(Single(d) * kDamage10);
    }
    engine::Log::Info("DAMAGE: ", d);
    return d;
}

int GunData::GetPriceToUpgrade(ITEM_LEVEL level) const {
    // The top level is answered before the list is read, so a seventh price entry would have no
    // effect.
    if (level == ITEM_LEVEL::level_7) return 0;
    auto index = static_cast<std::size_t>(EnumValue(level));
    return index < LIST_UPGRADE_PRICE.size() ? LIST_UPGRADE_PRICE[index] : 0;
}

bool GunData::UnlockWithLevels(int levelsWon) {
    return UnlockRecordWithLevels(*this, levelsWon);
}

void GunData::Bind(std::vector<std::shared_ptr<Saved>>& saved) {
    // The key is eWeapon, and the default handed over has passed through FreshState, so its
    // magazine count is 0.
    state_ = BindState(saved, std::make_shared<Saved>(FreshState(ORIGINAL_DATA)), &Saved::eWeapon);
}

}  // namespace game
