#pragma once
// The popup canvas of the screen manager and every popup of the game on it, each hidden and
// named after its POP_UP member, in value order.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/screens/ScreenManager.h"

namespace game {

class PopupCanvas {
public:
    struct Built {
        engine::Ref<engine::Canvas> canvas;
        std::vector<PopupStack::PopupEntry> popups;
    };

    static Built Build(engine::GameObject& parent);
};

}  // namespace game
