#pragma once
// A player who has not won a star yet is guided by the tutorial: at the run's first frame,
// right after the player's record is read, and again when the player starts over, this makes
// the tutorial system from its prefab. The tutorial removes itself once it is done.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerProgress;

class TutorialStarter : public engine::Component {
public:
    // `prefab` is the designer's path of the tutorial system.
    TutorialStarter(const PlayerProgress& progress, std::string prefab);

    // First run: Launch. Added after the progress, so the record is read by then.
    void Start() override;

    // Makes the tutorial system for a player without stars (the log says so when this build
    // has none).
    void Launch();
    // Removes the tutorial system, if it still exists.
    void Stop();

    // The tutorial system made for this player, if it still exists.
    [[nodiscard]] engine::GameObject* TutorialSystem() const { return tutorial_.Get(); }

private:
    const PlayerProgress& progress_;
    std::string prefab_;
    engine::Ref<engine::GameObject> tutorial_;
};

}  // namespace game
