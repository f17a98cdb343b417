/*
 * Builds the reward dialogue and carries one reward from display to payment. Put hands the reward
 * to Show, which keeps its address, works out any victory gems and decides whether to offer the
 * doubling video. Pressed either starts that video or calls Take, which pays from the same shown_,
 * victoryGems_ and doubled_ that Show and DoubleVictoryGems left behind. The video callbacks must
 * be set through OfferDoubleVideo before Put, because the offer is decided while the reward is
 * being shown.
 */
#include "game/screens/popups/RewardPopup.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleState.h"
#include "game/foundation/EventHub.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/ui/TurningRay.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/services/GameServices.h"
#include "game/services/TutorialGate.h"

namespace game {

engine::GameObject& RewardPopup::Create(engine::Transform& canvas, GameServices& services) {
    using namespace ui;
    Widgets w;
    engine::GameObject& root = UiBuilder::Build(
        &canvas,
        Group("reward").Hidden().With({
            Dim(),
            Picture("m_tranOfRay", "ui/level_ray", {0, 60}, {1000, 1000})
                .Tint(kGold.WithAlpha(0.7f))
                .Keep(w.ray),
            Board("board", "ui/board_small", {760, 600}),
            Ribbon("title", "ui/board_title", {0, 300}, "奖励"),
            Picture("inset", "ui/board_inset", {0, 100}, {340, 250}).Sliced(),
            Picture("imaIcon", "", {0, 100}, {192, 192}).Tint(engine::Color::Clear()).Keep(w.icon),
            Label("txtContent", "", {0, -75}, {660, 90}, kBodySize).Wrapped().Keep(w.content),
            IconPress("buX2Gem", "ui/button_green", {-190, -200}, "icons/video", "双倍",
                      engine::Color::White())
                .Keep(w.doubleGems),
            Press("buReceive", "ui/button_gold", {190, -200}).Caption("领取").Keep(w.receive),
        }));
    // The Keep calls fill w while Build runs, so the ray can be reached, and w copied into the
    // popup, only from here on.
    w.ray->AddComponent<TurningRay>();
    root.AddComponent<RewardPopup>(services, w);
    return root;
}

std::string RewardPopup::GemLine(int gems) {
    return "得到 +" + std::to_string(gems) + " 宝石! ";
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
    // A doubling left from an earlier reward must not carry over to this one.
    doubled_ = false;
    Sound(SOUND::ui_wood_board);
    Show(*reward);
}

void RewardPopup::DoubleVictoryGems() {
    if (!shown_ || !shown_->IsVictoryReward()) return;
    // The base count stays as it is and only the text shows the double, so a second call with 50
    // gems still reads 100, not 200.
    widgets_.content->SetText(GemLine(2 * victoryGems_));
    doubled_ = true;
}

void RewardPopup::OfferDoubleVideo(std::function<void()> watch, std::function<bool()> ready) {
    watchDoubleVideo_ = std::move(watch);
    doubleVideoReady_ = std::move(ready);
}

void RewardPopup::Pressed(engine::Button& button) {
    if (!services().tutorialGate().Allows()) return;
    if (&button == widgets_.receive.Get()) {
        // Paid before Hide, so whatever reacts to the closing finds the reward already settled.
        Take();
        Sound(SOUND::ui_click_next);
        Hide();
    } else if (&button == widgets_.doubleGems.Get()) {
        // The offer goes as soon as it is accepted, and before PlaceReceive, which reads whether
        // this button is active.
        widgets_.doubleGems->gameObject().SetActive(false);
        PlaceReceive();
        if (watchDoubleVideo_) watchDoubleVideo_();
    }
}

void RewardPopup::Show(const RewardData& reward) {
    // Only the address is kept, so the reward must outlive its stay here, until Take.
    shown_ = &reward;
    auto icon = engine::Resources::Load<engine::Sprite>(reward.sprIcon);
    widgets_.icon->SetSprite(icon);
    widgets_.icon->SetColor(icon ? engine::Color::White() : engine::Color::Clear());
    std::string content = reward.strContent;
    bool offer = false;
    if (reward.IsVictoryReward()) {
        const BattleState* battle = services().battle();
        std::optional<LineSight> line = battle ? battle->line() : std::nullopt;
        victoryGems_ =
            reward.GetVictoryGem(line ? std::optional<float>(line->share) : std::nullopt);
        content = GemLine(victoryGems_);
        // Without a watch callback there is no offer; without a ready callback the video counts as
        // ready.
        offer = watchDoubleVideo_ && (!doubleVideoReady_ || doubleVideoReady_());
    } else {
        // Take passes this count for any kind of reward, so an earlier victory's gems are wiped.
        victoryGems_ = 0;
    }
    widgets_.doubleGems->gameObject().SetActive(offer);
    PlaceReceive();
    widgets_.content->SetText(content);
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
    widgets_.content->SetText("");
}

void RewardPopup::PlaceReceive() {
    // The receive button sits at x = 190 beside the video button, or at 0, the centre, when alone.
    const bool pair = widgets_.doubleGems->gameObject().activeSelf();
    widgets_.receive->transform().SetLocalPosition({pair ? 190.0f : 0.0f, -200.0f, 0.0f});
}

}  // namespace game
