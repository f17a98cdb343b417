#include "game/screens/popups/RewardPopup.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleState.h"
#include "game/foundation/EventHub.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/ui/TableWords.h"
#include "game/screens/ui/TurningRay.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/services/GameServices.h"
#include "game/services/TutorialGate.h"
#include "game/texts/RecordTexts.h"
#include "game/texts/TextTable.h"

namespace game {

engine::GameObject& RewardPopup::Create(engine::Transform& canvas, GameServices& services) {
    using namespace ui;
    TextTable& t = services.texts();
    Widgets w;
    engine::GameObject& root = UiBuilder::Build(
        &canvas,
        Group("reward").Hidden().With({
            Dim(),
            Picture("m_tranOfRay", "ui/level_ray", {0, 60}, {1000, 1000})
                .Tint(kGold.WithAlpha(0.7f))
                .Keep(w.ray),
            Board("board", "ui/board_small", {760, 720}, {0, -60}),
            Ribbon("title", "ui/board_title", {0, 300}, Words::Of(t, "reward.title")),
            Picture("inset", "ui/board_inset", {0, 100}, {340, 250}).Sliced(),
            Picture("imaIcon", "", {0, 100}, {192, 192}).Tint(engine::Color::Clear()).Keep(w.icon),
            Label("txtContent", "", {0, -120}, {660, 110}, kBodySize).Wrapped().Keep(w.content),
            IconPress("buX2Gem", "ui/button_green", {-190, kClosingRowY}, "icons/video",
                      Words::Of(t, "reward.double"), engine::Color::White())
                .Keep(w.doubleGems),
            Press("buReceive", "ui/button_gold", {190, ui::kClosingRowY})
                .Caption(Words::Of(t, "reward.take"))
                .Keep(w.receive),
        }));
    w.ray->AddComponent<TurningRay>();
    root.AddComponent<RewardPopup>(services, w);
    return root;
}

ui::Words RewardPopup::GemLine(TextTable& texts, int gems) {
    return ui::Words::Of(texts, "reward.gems", {std::to_string(gems)});
}

void RewardPopup::Awake() {
    Bind(*widgets_.receive);
    Bind(*widgets_.doubleGems);
    // Esc takes the reward too: closing the popup must not lose it.
    SetKeys(widgets_.receive.Get(), widgets_.receive.Get());
}

void RewardPopup::OnDisable() {
    EventHub::PostUpdatedBoard();
}

void RewardPopup::Put(const RewardData* reward) {
    if (!reward) return;
    EventHub::PostGetReward(reward->eReward);
    doubled_ = false;
    Sound(SOUND::ui_wood_board);
    Show(*reward);
}

void RewardPopup::DoubleVictoryGems() {
    if (!shown_ || !shown_->IsVictoryReward()) return;
    ui::TableWords::Say(*widgets_.content, GemLine(services().texts(), 2 * victoryGems_));
    doubled_ = true;
}

void RewardPopup::OfferDoubleVideo(std::function<void()> watch, std::function<bool()> ready) {
    watchDoubleVideo_ = std::move(watch);
    doubleVideoReady_ = std::move(ready);
}

void RewardPopup::Pressed(engine::Button& button) {
    if (!services().tutorialGate().Allows()) return;
    if (&button == widgets_.receive.Get()) {
        Take();
        Sound(SOUND::ui_click_next);
        Hide();
    } else if (&button == widgets_.doubleGems.Get()) {
        widgets_.doubleGems->gameObject().SetActive(false);
        PlaceReceive();
        if (watchDoubleVideo_) watchDoubleVideo_();
    }
}

void RewardPopup::Show(const RewardData& reward) {
    shown_ = &reward;
    auto icon = engine::Resources::Load<engine::Sprite>(reward.sprIcon);
    widgets_.icon->SetSprite(icon);
    // A gun's picture is twice as wide as it is high: it keeps its shape in the inset.
    if (icon && icon->rect().w > 0.0f && icon->rect().h > 0.0f) {
        const float scale = std::min(kIconBox.x / icon->rect().w, kIconBox.y / icon->rect().h);
        widgets_.icon->SetSize({icon->rect().w * scale, icon->rect().h * scale});
    }
    widgets_.icon->SetColor(icon ? engine::Color::White() : engine::Color::Clear());
    TextTable& texts = services().texts();
    ui::Words content = ui::Words::Of(texts, RecordTexts::RewardContent(reward));
    bool offer = false;
    if (reward.IsVictoryReward()) {
        const BattleState* battle = services().battle();
        std::optional<LineSight> line = battle ? battle->line() : std::nullopt;
        victoryGems_ =
            reward.GetVictoryGem(line ? std::optional<float>(line->share) : std::nullopt);
        content = GemLine(texts, victoryGems_);
        offer = watchDoubleVideo_ && (!doubleVideoReady_ || doubleVideoReady_());
    } else {
        victoryGems_ = 0;
    }
    widgets_.doubleGems->gameObject().SetActive(offer);
    PlaceReceive();
    ui::TableWords::Say(*widgets_.content, std::move(content));
}

void RewardPopup::Take() {
    const RewardData* reward = shown_;
    if (!reward) return;
    // Cleared before paying: whatever the payment sets off, this reward is gone.
    shown_ = nullptr;
    if (services().progress().TakeReward(*reward, victoryGems_, doubled_)) {
        Sound(SOUND::ui_purchase);
    }
    doubled_ = false;
    victoryGems_ = 0;
    widgets_.icon->SetColor(engine::Color::Clear());
    ui::TableWords::Say(*widgets_.content, "");
}

void RewardPopup::PlaceReceive() {
    const bool pair = widgets_.doubleGems->gameObject().activeSelf();
    widgets_.receive->transform().SetLocalPosition({pair ? 190.0f : 0.0f, ui::kClosingRowY, 0.0f});
}

}  // namespace game
