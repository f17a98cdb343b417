/*
 * Builds the popup canvas once, with one object for each POP_UP value, and returns pointers to
 * what it made. Each maker adds its popup under the canvas; all but the loading cover then get a
 * close guard and a hidden blind. The POP_UP value ties it together: it picks the maker and is
 * also the popup's index in the finished list.
 */
#include "game/screens/PopupCanvas.h"

#include <array>

#include "engine/core/World.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/Image.h"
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
#include "game/screens/ui/CloseGuard.h"

namespace game {
namespace {

using POP_UP = PopupStack::POP_UP;

// The popup beneath is put out of sight, not just dimmed: the dusk's darkest blue.
constexpr engine::Color kBlind = engine::Color::FromRgb(0x1a1424);
using Maker = engine::GameObject& (*)(engine::Transform& canvas, GameServices& services);

// One maker per POP_UP member, in value order.
constexpr std::array<Maker, 12> kMakers = {
    &SettingsPopup::Create,   &PausePopup::Create,   &NoticePopup::Create,   &AboutPopup::Create,
    &ShopPopup::Create,       &VictoryPopup::Create, &GameOverPopup::Create, &RatePopup::Create,
    &VideoGiftsPopup::Create, &LoadingCover::Create, &RewardPopup::Create,   &CheckInPopup::Create,
};
// This checks the number of makers, not their order. Two swapped makers would still compile, and
// each popup would be filed under the other's value.
static_assert(kMakers.size() == static_cast<std::size_t>(EnumCount<POP_UP>()),
              "one popup per POP_UP member");

// Finds the popup by its value as an index, so it may be called only once Build's loop has filled
// the list in value order.
template <class Popup>
Popup* PartOf(const PopupCanvas::Built& built, POP_UP popup) {
    return built.popups[static_cast<std::size_t>(EnumValue(popup))].object->GetComponent<Popup>();
}

// An opaque screen drawn first of all in a popup, shown while the popup opens over another.
engine::GameObject& Blind(engine::GameObject& popup) {
    engine::GameObject& blind = engine::CreateGameObject("blind", &popup.transform());
    // The maker has already filled the popup, so the blind is moved to the front of the children
    // to be drawn behind the popup's own parts.
    blind.transform().SetAsFirstSibling();
    auto& image = blind.AddComponent<engine::Image>();
    image.SetSize({engine::Letterbox::kReferenceWidth, engine::Letterbox::kReferenceHeight});
    image.SetColor(kBlind);
    // The blind only hides what lies beneath and is not to catch taps itself.
    image.SetRaycastTarget(false);
    blind.SetActive(false);
    return blind;
}

}  // namespace

PopupCanvas::Built PopupCanvas::Build(engine::GameObject& parent, GameServices& services) {
    engine::GameObject& object =
        engine::CreateGameObject(PopupStack::kCanvasName, &parent.transform());
    Built built;
    built.canvas = &object.AddComponent<engine::Canvas>();
    built.canvas->SetSortingOrder(PopupStack::kPopupSortingOrder);
    // The counter serves as maker index and, cast, as the POP_UP value, so the values must run
    // from 0 without gaps.
    for (int i = 0; i < EnumCount<POP_UP>(); ++i) {
        engine::GameObject& popup =
            kMakers[static_cast<std::size_t>(i)](object.transform(), services);
        // The fade covers a scene change; it is no board the player taps to close.
        engine::GameObject* blind = nullptr;
        if (static_cast<POP_UP>(i) != POP_UP::loading) {
            popup.AddComponent<ui::CloseGuard>();
            blind = &Blind(popup);
        }
        // The loading entry keeps a null blind, so whoever shows blinds must test for it.
        built.popups.push_back({static_cast<POP_UP>(i), &popup, blind});
    }
    // These lookups index the finished list: LoadingCover's maker stands at index 9, so its popup
    // is read from popups[9].
    built.fade = PartOf<LoadingCover>(built, POP_UP::loading);
    built.reward = PartOf<RewardPopup>(built, POP_UP::reward);
    built.notice = PartOf<NoticePopup>(built, POP_UP::note);
    built.calendar = PartOf<CheckInPopup>(built, POP_UP::check_in);
    return built;
}

}  // namespace game
