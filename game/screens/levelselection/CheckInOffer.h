#pragma once
// The level map's offer of the day's check-in: half a second after the map first shows, the
// calendar comes up when a new calendar day has come and the calendar still holds a day for
// the player. Nothing is claimed by the offer itself: a day put away without taking its
// reward is offered again at the next showing of the map.

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace game {

class GameServices;

class CheckInOffer final : public engine::Component {
public:
    // The check-in is offered this long after the map first shows (real seconds).
    static constexpr float kDelay = 0.5f;

    explicit CheckInOffer(GameServices& services) : services_(services) {}

    void Start() override;

private:
    engine::Routine OfferAfterDelay();

private:
    GameServices& services_;
};

}  // namespace game
