#include "game/screens/armory/ArmoryLayout.h"

#include "engine/render/Letterbox.h"
#include "game/foundation/Vocabulary.h"
#include "game/screens/widgets/Board.h"

namespace game {
namespace {

using namespace ui;
using engine::Vec2;

constexpr engine::Color kWhite = engine::Color::White();
constexpr engine::Color kListShade = engine::Color::FromRgb(0x2b1d14, 0.55f);
constexpr Vec2 kListAt{-590.0f, 45.0f};
constexpr Vec2 kListSize{600.0f, 600.0f};
constexpr Vec2 kDetailAt{330.0f, 45.0f};
constexpr float kBarsY = -400.0f;
constexpr float kSlotPitch = 160.0f;

UiNode Left(UiNode label) {
    return std::move(label).Align(engine::HorizontalAlign::Left);
}

// The tabs, rows, equip buttons and slots have no pressed picture of their own: they darken
// under the finger.
UiNode Tab(const char* words, float x) {
    return Press("buPanel", "ui/tab", {x, 400.0f})
        .NoPressedArt()
        .Caption(words, kButtonSize, kWhite);
}

// A list of rows that scrolls: the view catches drags, the content holds the rows.
UiNode List(std::vector<UiNode> rows = {}) {
    UiNode content =
        Group("GROUP_CONTAIN", {0.0f, kListSize.y * 0.5f},
              {ArmoryLayout::kRowWidth, ArmoryLayout::ContentHeight(static_cast<int>(rows.size()))})
            .Pivot({0.5f, 1.0f})
            .With(std::move(rows));
    return Picture("m_ScrollRect", "", kListAt, kListSize)
        .Tint(kListShade)
        .Blocks()
        .With({
            std::move(content),
        });
}

// A price over its button: a small gem and the number.
UiNode Price(const char* text) {
    return Group("price", {0.0f, 92.0f}, {240.0f, 50.0f})
        .With({
            Picture("gem", "ui/gem_small", {-40.0f, 0.0f}, {44.0f, 44.0f}),
            Left(Label(text, "", {70.0f, 0.0f}, {140.0f, 50.0f}, kBodySize).Ink(kGold)),
        });
}

UiNode Action(const char* name, const char* face, Vec2 at, const char* words, const char* price) {
    const engine::Color ink = std::string_view(face) == "ui/button_gold" ? kInk : kWhite;
    UiNode button = Press(name, face, at).Caption(words, kButtonSize, ink);
    if (price) button = std::move(button).With({Price(price)});
    return button;
}

// A stat of the detail panel: its figure, and under it a bar (with the next level's behind).
std::vector<UiNode> Stat(const char* figure, const char* fill, const char* fillSprite,
                         const char* next, float y) {
    std::vector<UiNode> nodes{
        Left(Label(figure, "", {250.0f, y}, {560.0f, 44.0f}, kBodySize)),
        Picture("barFrame", "ui/bar_stat_frame", {250.0f, y - 42.0f}, {420.0f, 40.0f}).Sliced(),
    };
    if (next) {
        nodes.push_back(Picture(next, "ui/bar_stat_next", {250.0f, y - 42.0f}, {392.0f, 16.0f})
                            .Filled(engine::FillMethod::Horizontal, engine::FillOrigin::Left));
    }
    nodes.push_back(Picture(fill, fillSprite, {250.0f, y - 42.0f}, {392.0f, 16.0f})
                        .Filled(engine::FillMethod::Horizontal, engine::FillOrigin::Left));
    return nodes;
}

// What every detail panel shows at its left: the name, the icon and under them the level
// badge and the state.
std::vector<UiNode> Heading(const char* name, const char* icon, Vec2 iconSize, const char* badge,
                            const char* state) {
    std::vector<UiNode> nodes{
        ui::Board("board", "ui/board_large", {1140.0f, 600.0f}),
        Label(name, "", {-300.0f, 235.0f}, {480.0f, 70.0f}, kTitleSize * 0.7f),
        Picture(icon, "", {-300.0f, 100.0f}, iconSize),
    };
    if (badge) nodes.push_back(Picture(badge, "ui/level_badge_1", {-300.0f, -25.0f}));
    if (state) nodes.push_back(Label(state, "", {-300.0f, -80.0f}, {480.0f, 44.0f}, kBodySize));
    return nodes;
}

UiNode Detail(std::vector<UiNode> nodes) {
    return Group("detail", kDetailAt).With(std::move(nodes));
}

void Append(std::vector<UiNode>& to, std::vector<UiNode> more) {
    for (UiNode& node : more)
        to.push_back(std::move(node));
}

UiNode GunPanel() {
    std::vector<UiNode> detail = Heading("txtWeaponName", "imaWeaponIcon", {384.0f, 192.0f},
                                         "imaLevelOfWeapon", "txtUnlocked");
    Append(detail, Stat("txtDamage", "imaBarOfDamage", "ui/bar_stat_fill",
                        "imaBarOfDamage_NextLevel", 245.0f));
    Append(detail,
           Stat("txtFireRate", "imaBarOfFireRate", "ui/bar_stat_rate_fill", nullptr, 150.0f));
    Append(
        detail,
        {
            Left(Label("txtMagazine", "", {250.0f, 55.0f}, {560.0f, 44.0f})),
            Left(Label("txtRange", "", {250.0f, 12.0f}, {560.0f, 44.0f})),
            Left(Label("ammoLabel", "弹药", {250.0f, -31.0f}, {560.0f, 44.0f})),
            Left(Label("txtAmmo", "", {140.0f, -31.0f}, {160.0f, 44.0f}).Ink(kGold)),
            Left(Label("txtAmmoLimit", "", {280.0f, -31.0f}, {260.0f, 44.0f})),
            Action("buUpgrade", "ui/button_wood", {-170.0f, -215.0f}, "强化", "txtPriceToUpgrade"),
            Action("buBuyAmmo", "ui/button_wood", {250.0f, -215.0f}, "购买子弹",
                   "txtPriceToBuyAmmo"),
            Action("buUnlockNow", "ui/button_gold", {250.0f, -215.0f}, "解锁", "txtPriceToUnlock"),
        });
    return Group(ArmoryLayout::kGunPanel).With({List(), Detail(std::move(detail))});
}

UiNode DefensePanel() {
    std::vector<UiNode> detail = Heading("txtWeaponName", "imaWeaponIcon", {220.0f, 220.0f},
                                         "imaLevelOfDefense", "txtUnlockState");
    Append(detail, Stat("txtHitPoints", "imaBarOfDefense", "ui/bar_stat_fill",
                        "imaBarOfDefenseNextLevel", 245.0f));
    Append(
        detail,
        {
            Action("buUpgrade", "ui/button_wood", {250.0f, -215.0f}, "强化", "txtPriceToUpgrade"),
            Action("buUnlockNow", "ui/button_gold", {250.0f, -215.0f}, "解锁", "txtPriteToUnlock"),
            // The line stands whole at the start of every battle: there is nothing
            // to repair here, so the button waits out of sight.
            Action("buFix", "ui/button_wood", {-170.0f, -215.0f}, "修理", nullptr).Hidden(),
        });
    return Group(ArmoryLayout::kDefensePanel).With({List(), Detail(std::move(detail))});
}

UiNode SupportRow(Kinds::SUPPORT support, int index) {
    const std::string kind(EnumName(support));
    return Press("buThis", "ui/row", ArmoryLayout::RowPosition(index),
                 {ArmoryLayout::kRowWidth, 150.0f})
        .NoPressedArt()
        .With({
            Picture("icon", "icons/support_" + kind, {-190.0f, 0.0f}, {120.0f, 120.0f}),
            Left(Label("txtName", "", {90.0f, 30.0f}, {300.0f, 50.0f})),
            Left(Label("txtCurrentValue", "", {90.0f, -30.0f}, {300.0f, 50.0f}).Ink(kGold)),
        });
}

UiNode SupportPanel() {
    std::vector<UiNode> rows;
    for (Kinds::SUPPORT support : ArmoryLayout::SupportRows())
        rows.push_back(SupportRow(support, static_cast<int>(rows.size())));
    std::vector<UiNode> detail =
        Heading("txtName", "imaMainIcon", {220.0f, 220.0f}, nullptr, nullptr);
    Append(
        detail,
        {
            Label("txtValue", "", {-300.0f, -45.0f}, {480.0f, 70.0f}, kTitleSize * 0.8f).Ink(kGold),
            Left(Label("txtContent", "", {250.0f, 205.0f}, {560.0f, 110.0f}).Wrapped()),
            Left(Label("txtFigures", "", {250.0f, 40.0f}, {560.0f, 180.0f})),
            Action("buBuy", "ui/button_gold", {250.0f, -215.0f}, "购买", "txtPriceToBuy"),
            // Supports grow stronger on the upgrade screen, with stars: the armory's own
            // upgrade button has nothing to do and waits out of sight.
            Action("buUpgrade", "ui/button_wood", {-170.0f, -215.0f}, "强化", nullptr).Hidden(),
        });
    return Group(ArmoryLayout::kSupportPanel)
        .With({List(std::move(rows)), Detail(std::move(detail))});
}

// A row of a gun or a defence: its icon, its name, its lock and its equip button.
UiNode EquipRow(Vec2 iconAt, Vec2 iconSize) {
    return Press("buThis", "ui/row", {}, {ArmoryLayout::kRowWidth, 150.0f})
        .NoPressedArt()
        .With({
            Picture("imaIcon", "", iconAt, iconSize),
            Left(Label("txtName", "", {110.0f, 32.0f}, {300.0f, 50.0f})),
            Picture("imaLock", "ui/lock", {190.0f, -30.0f}, {60.0f, 70.0f}),
            Press("buEquip", "ui/button_equip", {170.0f, -38.0f}, {180.0f, 72.0f})
                .NoPressedArt()
                .Caption("装备", kSmallSize + 4.0f),
        });
}

float SlotX(int index, int count, float centre) {
    return centre + (static_cast<float>(index) - 0.5f * static_cast<float>(count - 1)) * kSlotPitch;
}

UiNode GunBar() {
    constexpr float centre = -500.0f;
    std::vector<UiNode> nodes{
        Label("title", "出战枪械", {centre, kBarsY + 108.0f}, {600.0f, 36.0f}, kSmallSize),
    };
    for (int i = 0; i < ArmoryLayout::kGunSlots; ++i) {
        nodes.push_back(
            Press("_button", "ui/equip_slot", {SlotX(i, ArmoryLayout::kGunSlots, centre), kBarsY})
                .NoPressedArt()
                .With({
                    Picture("Icon", "", {0.0f, 10.0f}, {136.0f, 68.0f}),
                    Picture("Close", "ui/equip_slot_close", {55.0f, 55.0f}),
                    Label("txtAmmo", "", {0.0f, -48.0f}, {130.0f, 40.0f}, kSmallSize).Ink(kGold),
                }));
    }
    return Group(ArmoryLayout::kGunBar).With(std::move(nodes));
}

UiNode DefenseBar() {
    constexpr float centre = 200.0f;
    const int slots = EnumCount<Kinds::DEFENSE>();
    std::vector<UiNode> nodes{
        Label("title", "防线", {centre, kBarsY + 108.0f}, {480.0f, 36.0f}, kSmallSize),
    };
    // A slot for every defence: equipping one marks it before a slot is looked for.
    for (int i = 0; i < slots; ++i) {
        nodes.push_back(Press("_button", "ui/equip_slot", {SlotX(i, slots, centre), kBarsY})
                            .NoPressedArt()
                            .With({Picture("Close", "ui/equip_slot_close", {55.0f, 55.0f})}));
    }
    return Group(ArmoryLayout::kDefenseBar).With(std::move(nodes));
}

}  // namespace

UiNode ArmoryLayout::Screen() {
    const Vec2 screen{engine::Letterbox::kReferenceWidth, engine::Letterbox::kReferenceHeight};
    return Group(kController, {}, screen)
        .With({
            Picture("background", "title/armory_bg", {}, screen),
            Press("buBack", "ui/button_back", {-840.0f, 405.0f}),
            Group("tabs").With({Tab("枪械", -560.0f), Tab("防御", -250.0f), Tab("支援", 60.0f)}),
            game::Board::Layout("buGem", {690.0f, 405.0f}),
            GunPanel(),
            DefensePanel(),
            SupportPanel(),
            GunBar(),
            DefenseBar(),
            IconPress("buStart", "ui/button_gold", {690.0f, kBarsY}, "icons/play", "出发"),
        });
}

UiNode ArmoryLayout::GunRow() {
    return EquipRow({-150.0f, 0.0f}, {224.0f, 112.0f});
}

UiNode ArmoryLayout::DefenseRow() {
    return EquipRow({-180.0f, 0.0f}, {130.0f, 130.0f});
}

std::vector<Kinds::SUPPORT> ArmoryLayout::SupportRows() {
    using S = Kinds::SUPPORT;
    return {S::grenade, S::freeze, S::poison, S::big_bomb};
}

engine::Vec2 ArmoryLayout::RowPosition(int index) {
    constexpr float halfRow = 75.0f;
    return {0.0f, -(kListPadding + halfRow + kRowPitch * static_cast<float>(index))};
}

float ArmoryLayout::ContentHeight(int rows) {
    return kListPadding * 2.0f + kRowPitch * static_cast<float>(rows);
}

std::vector<engine::GameObject*> ArmoryLayout::Children(engine::GameObject& parent,
                                                        std::string_view name) {
    std::vector<engine::GameObject*> found;
    for (engine::Transform* child : parent.transform().children()) {
        if (child->gameObject().name() == name) found.push_back(&child->gameObject());
    }
    return found;
}

}  // namespace game
