#pragma once
// The reward popup: shows any reward (victory gems, video gifts, check-in days, unlocks) and
// pays it when the player takes it. A victory's gems are counted when the reward is put on it,
// while the battle and its defence line still stand, and can be doubled by watching a video.
// Rewards come to it through the reward route (RewardRoute), which shows it first.
//
// A reward is paid once: taking it clears it, and taking with nothing put on it only closes
// the popup. Only a victory reward not yet paid can be doubled, so a video that reports late
// pays nothing twice.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/RewardData.h"
#include "game/screens/UiPopup.h"

namespace game {

class RewardPopup final : public UiPopup {
public:
    struct Widgets {
        engine::Ref<engine::GameObject> ray;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> content;
        engine::Ref<engine::Button> doubleGems;
        engine::Ref<engine::Button> receive;
    };

    static engine::GameObject& Create(engine::Transform& canvas, GameServices& services);
    // "得到 +<gems> 宝石! "
    [[nodiscard]] static std::string GemLine(int gems);

    RewardPopup(GameServices& services, const Widgets& widgets)
        : UiPopup(services, POP_UP::reward), widgets_(widgets) {}

    void Awake() override;
    void OnDisable() override;
    void Pressed(engine::Button& button) override;

    // Puts a reward on the popup (shown just before); none does nothing.
    void Put(const RewardData* reward);
    // The player watched the double-gems video to its end.
    void DoubleVictoryGems();
    [[nodiscard]] bool VictoryGemsDoubled() const { return doubled_; }
    // The reward shown and not yet paid, if any.
    [[nodiscard]] const RewardData* shown() const { return shown_; }
    // The gems the victory reward now shown pays before any doubling.
    [[nodiscard]] int victoryGem() const { return victoryGems_; }
    // Starts the double-gems video, and says whether one can be watched now (the advertising
    // service offers both). The offer is made only while a video can be watched.
    void OfferDoubleVideo(std::function<void()> watch, std::function<bool()> ready);

private:
    void Show(const RewardData& reward);
    void Take();
    void PlaceReceive();

private:
    Widgets widgets_;
    const RewardData* shown_ = nullptr;
    bool doubled_ = false;
    int victoryGems_ = 0;
    std::function<void()> watchDoubleVideo_;
    std::function<bool()> doubleVideoReady_;
};

}  // namespace game
