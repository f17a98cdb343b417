#include "game/screens/popups/CheckInDay.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/ScreenManager.h"
#include "game/screens/TutorialGate.h"
#include "game/screens/popups/CheckInPopup.h"
#include "game/screens/popups/RewardPopup.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

void CheckInDay::Awake() {
    using ui::UiBuilder;
    objNote = UiBuilder::FindObject(gameObject(), "objNote");
    objRay = UiBuilder::FindObject(gameObject(), "objRay");
    imaIcon = UiBuilder::Find<engine::Image>(gameObject(), "imaIcon");
    txtValue = UiBuilder::Find<engine::Text>(gameObject(), "txtValue");
    txtDay = UiBuilder::Find<engine::Text>(gameObject(), "txtDay");
    buGetReward = UiBuilder::Find<engine::Button>(gameObject(), "buGetReward");
    tick_ = UiBuilder::FindObject(gameObject(), "tick");
    if (buGetReward) {
        face_ = buGetReward->gameObject().GetComponent<engine::Image>();
        buGetReward->onClick.AddListener(this, [this] { GetReward(); });
    }
}

void CheckInDay::Init(int _day) {
    iDay = _day;
    const CheckInPopup* calendar = Calendar();
    if (!calendar || !calendar->HoldsDay(_day)) {
        ShowNothing();
        return;
    }
    m_reward = &calendar->LIST_REWARD[static_cast<std::size_t>(_day)];
    const bool claimable = calendar->IsClaimable(_day);
    const bool claimed = _day < calendar->iCurrentDay;
    if (objNote) objNote->SetActive(claimable);
    if (objRay) objRay->SetActive(claimable);
    if (tick_) tick_->SetActive(claimed);
    if (buGetReward) {
        const float scale = claimable ? kClaimableScale : kOtherScale;
        buGetReward->transform().SetLocalScale({scale, scale});
    }
    if (face_) {
        face_->SetSprite(claimable ? calendar->sprTileToday
                         : claimed ? calendar->sprTileClaimed
                                   : calendar->sprTile);
        face_->SetColor(engine::Color::White());
    }
    if (txtDay) txtDay->SetText(std::to_string(_day + 1) + "天");
    if (txtValue) {
        // Built in two steps: gcc 12 takes "+" + to_string(...) for an overlapping copy.
        std::string value = "+";
        value += std::to_string(m_reward->iValue);
        txtValue->SetText(std::move(value));
    }
    if (imaIcon) {
        imaIcon->SetSprite(engine::Resources::Load<engine::Sprite>(m_reward->sprIcon));
        imaIcon->SetColor(claimable ? engine::Color::White() : kGreyIcon);
    }
}

void CheckInDay::GetReward() {
    const CheckInPopup* calendar = Calendar();
    PopupStack* manager = PopupStack::Instance.Get();
    if (!calendar || !manager || !TutorialGate::Allows()) return;
    if (!m_reward || !calendar->IsClaimable(iDay)) return;
    manager->Show(PopupStack::POP_UP::reward);
    // The day is claimed as its reward is taken, and only while it is still the next one.
    RewardPopup::SetReward(m_reward, [day = iDay] {
        PlayerProgress* data = PlayerProgress::Instance.Get();
        if (!data) return false;
        PlayerData& player = data->THE_DATA_PLAYER();
        return player.iCurrentDay + 1 == day && player.ClaimCheckIn();
    });
    Calendar()->gameObject().SetActive(false);
    engine::Log::Info("Get reward me!");
}

CheckInPopup* CheckInDay::Calendar() const {
    return gameObject().GetComponentInParent<CheckInPopup>();
}

void CheckInDay::ShowNothing() {
    m_reward = nullptr;
    for (engine::GameObject* part : {objNote.Get(), objRay.Get(), tick_.Get()}) {
        if (part) part->SetActive(false);
    }
    if (face_) face_->SetColor(engine::Color::Clear());
    if (imaIcon) imaIcon->SetColor(engine::Color::Clear());
    if (txtDay) txtDay->SetText("");
    if (txtValue) txtValue->SetText("");
    if (buGetReward) buGetReward->transform().SetLocalScale({kOtherScale, kOtherScale});
}

}  // namespace game
