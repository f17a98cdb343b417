/*
 * Describes the level map as a tree of UiNode values, with Keep tying the nodes needed later to
 * fields of the Widgets passed in. Screen assembles the whole from the helpers. NodeAt gives both
 * the road and the buttons their positions, so the two stay aligned when the tables change.
 * Children listed later lie over earlier ones, which puts the road and the ray under the nodes and
 * the popup over everything.
 */
#include "game/screens/levelselection/LevelMapLayout.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Letterbox.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {
namespace {

using namespace ui;
using Widgets = LevelMapLayout::Widgets;

// The nodes of a page in level order, three rows of five read like a book, each row
// rising and falling a little along the path.
constexpr engine::Vec2 kMapAt{70, -20};
constexpr std::array<float, 5> kColumnX{-560, -280, 0, 280, 560};
// The top row comes first, since y grows upwards. The tables hold exactly the fifteen slots of a
// page, so a larger kLevelsPerPage would need more entries.
constexpr std::array<float, 3> kRowY{270, 0, -270};
constexpr std::array<float, 5> kBob{-20, 18, -8, 22, -14};
// The path's dashes between two nodes, and how far from a node's centre they stop.
constexpr float kDashEvery = 42.0f;
// Half a node's width is 81, so a 24-long dash centred 88 away starts at 76 and tucks just under
// the node's side edge.
constexpr float kDashClear = 88.0f;
constexpr engine::Vec2 kDashSize{24, 9};
constexpr engine::Color kDashColor = engine::Color::FromRgb(0x9b4a2e, 0.85f);
constexpr float kRaySize = 340.0f;

engine::Vec2 NodeAt(int slot) {
    // Slot 7 is column 2 of row 1, which gives {0, 0 - 8}. A slot outside 0 to 14 would read
    // outside the tables.
    const auto column = static_cast<std::size_t>(slot % 5);
    const auto row = static_cast<std::size_t>(slot / 5);
    return {kColumnX[column], kRowY[row] + kBob[column]};
}

// Dashes from one node to the next, so the levels read as one road: one leg a node, the leg
// that leads to it (the first node has none).
std::vector<UiNode> Path(Widgets& out) {
    std::vector<UiNode> legs;
    for (int slot = 1; slot < LevelMapLayout::kLevelsPerPage; ++slot) {
        const engine::Vec2 from = NodeAt(slot - 1), to = NodeAt(slot);
        const engine::Vec2 along = to - from;
        const float length = along.Length();
        const float degrees = std::atan2(along.y, along.x) * engine::kRadToDeg;
        std::vector<UiNode> dashes;
        // d is the distance of a dash's centre from the first node. From slot 0 to slot 1 the leg
        // is about 283 long, so dashes sit at 88, 130 and 172. From slot 4 to slot 5 the road runs
        // back across the map, about 1154 long, and takes 24 dashes. Nodes closer than 176 would
        // get none, which also keeps a zero length from being divided by.
        for (float d = kDashClear; d <= length - kDashClear; d += kDashEvery) {
            const engine::Vec2 at = from + along * (d / length);
            dashes.push_back(Picture("dash", "", at, kDashSize).Tint(kDashColor).Rotated(degrees));
        }
        // Names count from 1, the array from 0: slot 1 makes leg2 and fills legs[1]. legs[0] stays
        // empty, so its users must check for that.
        legs.push_back(Group("leg" + std::to_string(slot + 1))
                           .With(std::move(dashes))
                           .Keep(out.legs[static_cast<std::size_t>(slot)]));
    }
    return legs;
}

UiNode Node(int slot, Widgets& out) {
    const auto i = static_cast<std::size_t>(slot);
    LevelMapLayout::NodeWidgets& node = out.nodes[i];
    // One node is kept as button, image and object; LevelMapScreen adds its LevelNode component to
    // the object.
    return Press("buButtonLevel", "ui/level_node_locked", NodeAt(slot), LevelMapLayout::kNodeSize)
        .NoPressedArt()
        .With({
            Label("txtLevel", "", {0, 18}, {130, 80}, 56.0f).Keep(node.number),
            Picture("imaBoss", "ui/hud_skull", {58, 72}, {64, 64}).Hidden().Keep(node.boss),
        })
        .Keep(node.button)
        .Keep(node.face)
        .Keep(out.nodeObjects[i]);
}

UiNode SideButton(const char* name, const char* icon, float y, engine::Ref<engine::Button>& out) {
    return Press(name, "ui/button_round", {-830, y})
        .With({Picture("icon", icon, {0, 4}, {92, 92})})
        .Keep(out);
}

// The ray and the button group share the map as parent, and the group is given no offset, so a
// node's local position can be handed straight to the ray.
UiNode Map(Widgets& out) {
    std::vector<UiNode> nodes;
    for (int slot = 0; slot < LevelMapLayout::kLevelsPerPage; ++slot)
        nodes.push_back(Node(slot, out));
    // The map catches presses between the nodes, so that a drag anywhere on it turns pages.
    return Group("map", kMapAt, {1500, 880})
        .Blocks()
        .With({
            Group("path").With(Path(out)),
            Picture("tranRay", "ui/level_ray", {}, {kRaySize, kRaySize})
                .Tint(kGold.WithAlpha(0.8f))
                .Keep(out.ray),
            Group("GROUP_LEVEL_BUTTONS").With(std::move(nodes)),
        })
        .Keep(out.map);
}

// The marker starts on easy, and normal and nightmare start with locked art until ShowInfo sets
// them from the stars. The 576 by 324 preview leaves a border of 24 and 21 units inside its 624 by
// 366 frame.
UiNode Difficulties(TextTable& t, LevelMapLayout::DifficultyWidgets& out) {
    const engine::Color white = engine::Color::White();
    return Group(LevelMapLayout::kDifficulties, {},
                 {engine::Letterbox::kReferenceWidth, engine::Letterbox::kReferenceHeight})
        .Hidden()
        .With({
            Dim(),
            ui::Board("board", "ui/board_large", {1240, 760}),
            Picture("ribbon", "ui/board_title", {0, 370}, {640, 150})
                .Sliced()
                .With({Label("txtLevel", "", {0, 8}, {420, 90}, kButtonSize).Keep(out.level)}),
            Press("buClose", "ui/button_close", {570, 320}).Keep(out.close),
            Group("preview", {-250, 50})
                .With({
                    Picture("frame", "ui/board_inset", {}, {624, 366}).Sliced(),
                    Picture("sprBackgroundLevel", "", {}, {576, 324}).Keep(out.preview),
                    Picture("sprFrameBackground", "", {}, {576, 324}).Keep(out.previewFrame),
                }),
            Picture("imaStarOfLevel", "ui/stars_0", {-250, -240}).Keep(out.stars),
            Group("choices", {330, 0})
                .With({
                    Picture("m_tranOfButtonChoose", "ui/choose_marker", {0, 200}).Keep(out.marker),
                    Press("buEasy", "ui/difficulty_easy", {0, 200})
                        .NoPressedArt()
                        .Caption(Words::Of(t, "levels.easy"), kButtonSize, white)
                        .Keep(out.easy),
                    Press("buNormal", "ui/difficulty_normal_lock", {0, 45})
                        .NoPressedArt()
                        .Caption(Words::Of(t, "levels.normal"), kButtonSize, white)
                        .Keep(out.normal)
                        .Keep(out.normalFace),
                    Press("buNightmare", "ui/difficulty_nightmare_lock", {0, -110})
                        .NoPressedArt()
                        .Caption(Words::Of(t, "levels.nightmare"), kButtonSize, white)
                        .Keep(out.nightmare)
                        .Keep(out.nightmareFace),
                }),
            IconPress("buStart", "ui/button_gold", {330, -270}, "icons/play",
                      Words::Of(t, "levels.start"))
                .Keep(out.start),
        })
        .Keep(out.popup);
}

}  // namespace

