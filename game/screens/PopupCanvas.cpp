/*
 * Creates the canvas object under the given parent, sets its sorting order, then runs one maker
 * per POP_UP value and records each new object beside its value. The position in the maker table,
 * the enum value and the position in the returned list are the same number, and
 * TheUiManager::PopupObject later indexes the list by it.
 */
#include "game/screens/PopupCanvas.h"

#include <array>

#include "engine/core/World.h"
#include "game/screens/popups/AboutUs.h"
#include "game/screens/popups/CheckIn.h"
#include "game/screens/popups/Gameover.h"
#include "game/screens/popups/Loading.h"
#include "game/screens/popups/Note.h"
#include "game/screens/popups/Pause.h"
#include "game/screens/popups/Rate.h"
#include "game/screens/popups/Setting.h"
#include "game/screens/popups/Shop.h"
#include "game/screens/popups/Victory.h"
#include "game/screens/popups/VictoryReward.h"
#include "game/screens/popups/VideoReward.h"

namespace game {
namespace {

using POP_UP = TheUiManager::POP_UP;
using Maker = engine::GameObject& (*)(engine::Transform& canvas);

// One maker per POP_UP member, in value order.
constexpr std::array<Maker, 12> kMakers = {
    [](engine::Transform& c) -> engine::GameObject& { return Setting::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return Pause::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return Note::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return AboutUs::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return Shop::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return Victory::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return Gameover::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return Rate::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return VideoReward::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return Loading::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return VictoryReward::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return CheckIn::Create(c); },
};
// Stops the build when a member is added without its maker, or the reverse. Only the counts are
// compared: two makers in swapped places would still compile and open the wrong popup.
static_assert(kMakers.size() == static_cast<std::size_t>(EnumCount<POP_UP>()),
              "one popup per POP_UP member");

}  // namespace

PopupCanvas::Built PopupCanvas::Build(engine::GameObject& parent) {
    engine::GameObject& object =
        engine::CreateGameObject(TheUiManager::kCanvasName, &parent.transform());
    Built built;
    built.canvas = &object.AddComponent<engine::Canvas>();
    built.canvas->SetSortingOrder(TheUiManager::kPopupSortingOrder);
    // The index picks the maker and is cast back to the enum, so i = 1 runs Pause::Create and
    // stores the member with value 1 at popups[1].
    for (int i = 0; i < EnumCount<POP_UP>(); ++i) {
        engine::GameObject& popup = kMakers[static_cast<std::size_t>(i)](object.transform());
        built.popups.push_back({static_cast<POP_UP>(i), &popup});
    }
    return built;
}

}  // namespace game
