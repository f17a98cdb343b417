/*
 * Loads a row's two equip pictures and sends both of its buttons to the derived row's Pressed,
 * with shortcuts to the reward popup and the player's level count.
 */
#include "game/screens/armory/ArmoryRow.h"

#include "engine/core/GameObject.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/RewardRoute.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/services/GameServices.h"

namespace game {

void ArmoryRow::ShowEquipped(bool equipped) {
    // Both sprites are null until Wire has run, so Wire must come first, as it does in
    // ArmoryList::Fill.
    widgets_.equipFace->SetSprite(equipped ? equipped_ : grey_);
    // The grey button says what it does; the equipped one shows its tick.
    widgets_.equipCaption->SetActive(!equipped);
}

void ArmoryRow::Wire() {
    grey_ = ArmoryLook::Art("ui/button_equip");
    equipped_ = ArmoryLook::Art("ui/button_equiped");
    for (engine::Button* button : {widgets_.button.Get(), widgets_.equip.Get()}) {
        // Pressed gets the button itself, so one handler can tell the two apart; the Ref is tested
        // in case the button is gone by then.
        button->onClick.AddListener(this, [this, pressed = engine::Ref<engine::Button>(button)] {
            if (pressed) Pressed(*pressed);
        });
    }
}

void ArmoryRow::ShowUnlockReward(GameServices& services, std::optional<Kinds::REWARD> reward) {
    services.rewards().Show(reward ? services.gameCatalogue().GetReward(*reward) : nullptr);
}

int ArmoryRow::LevelsWon(const GameServices& services) {
    return services.progress().Record().GetTotalPlayerLevel();
}

}  // namespace game
