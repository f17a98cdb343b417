#pragma once
// The armory's look, as tables: three tabs along the top, on each tab its rows in a scroll view
// on the left and the detail panel of the row shown on the right, the two equip bars and the
// start button along the bottom, the back button and the gem counter in the top corners.
//
// Objects are named as players and scripts know them (buUpgrade, txtAmmo, ...): the tabs'
// contents are m_MainPanelWeapon, m_MainPanelDefense and m_MainPanelSupport, each with its
// list (m_ScrollRect, rows in GROUP_CONTAIN, each row a buThis) and its detail; the bars are
// m_mainEquitpedWeapon and m_mainEquitpedDefense, each slot a _button. Words of our own (the
// figures, the bars' titles) sit in objects of their own. The tables hand over what the armory
// works with as they are built.

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/foundation/Kinds.h"
#include "game/screens/ui/UiNode.h"
#include "game/screens/widgets/Board.h"
#include "game/texts/TextTable.h"

namespace game {

class ArmoryLayout {
public:
    // Slots of the gun bar: as many as the battle's gun panel shows.
    static constexpr int kGunSlots = 5;
    // A slot for every defence: equipping one marks it before a slot is looked for.
    static constexpr int kDefenseSlots = EnumCount<Kinds::DEFENSE>();
    static constexpr int kTabs = 3;
    static constexpr int kSupportRows = 4;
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

    // A button of a detail panel: its words, and the price over it where it sells something.
    struct ActionWidgets {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> caption;
        engine::Ref<engine::GameObject> price;  // none for a button that sells nothing
        engine::Ref<engine::Text> priceText;
    };
    // A figure of a detail panel with its bar, and the next level's bar behind it.
    struct StatWidgets {
        engine::Ref<engine::Text> figure;
        engine::Ref<engine::Image> next;  // none for a stat without levels
        engine::Ref<engine::Image> fill;
    };
    // A tab's button and the content it opens.
    struct TabWidgets {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> face;
        engine::Ref<engine::GameObject> content;
    };
    // A list of rows that scrolls: the view and the content that holds the rows, and the
    // scrolling the screen gives the view.
    struct ListWidgets {
        engine::Ref<engine::GameObject> view;
        engine::Ref<engine::GameObject> content;
        engine::Ref<engine::ScrollView> scroll;
    };
    // A gun's or a defence's row, made from its tab's template.
    struct RowWidgets {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> face;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::GameObject> lock;
        engine::Ref<engine::Image> lockImage;
        engine::Ref<engine::Button> equip;
        engine::Ref<engine::Image> equipFace;
        engine::Ref<engine::GameObject> equipCaption;
    };
    struct GunPanelWidgets {
        ListWidgets list;
        engine::Ref<engine::Image> board;  // the detail's board, under its figures and buttons
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Image> badge;
        engine::Ref<engine::Text> state;
        StatWidgets damage;
        StatWidgets fireRate;
        engine::Ref<engine::Text> magazine;
        engine::Ref<engine::Text> range;
        engine::Ref<engine::Text> ammo;
        engine::Ref<engine::Text> ammoLimit;
        ActionWidgets upgrade;
        ActionWidgets buyAmmo;
        ActionWidgets unlock;
    };
    struct DefensePanelWidgets {
        ListWidgets list;
        engine::Ref<engine::Image> board;  // the detail's board, under its figures and buttons
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Image> badge;
        engine::Ref<engine::Text> state;
        StatWidgets hitPoints;
        ActionWidgets upgrade;
        ActionWidgets unlock;
        ActionWidgets fix;
    };
    // A support's row: its name and how many the player holds.
    struct SupportRowWidgets {
        engine::Ref<engine::GameObject> row;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> face;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> stock;
    };
    struct SupportPanelWidgets {
        ListWidgets list;
        engine::Ref<engine::Image> board;  // the detail's board, under its figures and buttons
        std::array<SupportRowWidgets, kSupportRows> rows;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> value;
        engine::Ref<engine::Text> content;
        engine::Ref<engine::Text> figures;
        ActionWidgets buy;
        ActionWidgets upgrade;
    };
    // A slot of the gun bar: the gun's icon, its close mark and its ammunition.
    struct GunSlotWidgets {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> face;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Image> close;
        engine::Ref<engine::Text> ammo;
    };
    // A slot of the defence bar: the slot's face is the defence's icon.
    struct DefenseSlotWidgets {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> face;
        engine::Ref<engine::Image> close;
    };
    struct Widgets {
        engine::Ref<engine::Button> back;
        engine::Ref<engine::Button> start;
        Board::Widgets gems;
        std::array<TabWidgets, kTabs> tabs;  // guns, defences, supports
        GunPanelWidgets guns;
        DefensePanelWidgets defenses;
        SupportPanelWidgets supports;
        std::array<GunSlotWidgets, kGunSlots> gunBar;
        std::array<DefenseSlotWidgets, kDefenseSlots> defenseBar;
    };

    // The whole screen but the gun and defence rows, which the tabs make from their templates.
    [[nodiscard]] static ui::UiNode Screen(TextTable& t, Widgets& out);
    // The row templates of the gun and defence lists.
    [[nodiscard]] static ui::UiNode GunRow(TextTable& t, RowWidgets& out);
    [[nodiscard]] static ui::UiNode DefenseRow(TextTable& t, RowWidgets& out);
    // The supports, in the order of their rows.
    [[nodiscard]] static std::array<Kinds::SUPPORT, kSupportRows> SupportRows();

    // Where the row at `index` of a list stands in its content.
    [[nodiscard]] static engine::Vec2 RowPosition(int index);
    // The height of a list's content holding `rows` rows.
    [[nodiscard]] static float ContentHeight(int rows);
};

}  // namespace game
