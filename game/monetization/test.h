#pragma once
// An action for a victory panel's button: leaves the panel for the level map, through the
// screen manager's fade like every other way between screens.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class test final : public engine::Component {
public:
    void shegnli();

public:
    engine::Ref<engine::GameObject> shenglPlane;
};

}  // namespace game
