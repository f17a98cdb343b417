#include "game/screens/levelselection/DifficultyPopup.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/catalogue/LevelData.h"
#include "game/foundation/Vocabulary.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/ScreenManager.h"
#include "game/screens/TutorialGate.h"
#include "game/screens/popups/NoticePopup.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {
namespace {

using DIFFICUFT = Kinds::DIFFICUFT;

std::shared_ptr<const engine::Sprite> Art(const char* name) {
    return engine::Resources::Load<engine::Sprite>(name);
}

// The hardest difficulty a level's stars have opened: normal after a win on easy (one
// star), nightmare after a win on normal (two).
DIFFICUFT HardestOpen(int stars) {
    if (stars >= 2) return DIFFICUFT::nightmare;
    if (stars == 1) return DIFFICUFT::normal;
    return DIFFICUFT::easy;
}

}  // namespace

std::shared_ptr<const LevelData> DifficultyPopup::PreviewRecord(int level) {
    auto record = engine::Resources::Load<LevelData>(kRecordPrefix + std::to_string(level + 1));
    return record ? record : engine::Resources::Load<LevelData>(kDefaultRecord);
}

void DifficultyPopup::Awake() {
    using ui::UiBuilder;
    buClose = BindButton("buClose");
    buEasy = BindButton("buEasy");
    buNormal = BindButton("buNormal");
    buNightmare = BindButton("buNightmare");
    buStart = BindButton("buStart");
    SetKeys(buClose.Get(), buStart.Get());
    m_tranOfButtonChoose = UiBuilder::FindObject(gameObject(), "m_tranOfButtonChoose");
    imaStarOfLevel = UiBuilder::Find<engine::Image>(gameObject(), "imaStarOfLevel");
    sprBackgroundLevel = UiBuilder::Find<engine::Image>(gameObject(), "sprBackgroundLevel");
    sprFrameBackground = UiBuilder::Find<engine::Image>(gameObject(), "sprFrameBackground");
    txtLevel = UiBuilder::Find<engine::Text>(gameObject(), "txtLevel");
    sprButton_Easy = Art("ui/difficulty_easy");
    sprButton_Normal = Art("ui/difficulty_normal");
    sprButton_Normal_lock = Art("ui/difficulty_normal_lock");
    sprButton_Nightmare = Art("ui/difficulty_nightmare");
    sprButton_Nightmare_lock = Art("ui/difficulty_nightmare_lock");
    SPRITE_OF_ZERO_STAR = Art("ui/stars_0");
    LIST_STAR_SPRITE = {Art("ui/stars_1"), Art("ui/stars_2"), Art("ui/stars_3")};
}

void DifficultyPopup::ShowInfo() {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    if (!data) return;
    const PlayerData& player = data->THE_DATA_PLAYER();
    const int level = player.iCurrentLevel;
    if (txtLevel) txtLevel->SetText("LEVEL " + std::to_string(level + 1));
    iCurrentStar = player.GetStar(level);
    SetFace(buNormal.Get(), iCurrentStar >= 1 ? sprButton_Normal : sprButton_Normal_lock);
    SetFace(buNightmare.Get(), iCurrentStar >= 2 ? sprButton_Nightmare : sprButton_Nightmare_lock);
    Choose(HardestOpen(iCurrentStar));
    if (imaStarOfLevel) {
        const int stars = std::min(iCurrentStar, static_cast<int>(LIST_STAR_SPRITE.size()));
        imaStarOfLevel->SetSprite(stars <= 0
                                      ? SPRITE_OF_ZERO_STAR
                                      : LIST_STAR_SPRITE[static_cast<std::size_t>(stars - 1)]);
    }
    ShowPreview(level);
}

void DifficultyPopup::SetButton(engine::Button& button) {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    if (!data || !TutorialGate::Allows()) return;
    const bool debug = data->eMode == PlayerProgress::MODE::Debug;
    if (&button == buClose.Get()) {
        Sound(SOUND::ui_click_back);
        gameObject().SetActive(false);
    } else if (&button == buEasy.Get()) {
        Sound(SOUND::ui_click_next);
        Choose(DIFFICUFT::easy);
    } else if (&button == buNormal.Get()) {
        if (iCurrentStar < 1 && !debug) return Refuse();
        Sound(SOUND::ui_click_next);
        Choose(DIFFICUFT::normal);
    } else if (&button == buNightmare.Get()) {
        if (iCurrentStar < 2 && !debug) return Refuse();
        Sound(SOUND::ui_click_next);
        Choose(DIFFICUFT::nightmare);
    } else if (&button == buStart.Get()) {
        engine::Log::Info("START");
        Sound(SOUND::sfx_gun_shotgun);
        if (PopupStack* manager = PopupStack::Instance.Get())
            manager->LoadScene(PopupStack::SCENE::Weapon);
    }
}

void DifficultyPopup::Choose(DIFFICUFT difficulty) {
    if (PlayerProgress* data = PlayerProgress::Instance.Get())
        data->THE_DATA_PLAYER().CURRENT_DIFFICUFT = difficulty;
    engine::Button* button = ButtonOf(difficulty);
    if (m_tranOfButtonChoose && button)
        m_tranOfButtonChoose->transform().SetLocalPosition(button->transform().localPosition());
}

void DifficultyPopup::Refuse() {
    Sound(SOUND::ui_cannot);
    if (PopupStack* manager = PopupStack::Instance.Get()) {
        manager->Show(PopupStack::POP_UP::note);
        NoticePopup::SetNote(NoteId(vocab::NoticePopup::NOTE::no_enought_star));
    }
    engine::Log::Info("LOCKED");
}

void DifficultyPopup::ShowPreview(int level) {
    std::shared_ptr<const LevelData> record = PreviewRecord(level);
    auto show = [](engine::Image* image, const std::string& sprite) {
        if (!image) return;
        auto picture = sprite.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(sprite);
        image->SetSprite(picture);
        image->SetColor(picture ? engine::Color::White() : engine::Color::Clear());
    };
    if (!record) engine::Log::Warning("LEVEL ", level + 1, ": no level record to preview");
    show(sprBackgroundLevel.Get(), record ? record->sprBackground : std::string());
    show(sprFrameBackground.Get(), record ? record->sprBackgroundFrame : std::string());
}

void DifficultyPopup::SetFace(engine::Button* button,
                              const std::shared_ptr<const engine::Sprite>& face) {
    if (!button || !face) return;
    if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->SetSprite(face);
}

engine::Button* DifficultyPopup::ButtonOf(DIFFICUFT difficulty) const {
    switch (difficulty) {
        case DIFFICUFT::easy:
            return buEasy.Get();
        case DIFFICUFT::normal:
            return buNormal.Get();
        case DIFFICUFT::nightmare:
            return buNightmare.Get();
    }
    return nullptr;
}

}  // namespace game
