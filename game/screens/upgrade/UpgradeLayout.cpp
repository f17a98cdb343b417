/*
 * Screen composes the whole table from a grid of slots and the information board, and notes in
 * `out` where each live widget is to go. The Keep calls hold references into `out`, so it must
 * stay in place until the scene objects have been built from the table. Labels and pictures left
 * empty here get their content later from the slot buttons, the board and the screen.
 */
#include "game/screens/upgrade/UpgradeLayout.h"

#include <string>

#include "engine/render/Letterbox.h"
#include "game/foundation/EnumNames.h"

namespace game {
namespace {

using namespace ui;

// The upgrades in catalogue order, five to a row, read like a book.
constexpr int kColumns = 5;
// The fifth column's centre falls at x = -770 + 4 * 190 = -10, so its icons end at 65, short of
// the board's left edge at 500 - 390 = 110. Moving the grid or widening its step uses up that gap
// of 45.
constexpr engine::Vec2 kFirstAt{-770, 250};
// The y step is negative because y points up and rows run downwards. A price label ends 121 below
// its slot's centre and the next row's icon begins at 210 - 75 = 135, which leaves 14 pixels
// between them.
constexpr engine::Vec2 kStep{190, -210};
constexpr engine::Vec2 kIconSize{150, 150};

// The remainder picks the column and the whole quotient the row. Index 7 is column 2, row 1: x =
// -770 + 2 * 190 = -390 and y = 250 - 210 = 40.
engine::Vec2 SlotAt(int index) {
    return {kFirstAt.x + kStep.x * static_cast<float>(index % kColumns),
            kFirstAt.y + kStep.y * static_cast<float>(index / kColumns)};
}

// An upgrade's button inside a group named after the upgrade, with its price below.
UiNode UpgradeSlot(const UpgradeData& upgrade, int index, UpgradeLayout::SlotWidgets& out) {
    // The two Keep calls on the button take different parts of one object: the Button for clicks
    // and the Image whose sprite Init swaps. The grey icon stands until Init has read the
    // upgrade's state.
    return Group(std::string(EnumName(upgrade.State().eUpgrade)), SlotAt(index), kIconSize)
        .With({
            Press("buThis", upgrade.sprIcon_gray, {}, kIconSize)
                .NoPressedArt()
                .Keep(out.button)
                .Keep(out.face),
            Picture("imaStar", "ui/star_small", {-24, -96}, {44, 44}).Keep(out.star),
            Label("txtValue", "", {22, -96}, {60, 50}, kBodySize)
                .Ink(kGold)
                .Align(engine::HorizontalAlign::Left)
                .Keep(out.price),
        })
        .Keep(out.slot);
}

// Positions count from the group's centre at (500, -40), so the two buttons at y = -340 lie at
// -380 on the canvas. Each is kept both as Button, which Pressed compares, and as Image, which
// Show tints.
UiNode InfoBoard(TextTable& t, UpgradeLayout::BoardWidgets& out) {
    const engine::Color white = engine::Color::White();
    return Group("m_BoardInfo", {500, -40})
        .With({
            ui::Board("board", "ui/board_large", {780, 840}),
            Picture("inset", "ui/board_inset", {0, 220}, {300, 300}).Sliced(),
            Picture("imaIcon", "", {0, 220}, {220, 220}).Keep(out.icon),
            Label("txtName", "", {0, 20}, {680, 70}, kTitleSize * 0.6f).Ink(kGold).Keep(out.name),
            Picture("paper", "ui/board_paper", {0, -110}, {660, 190}).Sliced(),
            Label("txtContent", "", {0, -110}, {600, 160}, kBodySize)
                .Ink(kInk, 0.0f)
                .Wrapped()
                .Keep(out.content),
            Picture("imaStar", "ui/star", {-50, -250}, {64, 64}).Keep(out.star),
            Label("txtValueStar", "", {30, -250}, {120, 64}, kButtonSize)
                .Ink(kGold)
                .Align(engine::HorizontalAlign::Left)
                .Keep(out.price),
            Press("buReset", "ui/button_wood", {-180, -340})
                .Caption(Words::Of(t, "upgrade.reset"), kButtonSize, white)
                .Keep(out.reset)
                .Keep(out.resetFace),
            Press("buUpgrade", "ui/button_gold", {180, -340})
                .Caption(Words::Of(t, "upgrade.upgrade"))
                .Keep(out.upgrade)
                .Keep(out.upgradeFace),
        })
        .Keep(out.board);
}

}  // namespace

UiNode UpgradeLayout::Screen(TextTable& t, const std::vector<UpgradeData>& upgrades, Widgets& out) {
    const engine::Vec2 screen{engine::Letterbox::kReferenceWidth,
                              engine::Letterbox::kReferenceHeight};
    // The slots' widgets are kept where they stand: the list is not to grow after this.
    out.slots.assign(upgrades.size(), SlotWidgets{});
    // The ring goes in ahead of the slots so that it lies behind the icons; at 200 pixels against
    // their 150 it shows 25 on each side. At x = -2000 it is outside the canvas, whose left edge
    // is -960, until the first Select moves it.
    std::vector<UiNode> slots{
        Picture("tranOfYellowCirle", "ui/select_ring", {-2000, 0}, {200, 200}).Keep(out.ring)};
    // Slot i belongs to upgrade i, and BuildScene relies on the same index when it attaches the
    // buttons.
    for (std::size_t i = 0; i < upgrades.size(); ++i)
        slots.push_back(UpgradeSlot(upgrades[i], static_cast<int>(i), out.slots[i]));
    // The root is named kController, which is also the screen's kName.
    return Group(kController, {}, screen)
        .With({
            Picture("background", "title/upgrade_bg", {}, screen),
            Press("buBack", "ui/button_back", {-830, 410}).Keep(out.back),
            Ribbon("title", "ui/board_title", {-290, 450}, Words::Of(t, "upgrade.title"), 560.0f),
            Picture("starCounter", "ui/counter_star", {500, 430})
                .With({
                    Label("txtStar_Yellow", "", {40, 0}, {220, 70}, kBodySize + 4.0f)
                        .Ink(kGold)
                        .Align(engine::HorizontalAlign::Left)
                        .Keep(out.stars),
                }),
            Group("upgrades").With(std::move(slots)),
            InfoBoard(t, out.board),
        });
}

}  // namespace game
