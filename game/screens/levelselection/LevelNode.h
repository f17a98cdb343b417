#pragma once
// One level node of the map. The map lays the same fifteen nodes out for every page and
// tells each which level it stands for now: a won level shows its stars, the level after a
// won one (and the first level) is open, the rest are locked, and a node past the game's last
// level is a blank that shows nothing and does nothing.
//
// A level opens when the level before it has been won once, on any difficulty.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class LevelNode final : public engine::Component {
public:
    // The number's colour on a locked node: white dimmed in all four channels.
    static constexpr float kLockedShade = 0.75f;

    void Awake() override;

    // Makes the node stand for level index `_level` (from 0).
    void Init(int _level);
    // A blank: the page runs past the game's last level.
    [[nodiscard]] bool IsBlank() const { return bBlank_; }

public:
    engine::Ref<engine::Button> buButtonLevel;
    engine::Ref<engine::Text> txtLevel;
    bool Unlock = false;
    int iLevel = 0;
    int iStar = -1;

private:
    void HandlePressed();
    void SetFace(std::shared_ptr<const engine::Sprite> face, engine::Color tint);

private:
    engine::Ref<engine::Image> face_;
    bool bBlank_ = false;
};

}  // namespace game
