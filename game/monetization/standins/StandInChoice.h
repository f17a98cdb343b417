#pragma once
// How the desktop's test services answer, chosen at start-up (--ads, --store). Left to the
// player, a test video plays its five seconds unless the player skips it or makes it fail,
// and the test store waits for the player's answer; the other choices answer by themselves,
// for scripted runs.

#include "game/foundation/EnumNames.h"

namespace game {

#define LASTLINE_ADS_OUTCOME(X) X(player) X(finish) X(skip) X(fail) X(none)
#define LASTLINE_STORE_ANSWER(X) X(player) X(approve) X(decline) X(fail)

struct StandInChoice {
    // finish: every video plays to its end; skip: every video is skipped a second in;
    // fail: no video ever shows; none: no network ever has a video ready.
    LASTLINE_DECLARE_ENUM(AdsOutcome, LASTLINE_ADS_OUTCOME);
    // The test store's answer a second after it asks.
    LASTLINE_DECLARE_ENUM(StoreAnswer, LASTLINE_STORE_ANSWER);

    AdsOutcome ads = AdsOutcome::player;
    StoreAnswer store = StoreAnswer::player;
};

LASTLINE_DESCRIBE_ENUM(StandInChoice::AdsOutcome, LASTLINE_ADS_OUTCOME);
LASTLINE_DESCRIBE_ENUM(StandInChoice::StoreAnswer, LASTLINE_STORE_ANSWER);

}  // namespace game
