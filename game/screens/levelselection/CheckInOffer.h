#pragma once
// The level map's offer of the day's check-in: half a second after the map first shows, the
// calendar comes up when a new calendar day has come and the calendar still holds a day for
// the player. The day is claimed as it is offered: a calendar put away without taking its
// reward has spent the day, and the map offers the next one on the next calendar day.

#include <optional>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace game {

class GameServices;

class CheckInOffer final : public engine::Component {
public:
    // The check-in is offered this long after the map first shows (real seconds).
    static constexpr float kDelay = 0.5f;

    // The calendar's day (from 0) the map offers today, if any: a new calendar day has come and
    // the calendar still holds a day for the player.
    [[nodiscard]] static std::optional<int> DayToOffer(const GameServices& services);

    explicit CheckInOffer(GameServices& services) : services_(services) {}

    void Start() override;

private:
    engine::Routine OfferAfterDelay();

private:
    GameServices& services_;
};

}  // namespace game
