#pragma once
// The scenario runner's part in every run: it holds the link through which the screen manager
// shows its popups (see StateLinks.h), and is the runner's way to the battle now running, a
// read-only view kept by the run's services. Made at start-up with the other long-lived
// managers, so that it is there before any scene starts; it takes Instance, which the parts
// that fill the link ask.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/scenario/StateLinks.h"

namespace game {

class BattleState;
class GameServices;

class ScenarioLinks : public engine::Component {
public:
    explicit ScenarioLinks(const GameServices& services) : services_(services) {}

    void Awake() override;

    // The battle now running, or nullptr.
    [[nodiscard]] const BattleState* battle() const;

public:
    static engine::Ref<ScenarioLinks> Instance;

    StateLinks LINKS;

private:
    const GameServices& services_;
};

}  // namespace game
