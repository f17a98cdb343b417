#pragma once
// The level map's look, as tables: the backdrop; the map in the middle, fifteen level nodes in
// three rows of five read like a book, joined by a dashed road, with the light ray that marks
// the level to play next behind them; the page arrows at the map's sides and the page count
// under it; the side buttons down the left edge (gem shop, video gifts, settings, upgrades,
// bug report); the gem counter and the star counter at the top; and the difficulty popup,
// hidden over everything.

#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/ui/UiNode.h"
#include "game/screens/widgets/Board.h"
#include "game/texts/TextTable.h"

namespace game {

class LevelMapLayout {
public:
    static constexpr const char* kController = "MainCode_LevelSelection";
    static constexpr const char* kDifficulties = "POPUP_DIFFICUFT";
    // Levels on a page; pages are counted by it.
    static constexpr int kLevelsPerPage = 15;
    static constexpr engine::Vec2 kNodeSize{162, 180};

    // A level node: the button is its face; the number on it.
    struct NodeWidgets {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> face;
        engine::Ref<engine::Text> number;
        engine::Ref<engine::GameObject> boss;  // the skull of a level a boss ends
    };
    // The difficulty popup.
    struct DifficultyWidgets {
        engine::Ref<engine::GameObject> popup;
        engine::Ref<engine::Text> level;
        engine::Ref<engine::Button> close;
        engine::Ref<engine::Image> preview;
        engine::Ref<engine::Image> previewFrame;
        engine::Ref<engine::Image> stars;
        engine::Ref<engine::GameObject> marker;  // over the difficulty chosen
        engine::Ref<engine::Button> easy;
        engine::Ref<engine::Button> normal;
        engine::Ref<engine::Image> normalFace;
        engine::Ref<engine::Button> nightmare;
        engine::Ref<engine::Image> nightmareFace;
        engine::Ref<engine::Button> start;
    };
    struct Widgets {
        engine::Ref<engine::GameObject> map;
        // Each node's leg of the road leads to it (the first node has none).
        std::array<engine::Ref<engine::GameObject>, kLevelsPerPage> legs;
        engine::Ref<engine::GameObject> ray;
        std::array<engine::Ref<engine::GameObject>, kLevelsPerPage> nodeObjects;
        std::array<NodeWidgets, kLevelsPerPage> nodes;
        engine::Ref<engine::Button> mapBack;
        engine::Ref<engine::Button> mapNext;
        engine::Ref<engine::Button> shop;
        engine::Ref<engine::Button> videoReward;
        engine::Ref<engine::Button> settings;
        engine::Ref<engine::Button> upgrade;
        engine::Ref<engine::Button> bugReport;
        Board::Widgets gems;
        engine::Ref<engine::Text> totalStars;
        engine::Ref<engine::Text> pageCount;
        DifficultyWidgets difficulties;
    };

    // The whole screen.
    [[nodiscard]] static ui::UiNode Screen(TextTable& t, Widgets& out);
    // A picture of a node's face, a plain rectangle of the node's size if the art lacks it.
    [[nodiscard]] static std::shared_ptr<const engine::Sprite> NodeFace(const char* name);
};

}  // namespace game
