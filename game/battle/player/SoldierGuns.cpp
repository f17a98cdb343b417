/*
 * Makes the hands of the equipped guns and switches between them. Arm fills guns_, and Choose
 * walks that whole list by weapon kind, keeping current_ and currentHand_ in step.
 */
#include "game/battle/player/SoldierGuns.h"

#include "engine/platform/Log.h"
#include "game/battle/BattleContext.h"
#include "game/battle/player/Soldier.h"
#include "game/catalogue/GunData.h"
#include "game/foundation/EventHub.h"

namespace game {

GunHand* SoldierGuns::Gun::Hand() const {
    engine::GameObject* object = hand.Get();
    return object ? object->GetComponent<GunHand>() : nullptr;
}

void SoldierGuns::Arm(const std::vector<GunData*>& guns, Soldier& soldier) {
    for (GunData* record : guns) {
        if (!record) continue;
        // The entry is added before its hand is made, so a gun whose template is missing stays
        // listed with an empty hand, which Choose passes over.
        Gun& gun = guns_.emplace_back(Gun{record, nullptr});
        engine::GameObject* hand = battle_.TryInstantiate(record->objPrefabHand);
        if (!hand) {
            engine::Log::Error("no hand template is called \"", record->objPrefabHand, "\"");
            continue;
        }
        hand->SetActive(false);
        gun.hand = hand;
        soldier.Grip(*hand);
    }
}

void SoldierGuns::Choose(Kinds::WEAPON kind) {
    for (Gun& gun : guns_) {
        engine::GameObject* object = gun.hand.Get();
        if (gun.record->State().eWeapon != kind) {
            if (object) object->SetActive(false);
            continue;
        }
        GunHand* hand = gun.Hand();
        if (!object || !hand) continue;
        object->SetActive(true);
        // Both current values are set before the change is posted, so a listener that asks for the
        // chosen gun gets the new one.
        currentHand_ = hand;
        current_ = gun.record;
        EventHub::PostChangedWeapon(*gun.record);
        hand->TakeFigures(*gun.record);
    }
}

}  // namespace game
