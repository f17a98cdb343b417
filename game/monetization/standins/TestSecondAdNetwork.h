#pragma once
// The desktop's second test network: videos ready a second after it starts, played in the
// test video window, answering finished, skipped or failed. It never reaches a network.

#include "engine/core/Ref.h"
#include "game/monetization/SecondAdNetwork.h"
#include "game/monetization/standins/TestVideoOverlay.h"

namespace game {

class TestSecondAdNetwork final : public SecondAdNetwork {
public:
    static constexpr float kLoadSeconds = 1.0f;
    static constexpr const char* kSource = "测试广告网络 2";

    explicit TestSecondAdNetwork(engine::Ref<TestVideoOverlay> overlay)
        : overlay_(std::move(overlay)) {}

    void Initialize(std::string_view gameId) override;
    [[nodiscard]] bool IsReady() const override;
    void Show(std::string_view placement, std::function<void(ShowResult)> onResult) override;

private:
    engine::Ref<TestVideoOverlay> overlay_;
    bool initialized_ = false;
    float readyAt_ = 0.0f;
};

}  // namespace game
