#pragma once
// One level node of the map. The map lays the same fifteen nodes out for every page and
// tells each which level it stands for now: a won level shows its stars, the level after a
// won one (and the first level) is open, the rest are locked, and a node past the game's last
// level is a blank that shows nothing and does nothing.
//
// A level opens when the level before it has been won once, on any difficulty.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/screens/levelselection/LevelMapLayout.h"

namespace game {

class GameServices;
class LevelMapScreen;

class LevelNode final : public engine::Component {
public:
    // The number's colour on a locked node: white dimmed in all four channels.
    static constexpr float kLockedShade = 0.75f;

    LevelNode(GameServices& services, LevelMapScreen& map,
              const LevelMapLayout::NodeWidgets& widgets)
        : services_(services), map_(map), widgets_(widgets) {}

    void Awake() override;

    // Makes the node stand for level index `level` (from 0).
    void Init(int level);
    // A blank: the page runs past the game's last level.
    [[nodiscard]] bool IsBlank() const { return blank_; }
    // The level may be played.
    [[nodiscard]] bool IsOpen() const { return open_; }
    // The level's stars; -1 for a level never won.
    [[nodiscard]] int stars() const { return stars_; }
    // Presses the node as a finger would (Enter on the map).
    void Press();

private:
    void Pressed();
    void SetFace(std::shared_ptr<const engine::Sprite> face, engine::Color tint);

private:
    GameServices& services_;
    LevelMapScreen& map_;
    LevelMapLayout::NodeWidgets widgets_;
    int level_ = 0;
    int stars_ = -1;
    bool open_ = false;
    bool blank_ = false;
};

}  // namespace game
