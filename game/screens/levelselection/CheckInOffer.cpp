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

engine::Routine CheckInOffer::OfferAfterDelay() {
    co_await engine::WaitForSecondsRealtime{kDelay};
    // Leaving the map already: the calendar would show behind the fade. The next visit
    // offers it.
    if (services_.scenes().IsChanging()) co_return;
    PlayerProgress& progress = services_.progress();
    if (!progress.IsCheckInDue()) co_return;
    const int day = progress.Record().iCurrentDay + 1;
    CheckInPopup& calendar = services_.calendar();
    if (!calendar.HoldsDay(day)) {
        // Every day of the calendar has been claimed.
        engine::Log::Info("CHECK IN: day ", day + 1, " lies past the calendar");
        co_return;
    }
    progress.ClaimCheckIn();
    calendar.OfferClaimedDay(day);
    services_.sound().PlaySound(UiPanel::SOUND::ui_wood_board);
    services_.popups().Show(PopupStack::POP_UP::check_in);
}

}  // namespace game
