#pragma once
// What the armory's lists and bars share: rows made from a template, one under another, for
// the records of a tab; the row shown in colour and the others greyed; the slots of a bar,
// each emptied and wired to take its item out again.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"
#include "game/screens/armory/ArmoryLayout.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

class ArmoryList {
public:
    using RowTable = ui::UiNode (*)(ArmoryLayout::RowWidgets& out);

    // A row from `table` under `content` for each record, one under another, each made by
    // `make(object, widgets)`, wired and set up for its record; the content is sized to hold
    // them.
    template <class Row, class Records, class Make>
    static void Fill(engine::GameObject& content, RowTable table, Records& records,
                     std::vector<engine::Ref<Row>>& rows, Make make) {
        for (auto& record : records) {
            ArmoryLayout::RowWidgets widgets;
            engine::GameObject& object = ui::UiBuilder::Build(&content.transform(), table(widgets));
            const engine::Vec2 at = ArmoryLayout::RowPosition(static_cast<int>(rows.size()));
            object.transform().SetLocalPosition({at.x, at.y, 0.0f});
            object.transform().SetLocalScale({1.0f, 1.0f});
            Row& row = make(object, widgets);
            row.Wire();
            rows.emplace_back(&row);
            row.Init(record);
            object.SetActive(true);
        }
        content.GetComponent<engine::UiElement>()->SetSize(
            {ArmoryLayout::kRowWidth, ArmoryLayout::ContentHeight(static_cast<int>(rows.size()))});
    }

    // The row shown in the detail panel in full colour, the others greyed.
    template <class Row>
    static void Tint(const std::vector<engine::Ref<Row>>& rows, const Row* shown) {
        for (const engine::Ref<Row>& each : rows) {
            if (Row* row = each.Get()) ArmoryLook::TintRow(&row->face(), row == shown);
        }
    }

    // Empties every slot and wires its button to `remove(slot)` for as long as `owner` (which
    // holds the slots) runs.
    template <class Slots, class Remove>
    static void WireSlots(Slots& slots, engine::Component& owner, Remove remove) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            slots[i].Init(nullptr);
            slots[i].widgets.button->onClick.AddListener(&owner,
                                                         [&slots, i, remove] { remove(slots[i]); });
        }
    }
};

}  // namespace game
