#pragma once
// The difficulty popup of the level map: the chosen level's number, its stars, a preview of
// its battlefield, and the three difficulties, each open once the one before it has been won
// (normal after one star, nightmare after two). It opens on the hardest difficulty the level
// offers and stores every choice in the player data; Start goes on to the armory.

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/Kinds.h"
#include "game/screens/UiPanel.h"
#include "game/screens/levelselection/LevelMapLayout.h"
#include "game/screens/ui/Words.h"
#include "game/texts/TextTable.h"

namespace game {

class LevelData;

class DifficultyPopup final : public UiPanel {
public:
    using DIFFICUFT = Kinds::DIFFICUFT;

    static constexpr const char* kName = LevelMapLayout::kDifficulties;
    // Where a level's record is found, and the record a level without one of its own shows.
    static constexpr const char* kRecordPrefix = "Levels/Configs/Level_";
    static constexpr const char* kDefaultRecord = "Levels/Configs/Level_default";
    // The words of a locked difficulty's notice: why it refuses, the stars this level must
    // have for it, and the difficulty's name in the language spoken.
    [[nodiscard]] static ui::Words LockedWords(TextTable& texts, DIFFICUFT difficulty);

    // The level record the preview shows for level index `level`: its own, else the default
    // one, else none.
    [[nodiscard]] static std::shared_ptr<const LevelData> PreviewRecord(int level);

    DifficultyPopup(GameServices& services, const LevelMapLayout::DifficultyWidgets& widgets)
        : UiPanel(services), widgets_(widgets) {}

    void Awake() override;
    void Pressed(engine::Button& button) override;

    // Fills the popup for the level stored in the player data.
    void ShowInfo();

private:
    // The pictures of a difficulty's button, open and locked.
    struct Faces {
        std::shared_ptr<const engine::Sprite> open;
        std::shared_ptr<const engine::Sprite> locked;
    };

    // Stores the difficulty and moves the marker onto its button.
    void Choose(DIFFICUFT difficulty);
    // A locked difficulty was asked for.
    void Refuse(DIFFICUFT difficulty);
    void ShowPreview(int level);
    static void SetFace(engine::Image& button, const Faces& faces, bool open);
    [[nodiscard]] engine::Button& ButtonOf(DIFFICUFT difficulty) const;

private:
    LevelMapLayout::DifficultyWidgets widgets_;
    Faces normal_;
    Faces nightmare_;
    std::shared_ptr<const engine::Sprite> noStars_;
    std::array<std::shared_ptr<const engine::Sprite>, 3> stars_;  // 1, 2, 3 stars
    int levelStars_ = -1;  // stars of the chosen level; -1 when it was never completed
};

}  // namespace game
