/*
 * Waits a moment after the map starts, then claims and shows the next calendar day if one is due.
 * DayToOffer decides without changing anything, and OfferAfterDelay asks it only after the wait,
 * so the answer reflects the progress at that time.
 */
#include "game/screens/levelselection/CheckInOffer.h"

#include "engine/platform/Log.h"
#include "game/audio/SoundPlayer.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/PopupStack.h"
#include "game/screens/SceneChanger.h"
#include "game/screens/UiPanel.h"
#include "game/screens/popups/CheckInPopup.h"
#include "game/services/GameServices.h"

namespace game {

void CheckInOffer::Start() {
    StartRoutine(OfferAfterDelay());
}

std::optional<int> CheckInOffer::DayToOffer(const GameServices& services) {
    const PlayerProgress& progress = services.progress();
    if (!progress.IsCheckInDue()) return std::nullopt;
    // Days count from 0, so an iCurrentDay of 2 makes the next one 3; the log in OfferAfterDelay
    // would print that day as 4, counting from 1.
    const int day = progress.Record().iCurrentDay + 1;
    if (!services.calendar().HoldsDay(day)) return std::nullopt;
    return day;
}

engine::Routine CheckInOffer::OfferAfterDelay() {
    co_await engine::WaitForSecondsRealtime{kDelay};
    // Leaving the map already: the calendar would show behind the fade. The next visit
    // offers it.
    if (services_.scenes().IsChanging()) co_return;
    PlayerProgress& progress = services_.progress();
    const std::optional<int> day = DayToOffer(services_);
    if (!day) {
        // Due, but every day of the calendar has been claimed.
        if (progress.IsCheckInDue()) {
            engine::Log::Info("CHECK IN: day ", progress.Record().iCurrentDay + 2,
                              " lies past the calendar");
        }
        co_return;
    }
    // The day was read before this claim, and the calendar is told of it before the popup is
    // shown.
    progress.ClaimCheckIn();
    services_.calendar().OfferClaimedDay(*day);
    services_.sound().PlaySound(UiPanel::SOUND::ui_wood_board);
    services_.popups().Show(PopupStack::POP_UP::check_in);
}

}  // namespace game