// The map is 1500 wide and centred on x = 70, so its edges lie at -680 and 820 and the arrows are
// centred just outside them. Board is written with its namespace because ui has a Board as well.
UiNode LevelMapLayout::Screen(TextTable& t, Widgets& out) {
    const engine::Vec2 screen{engine::Letterbox::kReferenceWidth,
                              engine::Letterbox::kReferenceHeight};
    return Group(kController, {}, screen)
        .With({
            Picture("background", "title/map_bg", {}, screen),
            Map(out),
            Press("buMapBack", "ui/button_arrow_back", {-690, -20}).Keep(out.mapBack),
            Press("buMapNext", "ui/button_arrow_next", {840, -20}).Keep(out.mapNext),
            SideButton("buShop", "icons/shop", 330, out.shop),
            SideButton("buVideoReward", "icons/video", 170, out.videoReward),
            SideButton("buSetting", "icons/settings", 10, out.settings),
            SideButton("buUpgrade", "icons/upgrade", -150, out.upgrade),
            SideButton("buBugReport", "icons/report", -310, out.bugReport),
            game::Board::Layout("buGem", {690, 430}, out.gems),
            Picture("starCounter", "ui/counter_star", {290, 430})
                .With({
                    Label("txtTotalStar", "", {40, 0}, {220, 70}, kBodySize + 4.0f)
                        .Ink(kGold)
                        .Align(engine::HorizontalAlign::Left)
                        .Keep(out.totalStars),
                }),
            Picture("pagePlate", "ui/board_title", {70, -470}, {300, 90})
                .Sliced()
                .With({Label("txtCountMap", "", {0, 4}, {240, 60}, kBodySize).Keep(out.pageCount)}),
            Difficulties(t, out.difficulties),
        });
}

std::shared_ptr<const engine::Sprite> LevelMapLayout::NodeFace(const char* name) {
    return UiBuilder::Art(name, kNodeSize);
}

}  // namespace game
