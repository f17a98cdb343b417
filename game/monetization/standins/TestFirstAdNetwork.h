#pragma once
// The desktop's first test network: a banner strip, full-screen ads and rewarded videos that
// load in a second and play in the test video window. It never reaches a network.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/monetization/FirstAdNetwork.h"
#include "game/monetization/standins/TestVideoOverlay.h"

namespace game {

class TestFirstAdNetwork final : public FirstAdNetwork {
public:
    static constexpr float kLoadSeconds = 1.0f;
    static constexpr const char* kSource = "测试广告网络 1";

    // `banner` is the strip the banner stands on; the game only ever hides it.
    TestFirstAdNetwork(engine::Ref<TestVideoOverlay> overlay,
                       engine::Ref<engine::GameObject> banner);
    ~TestFirstAdNetwork() override;

    void Initialize(std::string_view appId, std::function<void()> onInitialized) override;
    [[nodiscard]] std::shared_ptr<Banner> CreateBanner(std::string_view unitId) override;
    [[nodiscard]] std::shared_ptr<FullScreenAd> CreateInterstitial(
        std::string_view unitId) override;
    [[nodiscard]] RewardedVideo& SharedRewardedVideo() override;

private:
    class TestAd;

    engine::Ref<TestVideoOverlay> overlay_;
    engine::Ref<engine::GameObject> banner_;
    std::unique_ptr<TestAd> video_;
};

}  // namespace game
