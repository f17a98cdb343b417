#pragma once
// The end of every frame, after its scene change: the progress changed in the frame is
// written then (see PlayerProgress), once, whatever the frame's parts did in between.

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "game/progress/PlayerProgress.h"

namespace game {

class SaveAtFrameEnd final : public engine::EngineSystem {
public:
    explicit SaveAtFrameEnd(PlayerProgress& progress) : progress_(&progress) {}

    void EndFrame() override;

private:
    // Gone with the run's managers at the end of the run, which writes the progress itself.
    engine::Ref<PlayerProgress> progress_;
};

}  // namespace game
