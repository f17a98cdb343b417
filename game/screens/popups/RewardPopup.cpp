#include "game/screens/popups/RewardPopup.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/foundation/EventHub.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/TutorialGate.h"
#include "game/screens/ui/TurningRay.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

engine::Ref<RewardPopup> RewardPopup::Instance;

namespace {

// The share of the battle's defence line still standing, or nothing when no battle runs.
std::optional<float> LineShare() {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    if (!data || !data->LINKS.defenseShare) return std::nullopt;
    return data->LINKS.defenseShare();
}

}  // namespace

engine::GameObject& RewardPopup::Create(engine::Transform& canvas) {
    using namespace ui;
    engine::GameObject& root = UiBuilder::Build(
        &canvas, Group("reward").Hidden().With({
                     Dim(),
                     Picture("m_tranOfRay", "ui/level_ray", {0, 60}, {1000, 1000})
                         .Tint(kGold.WithAlpha(0.7f)),
                     Board("board", "ui/board_small", {760, 600}),
                     Ribbon("title", "ui/board_title", {0, 300}, "奖励"),
                     Picture("inset", "ui/board_inset", {0, 100}, {340, 250}).Sliced(),
                     Picture("imaIcon", "", {0, 100}, {192, 192}).Tint(engine::Color::Clear()),
                     Label("txtContent", "", {0, -75}, {660, 90}, kBodySize).Wrapped(),
                     IconPress("buX2Gem", "ui/button_green", {-190, -200}, "icons/video", "双倍",
                               engine::Color::White()),
                     Press("buReceive", "ui/button_gold", {190, -200}).Caption("领取"),
                 }));
    UiBuilder::FindObject(root, "m_tranOfRay")->AddComponent<TurningRay>();
    root.AddComponent<RewardPopup>();
    return root;
}

void RewardPopup::SetReward(const RewardData* _reward, std::function<bool()> claim) {
    if (!_reward) return;
    RewardPopup* self = Instance.Get();
    if (!self) {
        engine::Log::Error("REWARD: the reward popup has not been shown; ",
                           EnumName(_reward->eReward), " is not put on it");
        return;
    }
    EventHub::PostGetReward(_reward->eReward);
    self->bX2Gem = false;
    self->claim_ = std::move(claim);
    Sound(SOUND::ui_wood_board);
    self->Show(*_reward);
}

void RewardPopup::GetX2Gem() {
    RewardPopup* self = Instance.Get();
    if (!self || !self->REWARD || !self->REWARD->IsVictoryReward()) return;
    if (self->txtContent) self->txtContent->SetText(GemLine(2 * self->iVictoryGem_));
    self->bX2Gem = true;
}

std::string RewardPopup::GemLine(int gems) {
    return "得到 +" + std::to_string(gems) + " 宝石! ";
}

void RewardPopup::Awake() {
    if (!Instance) Instance = this;
    m_tranOfRay = ui::UiBuilder::FindObject(gameObject(), "m_tranOfRay");
    buReceive = BindButton("buReceive");
    buX2Gem = BindButton("buX2Gem");
    imaIcon = ui::UiBuilder::Find<engine::Image>(gameObject(), "imaIcon");
    txtContent = ui::UiBuilder::Find<engine::Text>(gameObject(), "txtContent");
    // Esc takes the reward too: closing the popup must not lose it.
    SetKeys(buReceive.Get(), buReceive.Get());
}

void RewardPopup::OnDisable() {
    EventHub::PostUpdatedBoard();
}

void RewardPopup::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void RewardPopup::SetButton(engine::Button& _button) {
    if (!TutorialGate::Allows()) return;
    if (&_button == buReceive.Get()) {
        Take();
        Sound(SOUND::ui_click_next);
        Hide();
    } else if (&_button == buX2Gem.Get()) {
        buX2Gem->gameObject().SetActive(false);
        PlaceReceive();
        if (watchDoubleVideo) watchDoubleVideo();
    }
}

void RewardPopup::Show(const RewardData& reward) {
    REWARD = &reward;
    if (imaIcon) {
        auto icon = engine::Resources::Load<engine::Sprite>(reward.sprIcon);
        imaIcon->SetSprite(icon);
        imaIcon->SetColor(icon ? engine::Color::White() : engine::Color::Clear());
    }
    std::string content = reward.strContent;
    bool offer = false;
    if (reward.IsVictoryReward()) {
        iVictoryGem_ = reward.GetVictoryGem(LineShare());
        content = GemLine(iVictoryGem_);
        offer = watchDoubleVideo && (!doubleVideoReady || doubleVideoReady());
    } else {
        iVictoryGem_ = 0;
    }
    if (buX2Gem) buX2Gem->gameObject().SetActive(offer);
    PlaceReceive();
    if (txtContent) txtContent->SetText(content);
}

void RewardPopup::Take() {
    const RewardData* reward = REWARD;
    if (!reward) return;
    // Cleared before paying: whatever the payment sets off, this reward is gone.
    REWARD = nullptr;
    std::function<bool()> claim = std::exchange(claim_, {});
    if (claim && !claim()) {
        engine::Log::Warning("REWARD: ", EnumName(reward->eReward),
                             " can no longer be claimed; nothing paid");
    } else if (PlayerProgress* data = PlayerProgress::Instance.Get();
               data && data->TakeReward(*reward, iVictoryGem_, bX2Gem)) {
        Sound(SOUND::ui_purchase);
    }
    bX2Gem = false;
    iVictoryGem_ = 0;
    if (imaIcon) imaIcon->SetColor(engine::Color::Clear());
    if (txtContent) txtContent->SetText("");
}

void RewardPopup::PlaceReceive() {
    if (!buReceive) return;
    bool pair = buX2Gem && buX2Gem->gameObject().activeSelf();
    buReceive->transform().SetLocalPosition({pair ? 190.0f : 0.0f, -200.0f, 0.0f});
}

}  // namespace game
