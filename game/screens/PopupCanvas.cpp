#include "game/screens/PopupCanvas.h"

#include <array>

#include "engine/core/World.h"
#include "game/screens/popups/AboutPopup.h"
#include "game/screens/popups/CheckInPopup.h"
#include "game/screens/popups/GameOverPopup.h"
#include "game/screens/popups/LoadingCover.h"
#include "game/screens/popups/NoticePopup.h"
#include "game/screens/popups/PausePopup.h"
#include "game/screens/popups/RatePopup.h"
#include "game/screens/popups/RewardPopup.h"
#include "game/screens/popups/SettingsPopup.h"
#include "game/screens/popups/ShopPopup.h"
#include "game/screens/popups/VictoryPopup.h"
#include "game/screens/popups/VideoGiftsPopup.h"

namespace game {
namespace {

using POP_UP = PopupStack::POP_UP;
using Maker = engine::GameObject& (*)(engine::Transform& canvas);

// One maker per POP_UP member, in value order.
constexpr std::array<Maker, 12> kMakers = {
    [](engine::Transform& c) -> engine::GameObject& { return SettingsPopup::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return PausePopup::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return NoticePopup::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return AboutPopup::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return ShopPopup::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return VictoryPopup::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return GameOverPopup::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return RatePopup::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return VideoGiftsPopup::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return LoadingCover::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return RewardPopup::Create(c); },
    [](engine::Transform& c) -> engine::GameObject& { return CheckInPopup::Create(c); },
};
static_assert(kMakers.size() == static_cast<std::size_t>(EnumCount<POP_UP>()),
              "one popup per POP_UP member");

}  // namespace

PopupCanvas::Built PopupCanvas::Build(engine::GameObject& parent) {
    engine::GameObject& object =
        engine::CreateGameObject(PopupStack::kCanvasName, &parent.transform());
    Built built;
    built.canvas = &object.AddComponent<engine::Canvas>();
    built.canvas->SetSortingOrder(PopupStack::kPopupSortingOrder);
    for (int i = 0; i < EnumCount<POP_UP>(); ++i) {
        engine::GameObject& popup = kMakers[static_cast<std::size_t>(i)](object.transform());
        built.popups.push_back({static_cast<POP_UP>(i), &popup});
    }
    return built;
}

}  // namespace game
