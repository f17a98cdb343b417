#include "game/screens/armory/ArmoryRow.h"

#include "engine/core/GameObject.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/services/GameServices.h"

namespace game {

void ArmoryRow::ShowEquipped(bool equipped) {
    engine::Button* equip = buEquip.Get();
    if (!equip) return;
    if (auto* picture = equip->gameObject().GetComponent<engine::Image>())
        picture->SetSprite(equipped ? sprButtonEquiped : sprButtonGray);
    // The grey button says what it does; the equipped one shows its tick.
    if (engine::GameObject* words = ui::UiBuilder::FindObject(equip->gameObject(), "Caption"))
        words->SetActive(!equipped);
}

void ArmoryRow::WireRow() {
    engine::GameObject& row = gameObject();
    buThis = row.GetComponent<engine::Button>();
    buEquip = ui::UiBuilder::Find<engine::Button>(row, "buEquip");
    txtName = ui::UiBuilder::Find<engine::Text>(row, "txtName");
    imaIcon = ui::UiBuilder::Find<engine::Image>(row, "imaIcon");
    sprButtonGray = ArmoryLook::Art("ui/button_equip");
    sprButtonEquiped = ArmoryLook::Art("ui/button_equiped");
    for (engine::Button* button : {buThis.Get(), buEquip.Get()}) {
        if (!button) continue;
        button->onClick.AddListener(this, [this, pressed = engine::Ref<engine::Button>(button)] {
            if (pressed) SetButton(*pressed);
        });
    }
}

void ArmoryRow::ShowUnlockReward(std::optional<Kinds::REWARD> reward) {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    if (!data || !data->LINKS.showReward) return;
    const GameCatalogue& game = GameServices::Of(*data).gameCatalogue();
    data->LINKS.showReward(reward ? game.GetReward(*reward) : nullptr);
}

int ArmoryRow::LevelsWon() {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    return data ? data->Record().GetTotalPlayerLevel() : 0;
}

}  // namespace game
