#include "game/catalogue/ArmoryCatalogue.h"

#include "game/catalogue/PersistentInstance.h"
#include "game/progress/PlayerProgress.h"

namespace game {

engine::Ref<ArmoryCatalogue> ArmoryCatalogue::Instance;

ArmoryCatalogue::ArmoryCatalogue(std::vector<GunData> guns, std::vector<DefenseData> defenses,
                                 std::vector<SupportData> supports)
    : LIST_WEAPON(std::move(guns)),
      LIST_DEFENSE(std::move(defenses)),
      LIST_SUPPORT(std::move(supports)) {}

void ArmoryCatalogue::Awake() {
    TakePersistentInstance(Instance, *this);
}

void ArmoryCatalogue::Init() {
    equippedGuns.clear();
    for (GunData& gun : LIST_WEAPON)
        gun.Init();
    for (DefenseData& defense : LIST_DEFENSE)
        defense.Init();
    for (SupportData& support : LIST_SUPPORT)
        support.Init();
    if (PlayerProgress* manager = PlayerProgress::Instance.Get()) manager->ProgressChanged();
}

GunData* ArmoryCatalogue::GetWeapon(Kinds::WEAPON _weapon) {
    for (GunData& gun : LIST_WEAPON) {
        if (gun.State().eWeapon == _weapon) return &gun;
    }
    return nullptr;
}

DefenseData* ArmoryCatalogue::GetDefense(Kinds::DEFENSE _defense) {
    for (DefenseData& defense : LIST_DEFENSE) {
        if (defense.State().eDefense == _defense) return &defense;
    }
    return nullptr;
}

SupportData* ArmoryCatalogue::GetSupport(Kinds::SUPPORT _support) {
    for (SupportData& support : LIST_SUPPORT) {
        if (support.State().eSupport == _support) return &support;
    }
    return nullptr;
}

}  // namespace game
