#include "game/screens/levelselection/LevelNode.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/audio/SoundPlayer.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/UiPanel.h"
#include "game/screens/levelselection/LevelMapScreen.h"
#include "game/services/GameServices.h"
#include "game/services/TutorialGate.h"

namespace game {

void LevelNode::Awake() {
    widgets_.button->onClick.AddListener(this, [this] { Pressed(); });
}

void LevelNode::Init(int level) {
    level_ = level;
    stars_ = -1;
    widgets_.number->SetColor(engine::Color::White());
    PlayerProgress& progress = services_.progress();
    blank_ = level + 1 > services_.gameCatalogue().TOTAL_LEVEL_IN_GAME;
    if (blank_) {
        // Past the last level the node is only a spot on the path: nothing to read, nothing
        // to press.
        open_ = false;
        widgets_.number->SetText("");
        SetFace(nullptr, engine::Color::Clear());
        return;
    }
    const PlayerData& player = progress.Record();
    widgets_.number->SetText(std::to_string(level + 1));
    stars_ = player.GetStar(level);
    const LevelMapScreen::Faces& faces = map_.faces();
    if (stars_ >= 1) {
        open_ = true;
        // A level holds three stars at most, whatever a hand-edited save says.
        const int stars = std::min(stars_, static_cast<int>(faces.won.size()));
        SetFace(faces.won[static_cast<std::size_t>(stars - 1)], engine::Color::White());
    } else if (level == 0 || player.GetStar(level - 1) >= 1) {
        open_ = true;
        SetFace(faces.open, engine::Color::White());
    } else {
        open_ = false;
        SetFace(faces.locked, engine::Color::White());
        const float shade = kLockedShade;
        widgets_.number->SetColor({shade, shade, shade, shade});
    }
}

void LevelNode::Press() {
    widgets_.button->Click();
}

void LevelNode::Pressed() {
    if (!services_.tutorialGate().Allows()) return;
    PlayerProgress& progress = services_.progress();
    if (!open_ && services_.gameCatalogue().eMode != GameCatalogue::MODE::Debug) {
        if (blank_) return;
        services_.sound().PlaySound(UiPanel::SOUND::ui_cannot);
        engine::Log::Info("LOCKED!");
        return;
    }
    // Debug mode opens every level, even a blank one past the last level (which the battle
    // then plays from the default level record).
    services_.sound().PlaySound(UiPanel::SOUND::ui_click_next);
    progress.Record().iCurrentLevel = level_;
    progress.ProgressChanged();
    map_.ShowDifficulties();
}

void LevelNode::SetFace(std::shared_ptr<const engine::Sprite> face, engine::Color tint) {
    widgets_.face->SetSprite(std::move(face));
    widgets_.face->SetColor(tint);
}

}  // namespace game
