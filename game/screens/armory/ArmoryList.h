#pragma once
// What the armory's lists and bars share: rows made from a template, one under another, for
// the records of a tab; the row shown in colour and the others greyed; the slots of a bar,
// each emptied and wired to take its item out again.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/armory/ArmoryLayout.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

class ArmoryList {
public:
    // A row from `prefab` under `content` for each record, one under another, each wired and
    // set up with `init(row, record)`; the content is sized to hold them.
    template <class Row, class Records, class Init>
    static void Fill(engine::GameObject& content, const ui::UiNode& prefab, Records& records,
                     std::vector<engine::Ref<Row>>& rows, Init init) {
        for (auto& record : records) {
            engine::GameObject& object = ui::UiBuilder::Build(&content.transform(), prefab);
            const engine::Vec2 at = ArmoryLayout::RowPosition(static_cast<int>(rows.size()));
            object.transform().SetLocalPosition({at.x, at.y, 0.0f});
            object.transform().SetLocalScale({1.0f, 1.0f});
            auto& row = object.AddComponent<Row>();
            row.Wire();
            rows.emplace_back(&row);
            init(row, record);
            object.SetActive(true);
        }
        if (auto* area = content.GetComponent<engine::UiElement>()) {
            area->SetSize({ArmoryLayout::kRowWidth,
                           ArmoryLayout::ContentHeight(static_cast<int>(rows.size()))});
        }
    }

    // The row shown in the detail panel in full colour, the others greyed.
    template <class Row>
    static void Tint(const std::vector<engine::Ref<Row>>& rows, const Row* shown) {
        for (const engine::Ref<Row>& each : rows) {
            if (Row* row = each.Get())
                ArmoryLook::TintRow(row->gameObject().template GetComponent<engine::Image>(),
                                    row == shown);
        }
    }

    // Empties every slot and wires its button to the slot's Remove for as long as `owner`
    // (which holds the slots) runs.
    template <class Slot>
    static void WireSlots(std::vector<Slot>& slots, engine::Component& owner) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            slots[i].Init(nullptr);
            if (engine::Button* button = slots[i]._button.Get())
                button->onClick.AddListener(&owner, [&slots, i] { slots[i].Remove(); });
        }
    }
};

}  // namespace game
