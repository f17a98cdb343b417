/*
 * Offers videos from a timer and the shared video window, with no separate load step: after
 * Initialize and a short wait, a video is ready whenever the window is free. Show tests that
 * readiness itself and passes the window's ending on as the kit's result.
 */
#include "game/monetization/standins/TestSecondAdNetwork.h"

#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace game {

void TestSecondAdNetwork::Initialize(std::string_view gameId) {
    engine::Log::Info("TEST ADS: the second test network starts for ", gameId,
                      "; it shows test videos only");
    initialized_ = true;
    readyAt_ = engine::Time::unscaledTime() + kLoadSeconds;
}

// Readiness is worked out afresh at each call. Started at 5.0, the network is ready from 6.0 on,
// turns unready while the window plays anyone's video, and is ready again afterwards without
// another wait.
bool TestSecondAdNetwork::IsReady() const {
    TestVideoOverlay* overlay = overlay_.Get();
    return initialized_ && overlay && overlay->outcome() != StandInChoice::AdsOutcome::none &&
           !overlay->playing() && engine::Time::unscaledTime() >= readyAt_;
}

void TestSecondAdNetwork::Show(std::string_view placement,
                               std::function<void(ShowResult)> onResult) {
    // Holds its own copy of `onResult`, which may be empty, so it can be kept until the video
    // ends.
    auto answer = [onResult](ShowResult result) {
        if (onResult) onResult(result);
    };
    if (!IsReady()) {
        engine::Log::Warning("TEST ADS: the placement ", placement, " has no video ready");
        // This answer comes before Show returns, unlike those of a played video.
        answer(ShowResult::Failed);
        return;
    }
    TestVideoOverlay::Play play;
    play.source = kSource;
    play.rewarded = true;
    play.ended = [answer](TestVideoOverlay::Ending ending) {
        switch (ending) {
            case TestVideoOverlay::Ending::Finished:
                answer(ShowResult::Finished);
                break;
            case TestVideoOverlay::Ending::Skipped:
                answer(ShowResult::Skipped);
                break;
            case TestVideoOverlay::Ending::Failed:
                answer(ShowResult::Failed);
                break;
        }
    };
    // IsReady has already established that the window exists and is not playing.
    overlay_->Show(std::move(play));
}

}  // namespace game
