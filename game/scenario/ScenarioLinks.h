#pragma once
// The scenario runner's part in every run: it holds the links through which the battle, the
// defence line and the screen manager show their state (see StateLinks.h). Made at start-up
// with the other long-lived managers, so that it is there before any scene starts; it takes
// Instance, which the parts that fill the links ask.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/scenario/StateLinks.h"

namespace game {

class ScenarioLinks : public engine::Component {
public:
    void Awake() override;

public:
    static engine::Ref<ScenarioLinks> Instance;

    StateLinks LINKS;
};

}  // namespace game
