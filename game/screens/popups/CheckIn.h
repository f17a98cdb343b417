#pragma once
// The daily check-in: a calendar of one reward a day, four days to a page. Once per calendar
// day the level map records a new claim in the player data and shows this popup; the day just
// reached glows, and touching it hands its reward to the reward popup, which pays it when the
// player takes it. Days already claimed are ticked off. A day closed without taking its
// reward is not offered again.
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
#include "game/screens/popups/CheckInTrack.h"
#include "game/screens/ui/PagePop.h"

namespace game {

class CheckIn final : public UiPopup {
public:
    using Track = CheckInTrack;

    static constexpr int kDaysPerPage = 4;
    // The rays behind the day to claim turn clockwise by this much every frame.
    static constexpr float kRayDegreesPerFrame = 0.3f;

    static engine::GameObject& Create(engine::Transform& canvas);

    CheckIn() : UiPopup(POP_UP::check_in) {}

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
    // The tile of the day to claim, when it is on the page shown.
    [[nodiscard]] Track* ClaimableTrack() const;

public:
    static engine::Ref<CheckIn> Instance;

    int iCurrentDay = -1;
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
