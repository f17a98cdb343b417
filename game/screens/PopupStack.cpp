/*
 * Shows, hides and queries a fixed set of popup objects on one canvas. Lookups index the list by
 * enum value, which works because the constructor refuses a list whose entries are not in value
 * order. Drawing order is not stored anywhere: it is the child order of the canvas, which Show
 * changes and the queries read back. Delayed popups wait as routines on this component and end in
 * the same Show. Covers are kept in a separate list and count as lying above the popups.
 */
#include "game/screens/PopupStack.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/platform/Log.h"
#include "game/foundation/EventHub.h"
#include "game/screens/SceneChanger.h"
#include "game/services/GameServices.h"

namespace game {

namespace {

using POP_UP = PopupStack::POP_UP;
using SCENE = SceneChanger::SCENE;

// The popups that belong to a battle: shown anywhere else they would pause nothing and
// leave the player on a board with no way on.
bool IsBattlePopup(POP_UP popup) {
    return popup == POP_UP::pause || popup == POP_UP::victory || popup == POP_UP::gameover;
}

}  // namespace

PopupStack::PopupStack(GameServices& services, engine::Ref<engine::Canvas> canvas,
                       std::vector<PopupEntry> popups)
    : services_(services), canvas_(std::move(canvas)), popups_(std::move(popups)) {
    if (!canvas_) throw MissingService("popup canvas");
    // Entry i must carry enum value i and a live object, or PopupObject would hand out the wrong
    // popup: a first entry with value 1 throws "at 0". A list that is merely too short passes, and
    // its absent popups come back as nullptr.
    for (std::size_t i = 0; i < popups_.size(); ++i) {
        if (static_cast<std::size_t>(EnumValue(popups_[i].popup)) != i || !popups_[i].object)
            throw std::logic_error("UI: the popup list is out of order at " + std::to_string(i));
    }
}

void PopupStack::Show(POP_UP popup) {
    // During a scene change Current() already names the destination, so a victory whose delay ends
    // while the player is leaving the battle is dropped here.
    if (IsBattlePopup(popup) && services_.scenes().Current() != SCENE::Gameplay) return;
    engine::GameObject* object = ObjectOf(popup);
    if (!object) return;
    object->SetActive(true);
    object->transform().SetAsLastSibling();
    // The fade stays over everything, a popup that opens during it included.
    if (engine::GameObject* fade = ObjectOf(POP_UP::loading); fade && fade->activeSelf()) {
        fade->transform().SetAsLastSibling();
    }
    // Posted last, so that listeners find the popup already active and in its place.
    if (popup != POP_UP::loading) EventHub::PostShowPopup(popup);
}

// Nothing is checked yet: the battle rule and the lookup apply when the delay ends, against the
// scene of that moment.
void PopupStack::ShowLater(POP_UP popup, float delay) {
    StartRoutine(ShowAfter(popup, delay));
}

void PopupStack::DropLater() {
    StopAllRoutines();
}

void PopupStack::Hide(POP_UP popup) {
    if (engine::GameObject* object = ObjectOf(popup)) object->SetActive(false);
    // Goes out even if the popup was already hidden, so listeners cannot count on shows and hides
    // coming in pairs.
    if (popup != POP_UP::loading) EventHub::PostHidePopup(popup);
}

void PopupStack::HideAll() {
    for (const PopupEntry& entry : popups_) {
        if (entry.popup == POP_UP::loading) continue;
        if (engine::GameObject* object = entry.object.Get()) object->SetActive(false);
    }
}

bool PopupStack::IsShowing(POP_UP popup) const {
    // Uses PopupObject rather than ObjectOf, so that asking about an absent popup logs no error.
    engine::GameObject* object = PopupObject(popup);
    return object && object->activeInHierarchy();
}

bool PopupStack::AnyShowing() const {
    return std::any_of(popups_.begin(), popups_.end(), [this](const PopupEntry& entry) {
        return entry.popup != POP_UP::loading && IsShowing(entry.popup);
    });
}

std::vector<POP_UP> PopupStack::ShowingPopups() const {
    std::vector<POP_UP> showing;
    // Walking the children outside and the entries inside is what gives drawing order: active
    // children shop, setting, loading yield {shop, setting}.
    for (const engine::Transform* child : canvas_->transform().children()) {
        for (const PopupEntry& entry : popups_) {
            if (entry.object.Get() == &child->gameObject() && entry.popup != POP_UP::loading &&
                child->gameObject().activeInHierarchy()) {
                showing.push_back(entry.popup);
            }
        }
    }
    return showing;
}

engine::GameObject* PopupStack::TopmostPopup() const {
    std::vector<POP_UP> showing = ShowingPopups();
    return showing.empty() ? nullptr : PopupObject(showing.back());
}

engine::GameObject* PopupStack::PopupObject(POP_UP popup) const {
    auto index = static_cast<std::size_t>(EnumValue(popup));
    return index < popups_.size() ? popups_[index].object.Get() : nullptr;
}

engine::GameObject* PopupStack::ObjectOf(POP_UP popup) const {
    engine::GameObject* object = PopupObject(popup);
    if (!object) engine::Log::Error("UI: there is no popup ", EnumName(popup));
    return object;
}

engine::Routine PopupStack::ShowAfter(POP_UP popup, float delay) {
    co_await engine::WaitForSeconds{delay};
    Show(popup);
}

// ---- covers -------------------------------------------------------------------------------

void PopupStack::AddCover(UiPanel& cover) {
    covers_.emplace_back(&cover);
}

UiPanel* PopupStack::ShowingCover() const {
    // If several covers are active, the one added first wins.
    for (const engine::Ref<UiPanel>& cover : covers_) {
        if (cover && cover->gameObject().activeInHierarchy()) return cover.Get();
    }
    return nullptr;
}

void PopupStack::ForEachWindow(
    const std::function<void(const ButtonFinder::Window&)>& visit) const {
    for (const engine::Transform* child : canvas_->transform().children()) {
        engine::GameObject& object = child->gameObject();
        if (!object.activeInHierarchy()) continue;
        for (const PopupEntry& entry : popups_) {
            if (entry.object.Get() == &object) visit({EnumName(entry.popup), &object});
        }
    }
    if (UiPanel* cover = ShowingCover()) visit({cover->gameObject().name(), &cover->gameObject()});
}

std::optional<ButtonFinder::Window> PopupStack::TopWindow() const {
    std::optional<ButtonFinder::Window> top;
    // Each visit overwrites the one before, so the last and topmost window remains; with nothing
    // showing, the result stays empty.
    ForEachWindow([&top](const ButtonFinder::Window& window) { top = window; });
    return top;
}

}  // namespace game
