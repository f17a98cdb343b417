/*
 * Ties each support button to its record in the armory catalogue and keeps the number and tint in
 * step with the stock. Init must come first: until then a slot has no record, shows 0 and refuses
 * to give anything. The stock lives in the record, so whoever changes it elsewhere has to call
 * ShowStock.
 */
#include "game/battle/defense/SupportButtons.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/SupportData.h"

namespace game {
namespace {

constexpr engine::Color kEmpty{0.45f, 0.45f, 0.45f, 1.0f};

}  // namespace

void SupportButtons::Init(ArmoryCatalogue& catalogue) {
    for (Slot& slot : slots_)
        slot.Init(catalogue);
}

SupportButtons::Slot* SupportButtons::SlotOf(Kinds::SUPPORT kind) {
    // Reuses the const search; the cast merely removes the constness added on this line.
    return const_cast<Slot*>(std::as_const(*this).SlotOf(kind));
}

const SupportButtons::Slot* SupportButtons::SlotOf(Kinds::SUPPORT kind) const {
    for (const Slot& slot : slots_) {
        if (slot.kind() == kind) return &slot;
    }
    return nullptr;
}

void SupportButtons::Slot::Init(ArmoryCatalogue& catalogue) {
    record_ = catalogue.GetSupport(kind_);
    ShowStock();
}

bool SupportButtons::Slot::Take() {
    // Refusing at 0 keeps the stock from going negative.
    if (!record_ || record_->State().iCurrentValue <= 0) return false;
    // Spent at once, before the throw; it comes back if it is never thrown.
    --record_->State().iCurrentValue;
    ShowStock();
    return true;
}

void SupportButtons::Slot::ShowStock() {
    int stock = record_ ? record_->State().iCurrentValue : 0;
    if (engine::Text* text = stock_.Get()) text->SetText(std::to_string(stock));
    if (engine::Button* button = button_.Get()) {
        // The tint goes on the image beside the button component, if there is one.
        if (auto* image = button->gameObject().GetComponent<engine::Image>()) {
            image->SetColor(stock < 1 ? kEmpty : engine::Color::White());
        }
    }
}

}  // namespace game
