#pragma once
// The scenario runner's part in every run: it holds the links through which the battle, the
// defence line and the screen manager show their state (see StateLinks.h). Made at start-up
// with the other long-lived managers, so that it is there before any scene starts; the first
// one becomes Instance and a later one destroys its own object.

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
