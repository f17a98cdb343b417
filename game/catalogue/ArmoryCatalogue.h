#pragma once
// The catalogue of guns, defences and supports, kept across scene loads. It holds every
// record in designer order and the guns equipped for battle; at start-up, right after the save
// file is read, it binds every record to its saved state.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/catalogue/DefenseData.h"
#include "game/catalogue/GunData.h"
#include "game/catalogue/SupportData.h"

namespace game {

class ArmoryCatalogue : public engine::Component {
public:
    ArmoryCatalogue(std::vector<GunData> guns, std::vector<DefenseData> defenses,
                    std::vector<SupportData> supports);

    // The first catalogue to be created becomes Instance and survives scene loads; a later
    // one destroys its own object.
    void Awake() override;

    // Binds every gun, then every defence and support, then saves the player data.
    void Init();
    [[nodiscard]] GunData* GetWeapon(Kinds::WEAPON _weapon);
    [[nodiscard]] DefenseData* GetDefense(Kinds::DEFENSE _defense);
    [[nodiscard]] SupportData* GetSupport(Kinds::SUPPORT _support);

    static engine::Ref<ArmoryCatalogue> Instance;

    std::vector<GunData> LIST_WEAPON;
    // The guns taken into battle, in the order the battle shows them; the first is the gun
    // the battle starts with and falls back to.
    std::vector<GunData*> equippedGuns;
    std::vector<DefenseData> LIST_DEFENSE;
    std::vector<SupportData> LIST_SUPPORT;
};

}  // namespace game
