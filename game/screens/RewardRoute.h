#pragma once
// The one way a reward is shown: the reward popup comes over everything and the reward is put
// on it, to be paid when the player takes it. The level map's check-in, the victory, the
// armory's unlocks (through the records) and the videos' gifts all come this way.
//
//   services.rewards().Show(progress.GetReward(REWARD::ads_free_gem));

#include <functional>

#include "engine/core/Component.h"
#include "game/catalogue/RewardData.h"

namespace game {

class GameServices;
class RewardPopup;

class RewardRoute final : public engine::Component {
public:
    RewardRoute(GameServices& services, RewardPopup& popup) : services_(services), popup_(popup) {}

    // Shows the reward popup with `reward` on it (none: the popup shows with nothing on it).
    void Show(const RewardData* reward);
    // The player watched the double-gems video to its end: the popup comes back over
    // everything with the victory's gems doubled.
    void DoubleVictoryGems();
    // The victory reward now shown has been doubled.
    [[nodiscard]] bool VictoryGemsDoubled() const;
    // Offers the double-gems video on a victory reward: `watch` starts it, `ready` says
    // whether one can be watched now. Empty functions take the offer back.
    void OfferDoubleVideo(std::function<void()> watch, std::function<bool()> ready);

private:
    GameServices& services_;
    RewardPopup& popup_;
};

}  // namespace game
