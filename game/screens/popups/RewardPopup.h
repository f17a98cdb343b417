#pragma once
// The reward popup: shows any reward (victory gems, video gifts, check-in days, unlocks) and
// pays it when the player takes it. A victory's gems are counted when the reward is set, while
// the battle and its defence line still stand, and can be doubled by watching a video.
//
// A reward is paid once: taking it clears it, and taking with nothing set only closes the
// popup. A reward that comes with a claim (a check-in day) is paid only when its claim is made
// as it is taken, so the claim and the payment reach the file together. Only a victory reward not
// yet paid can be doubled, so a video that reports late pays nothing twice.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/RewardData.h"
#include "game/screens/UiPopup.h"

namespace game {

class RewardPopup final : public UiPopup {
public:
    static engine::GameObject& Create(engine::Transform& canvas);
    // Puts a reward on the popup (shown just before by the caller); none does nothing. A
    // `claim` is made when the player takes the reward, and the reward pays only if it holds.
    static void SetReward(const RewardData* _reward, std::function<bool()> claim = {});
    // The player watched the double-gems video to its end.
    static void GetX2Gem();
    // "得到 +<gems> 宝石! "
    [[nodiscard]] static std::string GemLine(int gems);

    RewardPopup() : UiPopup(POP_UP::reward) {}

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SetButton(engine::Button& _button) override;

    // The gems the victory reward now shown pays before any doubling.
    [[nodiscard]] int victoryGem() const { return iVictoryGem_; }

    static engine::Ref<RewardPopup> Instance;

    engine::Ref<engine::GameObject> m_tranOfRay;
    engine::Ref<engine::Button> buReceive;
    engine::Ref<engine::Button> buX2Gem;
    engine::Ref<engine::Image> imaIcon;
    engine::Ref<engine::Text> txtContent;
    bool bX2Gem = false;
    const RewardData* REWARD = nullptr;  // the reward shown and not yet paid
    // Starts the double-gems video, and says whether one can be watched now; the advertising
    // service links both. The offer is made only while a video can be watched.
    std::function<void()> watchDoubleVideo;
    std::function<bool()> doubleVideoReady;

private:
    void Show(const RewardData& reward);
    void Take();
    void PlaceReceive();

    int iVictoryGem_ = 0;
    std::function<bool()> claim_;
};

}  // namespace game
