#pragma once
// The four support buttons of the battle's bottom panel. Each shows how many of its kind the
// player holds (greyed at none); pressing one takes a support from the stock at once, and the
// supports then aim it (SupportThrower).

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/Kinds.h"

namespace game {

class ArmoryCatalogue;
class SupportData;

class SupportButtons {
public:
    class Slot {
    public:
        Slot(Kinds::SUPPORT kind, engine::Ref<engine::Button> button,
             engine::Ref<engine::Text> stock)
            : kind_(kind), button_(std::move(button)), stock_(std::move(stock)) {}

        // Finds the support's record in `catalogue`, and shows its stock.
        void Init(ArmoryCatalogue& catalogue);
        // Takes one support from the stock; false when the stock is empty.
        bool Take();
        void ShowStock();

        [[nodiscard]] Kinds::SUPPORT kind() const { return kind_; }
        [[nodiscard]] SupportData* record() const { return record_; }
        [[nodiscard]] const engine::Ref<engine::Button>& button() const { return button_; }
        [[nodiscard]] const engine::Ref<engine::Text>& stockText() const { return stock_; }

    private:
        Kinds::SUPPORT kind_;
        engine::Ref<engine::Button> button_;
        engine::Ref<engine::Text> stock_;
        SupportData* record_ = nullptr;
    };

    // One more button (before the supports wake).
    void Add(Slot slot) { slots_.push_back(std::move(slot)); }
    void Init(ArmoryCatalogue& catalogue);
    [[nodiscard]] Slot* SlotOf(Kinds::SUPPORT kind);
    [[nodiscard]] const Slot* SlotOf(Kinds::SUPPORT kind) const;
    [[nodiscard]] std::vector<Slot>& slots() { return slots_; }

private:
    std::vector<Slot> slots_;
};

}  // namespace game
