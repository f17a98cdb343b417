#include "game/screens/levelselection/LevelNode.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/TutorialGate.h"
#include "game/screens/UiPanel.h"
#include "game/screens/levelselection/LevelMapScreen.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {

void LevelNode::Awake() {
    buButtonLevel = gameObject().GetComponent<engine::Button>();
    face_ = gameObject().GetComponent<engine::Image>();
    txtLevel = ui::UiBuilder::Find<engine::Text>(gameObject(), "txtLevel");
    if (buButtonLevel) buButtonLevel->onClick.AddListener(this, [this] { HandlePressed(); });
}

void LevelNode::Init(int _level) {
    iLevel = _level;
    iStar = -1;
    if (txtLevel) txtLevel->SetColor(engine::Color::White());
    PlayerProgress* data = PlayerProgress::Instance.Get();
    LevelMapScreen* map = LevelMapScreen::Instance.Get();
    bBlank_ = !data || _level + 1 > data->TOTAL_LEVEL_IN_GAME;
    if (bBlank_) {
        // Past the last level the node is only a spot on the path: nothing to read, nothing
        // to press.
        Unlock = false;
        if (txtLevel) txtLevel->SetText("");
        SetFace(nullptr, engine::Color::Clear());
        return;
    }
    const PlayerData& player = data->Record();
    if (txtLevel) txtLevel->SetText(std::to_string(_level + 1));
    iStar = player.GetStar(_level);
    if (!map) return;
    if (iStar >= 1) {
        Unlock = true;
        // A level holds three stars at most, whatever a hand-edited save says.
        const int stars = std::min(iStar, static_cast<int>(map->SPRITE_OF_LEVEL.size()));
        SetFace(map->SPRITE_OF_LEVEL[static_cast<std::size_t>(stars - 1)], engine::Color::White());
    } else if (_level == 0 || player.GetStar(_level - 1) >= 1) {
        Unlock = true;
        SetFace(map->sprCurrentLevelSprite, engine::Color::White());
    } else {
        Unlock = false;
        SetFace(map->sprLockedLevelSprite, engine::Color::White());
        const float shade = kLockedShade;
        if (txtLevel) txtLevel->SetColor({shade, shade, shade, shade});
    }
}

void LevelNode::HandlePressed() {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    LevelMapScreen* map = LevelMapScreen::Instance.Get();
    if (!data || !map || !TutorialGate::Allows()) return;
    if (!Unlock && data->eMode != PlayerProgress::MODE::Debug) {
        if (bBlank_) return;
        UiPanel::Sound(UiPanel::SOUND::ui_cannot);
        engine::Log::Info("LOCKED!");
        return;
    }
    // Debug mode opens every level, even a blank one past the last level (which the battle
    // then plays from the default level record).
    UiPanel::Sound(UiPanel::SOUND::ui_click_next);
    data->Record().iCurrentLevel = iLevel;
    map->SetActiveDifficuftPopup(true);
}

void LevelNode::SetFace(std::shared_ptr<const engine::Sprite> face, engine::Color tint) {
    if (!face_) return;
    face_->SetSprite(std::move(face));
    face_->SetColor(tint);
}

}  // namespace game
