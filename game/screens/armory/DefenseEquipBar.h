#pragma once
// The armory's bar of the defences that stand in the battle line, a slot for every defence.
// A slot shows its defence's icon; touching it takes the defence out of the line again, except
// a default defence, which belongs to the battlefield itself.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/catalogue/DefenseData.h"

namespace game {

class DefenseEquipBar {
public:
    // A slot of the bar.
    struct Slot {
        void Init(DefenseData* defense);
        void Remove();

        DefenseData* _data = nullptr;
        engine::Ref<engine::Button> _button;  // its child "Close"
        engine::Ref<engine::Image> close;
        // The bar's empty picture, for a slot that is emptied.
        std::shared_ptr<const engine::Sprite> sprEmpty;
    };

    // Takes the slots below the bar's object, empties them and wires each to its Remove for as
    // long as `owner` runs.
    void Bind(engine::GameObject& bar, engine::Component& owner);
    // Puts the defence in the first empty slot, quietly; nothing if a slot holds it.
    void AddEquipedDefense(DefenseData& defense);
    // The slot holding the defence, or nullptr.
    [[nodiscard]] Slot* GetSubWeapon(const DefenseData& defense);

    std::shared_ptr<const engine::Sprite> sprEmpty;
    std::vector<Slot> LIST_BUTTON_DEFENSE_EQUITPED;
};

}  // namespace game
