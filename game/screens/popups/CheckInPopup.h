#pragma once
// The daily check-in: a calendar of one reward a day, four days to a page. Once a calendar day
// is due, the level map shows this popup; the next day of the calendar glows, and touching it
// hands its reward to the reward popup. The day is claimed, and the calendar moves on, only
// when the player takes that reward: a calendar put away, or a game left, before then offers
// the same day again at the map's next showing. Days already claimed are ticked off.
//
// The calendar pays its own records: the tile shows the value of the record it pays. While a
// new player's tutorial shows a step, only the press the step asks for acts.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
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
    using Track = CheckInDay;

    static constexpr int kDaysPerPage = 4;
    // The rays behind the day to claim turn clockwise by this much every frame.
    static constexpr float kRayDegreesPerFrame = 0.3f;

    static engine::GameObject& Create(engine::Transform& canvas);

    CheckInPopup() : UiPopup(POP_UP::check_in) {}

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void SetButton(engine::Button& button) override;
    // Enter takes the day's reward.
    bool Confirm() override;

    // Fills the four tiles with the days of page `_page` (from 0).
    void ShowTrack(int _page);
    // Whether the calendar has a reward for day index `day` (from 0).
    [[nodiscard]] bool HoldsDay(int day) const;
    // Whether day index `day` is the one to claim now.
    [[nodiscard]] bool IsClaimable(int day) const;
    // The tile of the day to claim, when it is on the page shown.
    [[nodiscard]] Track* ClaimableTrack() const;

public:
    static engine::Ref<CheckInPopup> Instance;

    // The day on offer, from 0: the one after the player's last claim (0 before any claim).
    int iCurrentDay = 0;
    // Whether today may claim it; when it may not, the calendar only shows the days.
    bool bClaimDue = false;
    engine::Ref<engine::Text> txtCountPage;
    engine::Ref<engine::Button> buClose;
    engine::Ref<engine::Button> buNextPage;
    engine::Ref<engine::Button> buBackPage;
    engine::Ref<ui::PagePop> m_animator;
    // Designer data: one reward record per calendar day, day 1 first.
    std::vector<RewardData> LIST_REWARD;
    int iTotalTrack = 0;
    std::vector<engine::Ref<Track>> LIST_TRACK;
    engine::Vec3 vEuler{};
    int iTotalReward = 0;
    int iMaxPage = 1;
    int iCurrentPage = 0;
    // The tile's faces: a day to come, the day to claim, a day claimed.
    std::shared_ptr<const engine::Sprite> sprTile;
    std::shared_ptr<const engine::Sprite> sprTileToday;
    std::shared_ptr<const engine::Sprite> sprTileClaimed;
};

}  // namespace game
