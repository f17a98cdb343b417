/*
 * A gem counter that is also a button: its number is refreshed by the hub's event and again in
 * Update, both through ShowValue. A press passes the tutorial gate first, then plays the click and
 * may open the shop.
 */
#include "game/screens/widgets/Board.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/audio/SoundPlayer.h"
#include "game/foundation/EventHub.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/PopupStack.h"
#include "game/screens/UiPanel.h"
#include "game/services/GameServices.h"
#include "game/services/TutorialGate.h"

namespace game {

ui::UiNode Board::Layout(std::string name, engine::Vec2 at, Widgets& out) {
    using namespace ui;
    // The number stands where the art leaves room for it, right of the gem.
    return Press(std::move(name), "ui/counter_gem", at)
        .NoPressedArt()
        .With({Label("txtValue", "", {40, 0}, {220, 70}, kBodySize + 4.0f)
                   .Ink(kGold)
                   .Align(engine::HorizontalAlign::Left)
                   .Keep(out.value)})
        .Keep(out.button);
}

void Board::Awake() {
    // The listener holds a Ref and tests it, so a click that arrives after the board is gone does
    // nothing.
    widgets_.button->onClick.AddListener([self = engine::Ref<Board>(this)] {
        if (self) self->Pressed();
    });
}

void Board::OnEnable() {
    EventHub::OnUpdatedBoard.Subscribe(this, &Board::ShowValue);
    ShowValue();
}

// Mirrors OnEnable, so that a disabled board is not called by the hub and enabling it again does
// not subscribe it twice.
void Board::OnDisable() {
    EventHub::OnUpdatedBoard.Unsubscribe(this, &Board::ShowValue);
}

void Board::Update() {
    ShowValue();
}

void Board::ShowGems(PlayerProgress& progress, engine::Text& text) {
    std::string value = std::to_string(progress.Record().iGem);
    // ShowValue runs at each Update, so the text is set only when the number differs from what is
    // already shown.
    if (text.text() != value) text.SetText(std::move(value));
}

void Board::ShowValue() {
    ShowGems(services_.progress(), *widgets_.value);
}

void Board::Pressed() {
    if (!services_.tutorialGate().Allows()) return;
    services_.sound().PlaySound(vocab::SoundPlayer::SOUND::ui_click_next);
    // A board of another type still plays the click but opens nothing.
    if (type_ == TYPE::gem) services_.popups().Show(PopupStack::POP_UP::shop);
}

}  // namespace game
