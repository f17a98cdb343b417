#pragma once
// The daily check-in: a calendar of one reward a day, four days to a page. Once a calendar day
// is due, the level map claims the next day of the calendar and shows this popup with that day
// glowing; touching it hands its reward to the reward route, which pays it when the player
// takes it. A day closed without taking its reward is not offered again. Days already claimed
// are ticked off; shown any other way, the calendar only shows the days.
//
// The calendar pays its own records (the designer's days, copied in when it is made): the
// tile shows the value of the record it pays. While a new player's tutorial shows a step, only
// the press the step asks for acts.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/RewardData.h"
#include "game/screens/UiPopup.h"
#include "game/screens/popups/CheckInDay.h"
#include "game/screens/ui/PagePop.h"

namespace game {

class CheckInPopup final : public UiPopup {
public:
    static constexpr int kDaysPerPage = 4;
    // The rays behind the day to claim turn clockwise by this much every frame.
    static constexpr float kRayDegreesPerFrame = 0.3f;

    struct Widgets {
        engine::Ref<engine::Button> close;
        engine::Ref<ui::PagePop> page;
        std::array<engine::Ref<CheckInDay>, kDaysPerPage> days;
        engine::Ref<engine::Button> backPage;
        engine::Ref<engine::Button> nextPage;
        engine::Ref<engine::Text> pageCount;
    };

    // The calendar's days are the designer's, in day order.
    static engine::GameObject& Create(engine::Transform& canvas, GameServices& services);

    CheckInPopup(GameServices& services, const Widgets& widgets, std::vector<RewardData> calendar);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Pressed(engine::Button& button) override;
    // Enter takes the day's reward.
    bool Confirm() override;

    // Whether the calendar has a reward for day index `day` (from 0).
    [[nodiscard]] bool HoldsDay(int day) const;
    // The level map has just claimed day index `day` (from 0) and shows the calendar next: this
    // showing may take its reward.
    void OfferClaimedDay(int day) { offeredDay_ = day; }
    // Whether day index `day` is the one whose reward may be taken now.
    [[nodiscard]] bool IsClaimable(int day) const;
    // The first day not ticked off, from 0: the day offered while it is, else the one after
    // the player's last claim.
    [[nodiscard]] int dayOnOffer() const { return dayOnOffer_; }
    // One reward record per calendar day, day 1 first.
    [[nodiscard]] std::vector<RewardData>& calendar() { return calendar_; }
    [[nodiscard]] const std::vector<RewardData>& calendar() const { return calendar_; }
    // The tile's face: a day to come, the day to claim, a day claimed.
    [[nodiscard]] std::shared_ptr<const engine::Sprite> TileFace(bool claimable,
                                                                 bool claimed) const;

private:
    // Fills the four tiles with the days of page `page` (from 0).
    void ShowPage(int page);
    [[nodiscard]] int Pages() const;
    // The tile of the day to claim, when it is on the page shown.
    [[nodiscard]] CheckInDay* ClaimableTile() const;

private:
    Widgets widgets_;
    std::vector<RewardData> calendar_;
    std::optional<int> offeredDay_;
    int dayOnOffer_ = 0;
    // Whether the day on offer's reward may be taken; when not, the calendar only shows the days.
    bool claimDue_ = false;
    int page_ = 0;
    float rayDegrees_ = 0.0f;
    std::shared_ptr<const engine::Sprite> tile_;
    std::shared_ptr<const engine::Sprite> tileToday_;
    std::shared_ptr<const engine::Sprite> tileClaimed_;
};

}  // namespace game
