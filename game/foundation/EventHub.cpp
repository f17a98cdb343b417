/*
 * Empties every event by expanding the hub's table, so new events are included.
 */
#include "game/foundation/EventHub.h"

namespace game {

void EventHub::UnsubscribeAll() {
#define LASTLINE_HUB_CLEAR(event, Handler, post, payload, passed) event.Clear();
    LASTLINE_HUB_EVENTS(LASTLINE_HUB_CLEAR)
#undef LASTLINE_HUB_CLEAR
}

}  // namespace game
