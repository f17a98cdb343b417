/*
 * Ties the gun, defence and support records to two outside sources at two different times. The
 * upgrades are bound on construction; the saved states come later through Bind, which then
 * rebuilds the equipped list from them. Lookups compare the kind held in each record's state and
 * hand out pointers into the catalogue's own lists.
 */
#include "game/catalogue/ArmoryCatalogue.h"

namespace game {

ArmoryCatalogue::ArmoryCatalogue(std::vector<GunData> guns, std::vector<DefenseData> defenses,
                                 std::vector<SupportData> supports, const PriceUnitConfig& prices,
                                 const UpgradeCatalogue& upgrades)
    : LIST_WEAPON(std::move(guns)),
      LIST_DEFENSE(std::move(defenses)),
      LIST_SUPPORT(std::move(supports)),
      prices_(prices) {
    // The loops walk the members, because the parameters have been moved from by now.
    for (GunData& gun : LIST_WEAPON)
        gun.BindUpgrades(upgrades);
    for (DefenseData& defense : LIST_DEFENSE)
        defense.BindUpgrades(upgrades);
    for (SupportData& support : LIST_SUPPORT)
        support.BindUpgrades(upgrades);
}

void ArmoryCatalogue::Bind(std::vector<std::shared_ptr<GunData::Saved>>& guns,
                           std::vector<std::shared_ptr<DefenseData::Saved>>& defenses,
                           std::vector<std::shared_ptr<SupportData::Saved>>& supports) {
    for (GunData& gun : LIST_WEAPON)
        gun.Bind(guns);
    for (DefenseData& defense : LIST_DEFENSE)
        defense.Bind(defenses, prices_);
    for (SupportData& support : LIST_SUPPORT)
        support.Bind(supports);
    // This comes last because it reads bEquipped, which must already come from the player's
    // states.
    ListEquippedGuns();
}

void ArmoryCatalogue::ListEquippedGuns() {
    // Emptying the list first lets it be rebuilt after any change of equipment without listing a
    // gun twice.
    equippedGuns.clear();
    for (GunData& gun : LIST_WEAPON) {
        // The pointers aim into LIST_WEAPON, so adding, removing or reordering its records makes
        // this list stale.
        if (gun.State().bEquipped) equippedGuns.push_back(&gun);
    }
}

GunData* ArmoryCatalogue::GetWeapon(Kinds::WEAPON kind) {
    for (GunData& gun : LIST_WEAPON) {
        if (gun.State().eWeapon == kind) return &gun;
    }
    return nullptr;
}

DefenseData* ArmoryCatalogue::GetDefense(Kinds::DEFENSE kind) {
    for (DefenseData& defense : LIST_DEFENSE) {
        if (defense.State().eDefense == kind) return &defense;
    }
    return nullptr;
}

SupportData* ArmoryCatalogue::GetSupport(Kinds::SUPPORT kind) {
    for (SupportData& support : LIST_SUPPORT) {
        if (support.State().eSupport == kind) return &support;
    }
    return nullptr;
}

}  // namespace game
