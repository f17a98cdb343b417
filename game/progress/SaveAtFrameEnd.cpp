/*
 * Passes the frame's end to SaveChanges while the progress still exists.
 */
#include "game/progress/SaveAtFrameEnd.h"

namespace game {

void SaveAtFrameEnd::EndFrame() {
    if (PlayerProgress* progress = progress_.Get()) progress->SaveChanges();
}

}  // namespace game
