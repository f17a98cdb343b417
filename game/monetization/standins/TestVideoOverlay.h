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
#include "game/texts/TextTable.h"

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
        std::string source;     // the text key of who shows it ("video.network_1")
        bool rewarded = false;  // watched to its end, it pays
        std::function<void()> opened;
        std::function<void(Ending)> ended;
    };

    static engine::GameObject& Create(engine::Transform& canvas, TextTable& texts,
                                      AdsOutcome outcome);

    TestVideoOverlay(TextTable& texts, AdsOutcome outcome) : texts_(&texts), outcome_(outcome) {}

    // Plays `play`; false (and nothing heard) while another video plays. A video that fails
    // before it shows ends at the start of the next frame without opening.
    bool Show(Play play);
    [[nodiscard]] bool playing() const { return playing_; }
    [[nodiscard]] AdsOutcome outcome() const { return outcome_; }

    void Awake() override;
    void Update() override;
    void Pressed(engine::Button& button) override;

public:
    engine::Ref<engine::Button> buSkip;
    engine::Ref<engine::Button> buFail;
    engine::Ref<engine::Text> txtSource;
    engine::Ref<engine::Text> txtReward;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Image> imaProgress;
    engine::Ref<engine::GameObject> objPlay;

private:
    void ShowProgress();
    void End(Ending ending);

private:
    engine::Ref<TextTable> texts_;
    AdsOutcome outcome_;
    Play play_;
    bool playing_ = false;
    float fElapsed_ = 0.0f;
};

}  // namespace game
