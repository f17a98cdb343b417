#pragma once
// One day's tile of the check-in calendar: the day's number, its reward's icon and amount.
// Only the day to claim reacts to a touch; a tile past the end of the calendar shows nothing
// and does nothing.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/RewardData.h"

namespace game {

class CheckInPopup;

class CheckInDay final : public engine::Component {
public:
    // The tile of the day to claim stands out a little; the others sit back a little.
    static constexpr float kClaimableScale = 1.1f;
    static constexpr float kOtherScale = 0.98f;
    static constexpr engine::Color kGreyIcon{0.55f, 0.55f, 0.55f, 1.0f};

    void Awake() override;

    // Makes the tile show day index `_day` (from 0).
    void Init(int _day);
    // The tile was touched.
    void GetReward();

public:
    int iDay = 0;
    const RewardData* m_reward = nullptr;  // the calendar's record of that day
    engine::Ref<engine::GameObject> objNote;
    engine::Ref<engine::GameObject> objRay;
    engine::Ref<engine::Image> imaIcon;
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Text> txtDay;
    engine::Ref<engine::Button> buGetReward;

private:
    void ShowNothing();
    [[nodiscard]] CheckInPopup* Calendar() const;

private:
    engine::Ref<engine::GameObject> tick_;
    engine::Ref<engine::Image> face_;
};

}  // namespace game
