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
class GameServices;

class CheckInDay final : public engine::Component {
public:
    // The tile of the day to claim stands out a little; the others sit back a little.
    static constexpr float kClaimableScale = 1.1f;
    static constexpr float kOtherScale = 0.98f;
    static constexpr engine::Color kGreyIcon{0.55f, 0.55f, 0.55f, 1.0f};

    struct Widgets {
        engine::Ref<engine::GameObject> ray;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> face;
        engine::Ref<engine::Text> day;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::GameObject> tick;
        engine::Ref<engine::Text> value;
        engine::Ref<engine::GameObject> note;
    };

    CheckInDay(GameServices& services, CheckInPopup& calendar, const Widgets& widgets)
        : services_(services), calendar_(calendar), widgets_(widgets) {}

    void Awake() override;

    // Makes the tile show day index `day` (from 0).
    void Init(int day);
    // The day the tile shows, from 0.
    [[nodiscard]] int day() const { return day_; }
    // The tile shows a day of the calendar.
    [[nodiscard]] bool HoldsReward() const { return reward_ != nullptr; }
    // Turns the rays behind the tile.
    void TurnRays(float degrees);
    // The tile was touched (Enter presses it too).
    void Press();

private:
    void Claim();
    void ShowNothing();

private:
    GameServices& services_;
    CheckInPopup& calendar_;
    Widgets widgets_;
    int day_ = 0;
    const RewardData* reward_ = nullptr;  // the calendar's record of that day
};

}  // namespace game
