/*
 * Describes the armory screen as a tree of UiNode values: Screen joins the tabs, three panels of
 * list and detail, two slot bars and the start button. Small helpers return a node or a list of
 * nodes, and the panels chain them together by moving. Keep names a field of the caller's widget
 * structs for the object a node becomes, so those structs have to stay in place until the tree is
 * built. Nodes are drawn in the order they are listed, later ones on top.
 */
#include "game/screens/armory/ArmoryLayout.h"

#include "engine/render/Letterbox.h"
#include "game/foundation/Vocabulary.h"

namespace game {
namespace {

using namespace ui;
using engine::Vec2;
using L = ArmoryLayout;

constexpr engine::Color kWhite = engine::Color::White();
constexpr engine::Color kListShade = engine::Color::FromRgb(0x2b1d14, 0.55f);
// The list spans x from -890 to -290 and the detail's board, 1140 wide, from -240 to 900, which
// leaves 50 units between them.
constexpr Vec2 kListAt{-590.0f, 45.0f};
constexpr Vec2 kListSize{600.0f, 600.0f};
constexpr Vec2 kDetailAt{330.0f, 45.0f};
// Shared by both slot bars and the start button, so that they stay on one line.
constexpr float kBarsY = -400.0f;
constexpr float kSlotPitch = 160.0f;

UiNode Left(UiNode label) {
    return std::move(label).Align(engine::HorizontalAlign::Left);
}

// The tabs, rows, equip buttons and slots have no pressed picture of their own: they darken
// under the finger.
UiNode Tab(Words words, float x, L::TabWidgets& out) {
    return Press("buPanel", "ui/tab", {x, 400.0f})
        .NoPressedArt()
        .Caption(std::move(words), kButtonSize, kWhite)
        .Keep(out.button)
        .Keep(out.face);
}

// A list of rows that scrolls: the view catches drags, the content holds the rows.
UiNode List(L::ListWidgets& out, std::vector<UiNode> rows = {}) {
    // With its pivot in the middle of its top edge and y at half the view's height (300), the
    // content hangs from the top of the view and grows downwards. The gun and defence panels pass
    // no rows, so theirs starts with the height of the padding alone. The height has to be read
    // from `rows` before With moves them away.
    UiNode content = Group("GROUP_CONTAIN", {0.0f, kListSize.y * 0.5f},
                           {L::kRowWidth, L::ContentHeight(static_cast<int>(rows.size()))})
                         .Pivot({0.5f, 1.0f})
                         .With(std::move(rows))
                         .Keep(out.content);
    return Picture("m_ScrollRect", "", kListAt, kListSize)
        .Tint(kListShade)
        .Blocks()
        .With({
            std::move(content),
        })
        .Keep(out.view);
}

// A price over its button: a small gem and the number.
UiNode Price(const char* text, L::ActionWidgets& out) {
    // `text` is the object name of the price label, not what it shows. The group becomes a child
    // of the button, 92 above its centre, so it moves with the button.
    return Group("price", {0.0f, 92.0f}, {240.0f, 50.0f})
        .With({
            Picture("gem", "ui/gem_small", {-40.0f, 0.0f}, {44.0f, 44.0f}),
            Left(Label(text, "", {70.0f, 0.0f}, {140.0f, 50.0f}, kBodySize).Ink(kGold))
                .Keep(out.priceText),
        })
        .Keep(out.price);
}

UiNode Action(const char* name, const char* face, Vec2 at, Words words, const char* price,
              L::ActionWidgets& out) {
    // Comparing as a string_view looks at the characters; comparing the two pointers would not
    // reliably match equal literals.
    const engine::Color ink = std::string_view(face) == "ui/button_gold" ? kInk : kWhite;
    UiNode button = Press(name, face, at)
                        .Caption(std::move(words), kButtonSize, ink)
                        .Keep(out.button)
                        .KeepCaption(out.caption);
    if (price) button = std::move(button).With({Price(price, out)});
    return button;
}

// A stat of the detail panel: its figure, and under it a bar (with the next level's behind).
std::vector<UiNode> Stat(const char* figure, const char* fill, const char* fillSprite,
                         const char* next, float y, L::StatWidgets& out) {
    // The bar lies 42 below the figure: a `y` of 245 puts the frame and the fills at 203. The
    // fills are 392 by 16 inside a frame of 420 by 40, which leaves 14 at each side and 12 above
    // and below.
    std::vector<UiNode> nodes{
        Left(Label(figure, "", {250.0f, y}, {560.0f, 44.0f}, kBodySize)).Keep(out.figure),
        Picture("barFrame", "ui/bar_stat_frame", {250.0f, y - 42.0f}, {420.0f, 40.0f}).Sliced(),
    };
    // The next level's bar has to be pushed before the current fill, or it would cover it. When
    // `next` is null, as for the fire rate, out.next stays unset.
    if (next) {
        nodes.push_back(Picture(next, "ui/bar_stat_next", {250.0f, y - 42.0f}, {392.0f, 16.0f})
                            .Filled(engine::FillMethod::Horizontal, engine::FillOrigin::Left)
                            .Keep(out.next));
    }
    nodes.push_back(Picture(fill, fillSprite, {250.0f, y - 42.0f}, {392.0f, 16.0f})
                        .Filled(engine::FillMethod::Horizontal, engine::FillOrigin::Left)
                        .Keep(out.fill));
    return nodes;
}

// What every detail panel shows at its left: the name, the icon and under them the level
// badge and the state (a support has neither).
struct Heading {
    // The strings here are object names, not captions or picture paths. `badge` and `state` are
    // read only when HeadingNodes is given a ref to fill for them.
    const char* name;
    const char* icon;
    // Guns have icons twice as wide as high (384 by 192), defences and supports square ones (220
    // by 220).
    Vec2 iconSize;
    const char* badge;
    const char* state;
};

// `badge` and `state` may be null, and a null one leaves its node out; the three references are
// filled for every panel.
std::vector<UiNode> HeadingNodes(const Heading& h, engine::Ref<engine::Image>& board,
                                 engine::Ref<engine::Text>& name, engine::Ref<engine::Image>& icon,
                                 engine::Ref<engine::Image>* badge,
                                 engine::Ref<engine::Text>* state) {
    // The board goes first so that it lies behind everything the panel adds later. It is written
    // ui::Board because game has a Board of its own, which Screen uses, and the bare name would be
    // ambiguous.
    std::vector<UiNode> nodes{
        ui::Board("board", "ui/board_large", {1140.0f, 600.0f}).Keep(board),
        Label(h.name, "", {-300.0f, 235.0f}, {480.0f, 70.0f}, kTitleSize * 0.7f).Keep(name),
        Picture(h.icon, "", {-300.0f, 100.0f}, h.iconSize).Keep(icon),
    };
    if (badge)
        nodes.push_back(Picture(h.badge, "ui/level_badge_1", {-300.0f, -25.0f}).Keep(*badge));
    if (state) {
        nodes.push_back(
            Label(h.state, "", {-300.0f, -80.0f}, {480.0f, 44.0f}, kBodySize).Keep(*state));
    }
    return nodes;
}

// Shifts the whole panel at once: positions inside count from kDetailAt, so a label at x = -300
// ends up at 30 on the screen.
UiNode Detail(std::vector<UiNode> nodes) {
    return Group("detail", kDetailAt).With(std::move(nodes));
}

// Moves the nodes to the end of `to` in their order, which is also their drawing order.
void Append(std::vector<UiNode>& to, std::vector<UiNode> more) {
    for (UiNode& node : more)
        to.push_back(std::move(node));
}

// `content` receives the panel's root. Screen passes the first tab's content for it, so the whole
// panel can be shown or hidden through its tab.
UiNode GunPanel(TextTable& t, L::GunPanelWidgets& out, engine::Ref<engine::GameObject>& content) {
    std::vector<UiNode> detail = HeadingNodes(
        {"txtWeaponName", "imaWeaponIcon", {384.0f, 192.0f}, "imaLevelOfWeapon", "txtUnlocked"},
        out.board, out.name, out.icon, &out.badge, &out.state);
    Append(detail, Stat("txtDamage", "imaBarOfDamage", "ui/bar_stat_fill",
                        "imaBarOfDamage_NextLevel", 245.0f, out.damage));
    Append(detail, Stat("txtFireRate", "imaBarOfFireRate", "ui/bar_stat_rate_fill", nullptr, 150.0f,
                        out.fireRate));
    // buBuyAmmo and buUnlockNow stand on the same spot and neither is hidden here, so the code
    // that fills the panel has to choose which one shows. The ammo labels share one line at y =
    // -31: the caption's box ends at x = 80, where the box of the count begins.
    Append(
        detail,
        {
            Left(Label("txtMagazine", "", {250.0f, 55.0f}, {560.0f, 44.0f})).Keep(out.magazine),
            Left(Label("txtRange", "", {250.0f, 12.0f}, {560.0f, 44.0f})).Keep(out.range),
            Left(Label("ammoLabel", Words::Of(t, "armory.ammo"), {25.0f, -31.0f}, {110.0f, 44.0f})),
            Left(Label("txtAmmo", "", {160.0f, -31.0f}, {160.0f, 44.0f}).Ink(kGold)).Keep(out.ammo),
            Left(Label("txtAmmoLimit", "", {300.0f, -31.0f}, {260.0f, 44.0f})).Keep(out.ammoLimit),
            Action("buUpgrade", "ui/button_wood", {-170.0f, -215.0f},
                   Words::Of(t, "armory.upgrade"), "txtPriceToUpgrade", out.upgrade),
            Action("buBuyAmmo", "ui/button_wood", {250.0f, -215.0f},
                   Words::Of(t, "armory.buy_ammo"), "txtPriceToBuyAmmo", out.buyAmmo),
            Action("buUnlockNow", "ui/button_gold", {250.0f, -215.0f},
                   Words::Of(t, "armory.unlock"), "txtPriceToUnlock", out.unlock),
        });
    return Group(L::kGunPanel).With({List(out.list), Detail(std::move(detail))}).Keep(content);
}

UiNode DefensePanel(TextTable& t, L::DefensePanelWidgets& out,
                    engine::Ref<engine::GameObject>& content) {
    std::vector<UiNode> detail = HeadingNodes(
        {"txtWeaponName", "imaWeaponIcon", {220.0f, 220.0f}, "imaLevelOfDefense", "txtUnlockState"},
        out.board, out.name, out.icon, &out.badge, &out.state);
    Append(detail, Stat("txtHitPoints", "imaBarOfDefense", "ui/bar_stat_fill",
                        "imaBarOfDefenseNextLevel", 245.0f, out.hitPoints));
    // Here it is buUpgrade that shares its place with buUnlockNow, so these two must not show
    // together.
    Append(detail, {
                       Action("buUpgrade", "ui/button_wood", {250.0f, -215.0f},
                              Words::Of(t, "armory.upgrade"), "txtPriceToUpgrade", out.upgrade),
                       Action("buUnlockNow", "ui/button_gold", {250.0f, -215.0f},
                              Words::Of(t, "armory.unlock"), "txtPriteToUnlock", out.unlock),
                       // The line stands whole at the start of every battle: there is nothing
                       // to repair here, so the button waits out of sight.
                       Action("buFix", "ui/button_wood", {-170.0f, -215.0f},
                              Words::Of(t, "armory.fix"), nullptr, out.fix)
                           .Hidden(),
                   });
    return Group(L::kDefensePanel).With({List(out.list), Detail(std::move(detail))}).Keep(content);
}

UiNode SupportRowNode(Kinds::SUPPORT support, int index, L::SupportRowWidgets& out) {
    // The enum's name becomes part of the icon's path, so renaming a SUPPORT member means renaming
    // its picture too.
    const std::string kind(EnumName(support));
    return Press("buThis", "ui/row", L::RowPosition(index), {L::kRowWidth, 150.0f})
        .NoPressedArt()
        .With({
            Picture("icon", "icons/support_" + kind, {-190.0f, 0.0f}, {120.0f, 120.0f}),
            Left(Label("txtName", "", {90.0f, 30.0f}, {300.0f, 50.0f})).Keep(out.name),
            Left(Label("txtCurrentValue", "", {90.0f, -30.0f}, {300.0f, 50.0f}).Ink(kGold))
                .Keep(out.stock),
        })
        .Keep(out.row)
        .Keep(out.button)
        .Keep(out.face);
}

UiNode SupportPanel(TextTable& t, L::SupportPanelWidgets& out,
                    engine::Ref<engine::GameObject>& content) {
    std::vector<UiNode> rows;
    const auto kinds = L::SupportRows();
    // Row i and out.rows[i] belong to the same support, kinds[i], so code that reads the widgets
    // has to use the order of SupportRows.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        rows.push_back(SupportRowNode(kinds[i], static_cast<int>(i), out.rows[i]));
    // The null pointers drop the badge and the state; txtValue takes their place under the icon,
    // at y = -45.
    std::vector<UiNode> detail = HeadingNodes({"txtName", "imaMainIcon", {220.0f, 220.0f}, "", ""},
                                              out.board, out.name, out.icon, nullptr, nullptr);
    Append(detail,
           {
               Label("txtValue", "", {-300.0f, -45.0f}, {480.0f, 70.0f}, kTitleSize * 0.8f)
                   .Ink(kGold)
                   .Keep(out.value),
               Left(Label("txtContent", "", {250.0f, 205.0f}, {560.0f, 110.0f}).Wrapped())
                   .Keep(out.content),
               Left(Label("txtFigures", "", {250.0f, 40.0f}, {560.0f, 180.0f})).Keep(out.figures),
               Action("buBuy", "ui/button_gold", {250.0f, -215.0f}, Words::Of(t, "armory.buy"),
                      "txtPriceToBuy", out.buy),
               // Supports grow stronger on the upgrade screen, with stars: the armory's own
               // upgrade button has nothing to do and waits out of sight.
               Action("buUpgrade", "ui/button_wood", {-170.0f, -215.0f},
                      Words::Of(t, "armory.upgrade"), nullptr, out.upgrade)
                   .Hidden(),
           });
    // Unlike the other two lists, this one gets its rows at once, so its content has its full
    // height from the start.
    return Group(L::kSupportPanel)
        .With({List(out.list, std::move(rows)), Detail(std::move(detail))})
        .Keep(content);
}

// A row of a gun or a defence: its icon, its name, its lock and its equip button.
UiNode EquipRow(TextTable& t, Vec2 iconAt, Vec2 iconSize, L::RowWidgets& out) {
    // The row is made at the origin, so the code that adds it to a list has to place it. The lock
    // spans x from 160 to 220, inside the equip button's 80 to 260, and the button is listed later
    // and so drawn over it: the lock is seen properly only while the button is hidden.
    return Press("buThis", "ui/row", {}, {L::kRowWidth, 150.0f})
        .NoPressedArt()
        .With({
            Picture("imaIcon", "", iconAt, iconSize).Keep(out.icon),
            Left(Label("txtName", "", {110.0f, 32.0f}, {300.0f, 50.0f})).Keep(out.name),
            Picture("imaLock", "ui/lock", {190.0f, -30.0f}, {60.0f, 70.0f})
                .Keep(out.lock)
                .Keep(out.lockImage),
            Press("buEquip", "ui/button_equip", {170.0f, -38.0f}, {180.0f, 72.0f})
                .NoPressedArt()
                .Caption(Words::Of(t, "armory.equip"), kSmallSize)
                .Keep(out.equip)
                .Keep(out.equipFace)
                .KeepCaption(out.equipCaption),
        })
        .Keep(out.button)
        .Keep(out.face);
}

float SlotX(int index, int count, float centre) {
    // Spreads the slots evenly about `centre`, counting `index` from 0 at the left. With four
    // slots the offsets are -240, -80, 80 and 240; a single slot lands on `centre` itself.
    return centre + (static_cast<float>(index) - 0.5f * static_cast<float>(count - 1)) * kSlotPitch;
}

UiNode GunBar(TextTable& t, std::array<L::GunSlotWidgets, L::kGunSlots>& out) {
    constexpr float centre = -500.0f;
    std::vector<UiNode> nodes{
        Label("title", Words::Of(t, "armory.gun_bar"), {centre, kBarsY + 108.0f}, {600.0f, 36.0f},
              kSmallSize),
    };
    // The loop and the array take their size from the same constant, so changing it keeps the
    // slots drawn and the widgets kept in step.
    for (int i = 0; i < L::kGunSlots; ++i) {
        L::GunSlotWidgets& slot = out[static_cast<std::size_t>(i)];
        nodes.push_back(
            Press("_button", "ui/equip_slot", {SlotX(i, L::kGunSlots, centre), kBarsY})
                .NoPressedArt()
                .With({
                    Picture("Icon", "", {0.0f, 10.0f}, {136.0f, 68.0f}).Keep(slot.icon),
                    Picture("Close", "ui/equip_slot_close", {55.0f, 55.0f}).Keep(slot.close),
                    Label("txtAmmo", "", {0.0f, -48.0f}, {130.0f, 40.0f}, kSmallSize)
                        .Ink(kGold)
                        .Keep(slot.ammo),
                })
                .Keep(slot.button)
                .Keep(slot.face));
    }
    return Group(L::kGunBar).With(std::move(nodes));
}

UiNode DefenseBar(TextTable& t, std::array<L::DefenseSlotWidgets, L::kDefenseSlots>& out) {
    constexpr float centre = 200.0f;
    std::vector<UiNode> nodes{
        Label("title", Words::Of(t, "armory.defense_bar"), {centre, kBarsY + 108.0f},
              {480.0f, 36.0f}, kSmallSize),
    };
    // Placed as in the gun bar but about its own centre; a defence slot keeps just its button, its
    // face and its close mark.
    for (int i = 0; i < L::kDefenseSlots; ++i) {
        L::DefenseSlotWidgets& slot = out[static_cast<std::size_t>(i)];
        nodes.push_back(
            Press("_button", "ui/equip_slot", {SlotX(i, L::kDefenseSlots, centre), kBarsY})
                .NoPressedArt()
                .With({Picture("Close", "ui/equip_slot_close", {55.0f, 55.0f}).Keep(slot.close)})
                .Keep(slot.button)
                .Keep(slot.face));
    }
    return Group(L::kDefenseBar).With(std::move(nodes));
}

}  // namespace

UiNode ArmoryLayout::Screen(TextTable& t, Widgets& out) {
    const Vec2 screen{engine::Letterbox::kReferenceWidth, engine::Letterbox::kReferenceHeight};
    // The background is listed first so that it lies behind the rest. The three panels cover the
    // same area and none is hidden here, so the controller has to leave just one showing. Tab i
    // and panel i write to the same out.tabs[i], the one its button and the other its content,
    // which is what pairs them.
    return Group(kController, {}, screen)
        .With({
            Picture("background", "title/armory_bg", {}, screen),
            Press("buBack", "ui/button_back", {-840.0f, 405.0f}).Keep(out.back),
            Group("tabs").With({Tab(Words::Of(t, "armory.tab_guns"), -560.0f, out.tabs[0]),
                                Tab(Words::Of(t, "armory.tab_defenses"), -250.0f, out.tabs[1]),
                                Tab(Words::Of(t, "armory.tab_supports"), 60.0f, out.tabs[2])}),
            game::Board::Layout("buGem", {690.0f, 405.0f}, out.gems),
            GunPanel(t, out.guns, out.tabs[0].content),
            DefensePanel(t, out.defenses, out.tabs[1].content),
            SupportPanel(t, out.supports, out.tabs[2].content),
            GunBar(t, out.gunBar),
            DefenseBar(t, out.defenseBar),
            IconPress("buStart", "ui/button_gold", {690.0f, kBarsY}, "icons/play",
                      Words::Of(t, "armory.go"))
                .Keep(out.start),
        });
}

UiNode ArmoryLayout::GunRow(TextTable& t, RowWidgets& out) {
    // The wide icon reaches from x = -262 to -38, just up to the name, whose box starts at -40.
    return EquipRow(t, {-150.0f, 0.0f}, {224.0f, 112.0f}, out);
}

UiNode ArmoryLayout::DefenseRow(TextTable& t, RowWidgets& out) {
    return EquipRow(t, {-180.0f, 0.0f}, {130.0f, 130.0f}, out);
}

std::array<Kinds::SUPPORT, ArmoryLayout::kSupportRows> ArmoryLayout::SupportRows() {
    using S = Kinds::SUPPORT;
    // This order sets the rows from top to bottom and also the index of each support's widgets.
    return {S::grenade, S::freeze, S::poison, S::big_bomb};
}

engine::Vec2 ArmoryLayout::RowPosition(int index) {
    constexpr float halfRow = 75.0f;
    // Measured down from the content's top edge, hence the minus, and to the row's centre, hence
    // half of its height of 150. Row 0 lies at -(kListPadding + 75) and each later one kRowPitch
    // lower. This holds only for a content with its pivot at the top, as List makes it.
    return {0.0f, -(kListPadding + halfRow + kRowPitch * static_cast<float>(index))};
}

float ArmoryLayout::ContentHeight(int rows) {
    // Counts a full pitch for the last row too, so below it there is kListPadding plus the gap
    // between two rows. RowPosition uses the same padding and pitch; if one formula changes, the
    // other has to follow, or the last rows may fall outside the content.
    return kListPadding * 2.0f + kRowPitch * static_cast<float>(rows);
}

}  // namespace game
