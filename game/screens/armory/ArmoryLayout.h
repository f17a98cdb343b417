#pragma once
// The armory's look, as tables: three tabs along the top, on each tab its rows in a scroll view
// on the left and the detail panel of the row shown on the right, the two equip bars and the
// start button along the bottom, the back button and the gem counter in the top corners.
//
// Objects are named after the fields they stand for (buUpgrade, txtAmmo, ...), so that code
// and scripts find them: the tabs' contents are m_MainPanelWeapon, m_MainPanelDefense and
// m_MainPanelSupport, each with its list (m_ScrollRect, rows in GROUP_CONTAIN, each row a
// buThis) and its detail; the bars are m_mainEquitpedWeapon and m_mainEquitpedDefense, each
// slot a _button. Words of our own (the figures, the bars' titles) sit in objects of their own.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/Kinds.h"
#include "game/screens/ui/UiNode.h"

namespace game {

class ArmoryLayout {
public:
    // Slots of the gun bar: as many as the battle's gun panel shows.
    static constexpr int kGunSlots = 5;
    // Rows stand one under another, this far apart, from the top of their list.
    static constexpr float kRowPitch = 160.0f;
    static constexpr float kListPadding = 10.0f;
    static constexpr float kRowWidth = 560.0f;
    // A tab that is not open stands 0.15 world units (in the canvas's pixels) higher.
    static constexpr float kClosedTabRise = 0.15f * 108.0f;

    static constexpr const char* kController = "MainCode_Weapon";
    static constexpr const char* kGunPanel = "m_MainPanelWeapon";
    static constexpr const char* kDefensePanel = "m_MainPanelDefense";
    static constexpr const char* kSupportPanel = "m_MainPanelSupport";
    static constexpr const char* kGunBar = "m_mainEquitpedWeapon";
    static constexpr const char* kDefenseBar = "m_mainEquitpedDefense";

    // The whole screen but the gun and defence rows, which the tabs make from their templates.
    [[nodiscard]] static ui::UiNode Screen();
    // The row templates (objPrefab) of the gun and defence lists.
    [[nodiscard]] static ui::UiNode GunRow();
    [[nodiscard]] static ui::UiNode DefenseRow();
    // The supports, in the order of their rows.
    [[nodiscard]] static std::vector<Kinds::SUPPORT> SupportRows();

    // Where the row at `index` of a list stands in its content.
    [[nodiscard]] static engine::Vec2 RowPosition(int index);
    // The height of a list's content holding `rows` rows.
    [[nodiscard]] static float ContentHeight(int rows);
    // The children of `parent` called `name`, in order.
    [[nodiscard]] static std::vector<engine::GameObject*> Children(engine::GameObject& parent,
                                                                   std::string_view name);
};

}  // namespace game
