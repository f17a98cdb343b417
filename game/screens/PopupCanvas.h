#pragma once
// The popup canvas and every popup of the game on it, each hidden and named after its POP_UP
// member, in value order, and the popups that other parts of the run work with.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "game/screens/PopupStack.h"

namespace game {

class CheckInPopup;
class GameServices;
class LoadingCover;
class NoticePopup;
class RewardPopup;

class PopupCanvas {
public:
    struct Built {
        engine::Ref<engine::Canvas> canvas;
        std::vector<PopupStack::PopupEntry> popups;
        LoadingCover* fade = nullptr;
        RewardPopup* reward = nullptr;
        NoticePopup* notice = nullptr;
        CheckInPopup* calendar = nullptr;
    };

    // The popups ask `services` for what they need as they are shown and used.
    static Built Build(engine::GameObject& parent, GameServices& services);
};

}  // namespace game
