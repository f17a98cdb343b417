#include "game/screens/widgets/Board.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/foundation/EventHub.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/ScreenManager.h"
#include "game/screens/TutorialGate.h"
#include "game/screens/UiPanel.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

ui::UiNode Board::Layout(std::string name, engine::Vec2 at) {
    using namespace ui;
    // The number stands where the art leaves room for it, right of the gem.
    return Press(std::move(name), "ui/counter_gem", at)
        .NoPressedArt()
        .With({Label("txtValue", "", {40, 0}, {220, 70}, kBodySize + 4.0f)
                   .Ink(kGold)
                   .Align(engine::HorizontalAlign::Left)});
}

void Board::Awake() {
    buButtonThis = gameObject().GetComponent<engine::Button>();
    txtValue = ui::UiBuilder::Find<engine::Text>(gameObject(), "txtValue");
    if (buButtonThis) {
        buButtonThis->onClick.AddListener([self = engine::Ref<Board>(this)] {
            if (self) self->SetButton();
        });
    }
}

void Board::OnEnable() {
    EventHub::OnUpdatedBoard.Subscribe(this, &Board::ShowValue);
    ShowValue();
}

void Board::OnDisable() {
    EventHub::OnUpdatedBoard.Unsubscribe(this, &Board::ShowValue);
}

void Board::Update() {
    ShowValue();
}

void Board::ShowGems(engine::Text* text) {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    if (!data || !text) return;
    std::string value = std::to_string(data->THE_DATA_PLAYER().iGem);
    if (text->text() != value) text->SetText(std::move(value));
}

void Board::ShowValue() {
    ShowGems(txtValue.Get());
}

void Board::SetButton() {
    PopupStack* manager = PopupStack::Instance.Get();
    if (!manager || !TutorialGate::Allows()) return;
    UiPanel::Sound(vocab::SoundPlayer::SOUND::ui_click_next);
    if (eType == TYPE::gem) manager->Show(PopupStack::POP_UP::shop);
}

}  // namespace game
