#pragma once
// The desktop's stand-in for a video advertisement: a window over the whole game that says
// plainly it is a test, plays five seconds with a bar and a count, and ends in one of three
// ways: finished, skipped (buSkip) or failed (buFail). Both test networks and the test host
// play their videos here, one at a time.
//
// Chosen at start-up, it can also answer by itself: every video finished, skipped a second
// in, or failing before it shows.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monetization/standins/StandInChoice.h"
#include "game/screens/UiPanel.h"

namespace game {

class TestVideoOverlay final : public UiPanel {
public:
    using AdsOutcome = StandInChoice::AdsOutcome;
    enum class Ending { Finished, Skipped, Failed };

    static constexpr const char* kName = "TestVideo";
    static constexpr float kVideoSeconds = 5.0f;
    // A video that skips itself does it this far in.
    static constexpr float kSelfSkipSeconds = 1.0f;

    // One video to play.
    struct Play {
        std::string source;     // who shows it ("测试广告网络 1")
        bool rewarded = false;  // watched to its end, it pays
        std::function<void()> opened;
        std::function<void(Ending)> ended;
    };

    // The window's parts, as its table builds them.
    struct Widgets {
        engine::Ref<engine::Button> skip;
        engine::Ref<engine::Button> fail;
        engine::Ref<engine::Text> source;
        engine::Ref<engine::Text> reward;
        engine::Ref<engine::Text> time;
        engine::Ref<engine::Image> progress;
        engine::Ref<engine::GameObject> play;
    };

    static engine::GameObject& Create(engine::Transform& canvas, AdsOutcome outcome);

    TestVideoOverlay(AdsOutcome outcome, const Widgets& widgets)
        : outcome_(outcome), widgets_(widgets) {}

    // Plays `play`; false (and nothing heard) while another video plays. A video that fails
    // before it shows ends at the start of the next frame without opening.
    bool Show(Play play);
    [[nodiscard]] bool playing() const { return playing_; }
    [[nodiscard]] AdsOutcome outcome() const { return outcome_; }

    void Awake() override;
    void Update() override;
    void Pressed(engine::Button& button) override;

private:
    void ShowProgress();
    void End(Ending ending);

private:
    AdsOutcome outcome_;
    Widgets widgets_;
    Play play_;
    bool playing_ = false;
    float elapsed_ = 0.0f;
};

}  // namespace game
