#pragma once
// The difficulty popup of the level map: the chosen level's number, its stars, a preview of
// its battlefield, and the three difficulties, each open once the one before it has been won
// (normal after one star, nightmare after two). It opens on the hardest difficulty the level
// offers and stores every choice in the player data; Start goes on to the armory.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Kinds.h"
#include "game/screens/UiPanel.h"

namespace game {

class LevelData;

class DifficultyPopup final : public UiPanel {
public:
    using DIFFICUFT = Kinds::DIFFICUFT;

    static constexpr const char* kName = "POPUP_DIFFICUFT";
    // Where a level's record is found, and the record a level without one of its own shows.
    static constexpr const char* kRecordPrefix = "Levels/Configs/Level_";
    static constexpr const char* kDefaultRecord = "Levels/Configs/Level_default";

    // The level record the preview shows for level index `level`: its own, else the default
    // one, else none.
    [[nodiscard]] static std::shared_ptr<const LevelData> PreviewRecord(int level);

    void Awake() override;
    void SetButton(engine::Button& button) override;

    // Fills the popup for the level stored in the player data.
    void ShowInfo();

public:
    engine::Ref<engine::Button> buClose;
    engine::Ref<engine::Button> buEasy;
    engine::Ref<engine::Button> buNormal;
    engine::Ref<engine::Button> buNightmare;
    engine::Ref<engine::Button> buStart;
    engine::Ref<engine::GameObject> m_tranOfButtonChoose;
    engine::Ref<engine::Image> imaStarOfLevel;
    engine::Ref<engine::Image> sprBackgroundLevel;
    engine::Ref<engine::Image> sprFrameBackground;
    engine::Ref<engine::Text> txtLevel;
    std::shared_ptr<const engine::Sprite> sprButton_Easy;
    std::shared_ptr<const engine::Sprite> sprButton_Normal;
    std::shared_ptr<const engine::Sprite> sprButton_Normal_lock;
    std::shared_ptr<const engine::Sprite> sprButton_Nightmare;
    std::shared_ptr<const engine::Sprite> sprButton_Nightmare_lock;
    std::shared_ptr<const engine::Sprite> SPRITE_OF_ZERO_STAR;
    std::vector<std::shared_ptr<const engine::Sprite>> LIST_STAR_SPRITE;  // 1, 2, 3 stars
    int iCurrentStar = -1;  // stars of the chosen level; -1 when it was never completed

private:
    // Stores the difficulty and moves the marker onto its button.
    void Choose(DIFFICUFT difficulty);
    // A locked difficulty was asked for.
    void Refuse();
    void ShowPreview(int level);
    void SetFace(engine::Button* button, const std::shared_ptr<const engine::Sprite>& face);
    [[nodiscard]] engine::Button* ButtonOf(DIFFICUFT difficulty) const;
};

}  // namespace game
