/*
 * Turns the stars of the current level into open or locked difficulties and writes the choice to
 * the player's record. Awake loads the pictures that ShowInfo puts up, so it must have run first.
 * ShowInfo stores the level's stars in levelStars_, which Pressed then checks before it accepts a
 * harder choice. Accepted choices go through Choose, which stores them, so the start button has
 * only to change the scene.
 */
#include "game/screens/levelselection/DifficultyPopup.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/catalogue/LevelData.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/SceneChanger.h"
#include "game/screens/popups/NoticePopup.h"
#include "game/services/GameServices.h"
#include "game/services/TutorialGate.h"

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
    // Levels count from 0 but records are numbered from 1: level 0 loads Levels/Configs/Level_1.
    // The result is null when the default record is missing too.
    auto record = engine::Resources::Load<LevelData>(kRecordPrefix + std::to_string(level + 1));
    return record ? record : engine::Resources::Load<LevelData>(kDefaultRecord);
}

void DifficultyPopup::Awake() {
    for (const engine::Ref<engine::Button>* button :
         {&widgets_.close, &widgets_.easy, &widgets_.normal, &widgets_.nightmare, &widgets_.start})
        Bind(**button);
    SetKeys(widgets_.close.Get(), widgets_.start.Get());
    normal_ = {Art("ui/difficulty_normal"), Art("ui/difficulty_normal_lock")};
    nightmare_ = {Art("ui/difficulty_nightmare"), Art("ui/difficulty_nightmare_lock")};
    noStars_ = Art("ui/stars_0");
    stars_ = {Art("ui/stars_1"), Art("ui/stars_2"), Art("ui/stars_3")};
}

void DifficultyPopup::ShowInfo() {
    const PlayerData& player = services().progress().Record();
    const int level = player.iCurrentLevel;
    widgets_.level->SetText("LEVEL " + std::to_string(level + 1));
    levelStars_ = player.GetStar(level);
    SetFace(*widgets_.normalFace, normal_, levelStars_ >= 1);
    SetFace(*widgets_.nightmareFace, nightmare_, levelStars_ >= 2);
    // Opening the popup already stores a difficulty: the hardest open one replaces what the record
    // held, even if the player then closes the popup. With -1 or 0 stars that is easy.
    Choose(HardestOpen(levelStars_));
    // Clamped so that the index stays within the three pictures: 2 stars pick stars_[1], 5 would
    // count as 3, and 0 or -1 take the picture without stars.
    const int stars = std::min(levelStars_, static_cast<int>(stars_.size()));
    widgets_.stars->SetSprite(stars <= 0 ? noStars_ : stars_[static_cast<std::size_t>(stars - 1)]);
    ShowPreview(level);
}

void DifficultyPopup::Pressed(engine::Button& button) {
    if (!services().tutorialGate().Allows()) return;
    // Debug mode lets a locked difficulty be chosen, though its button keeps the locked face,
    // which ShowInfo picks from the stars alone.
    const bool debug = services().gameCatalogue().eMode == GameCatalogue::MODE::Debug;
    if (&button == widgets_.close.Get()) {
        Sound(SOUND::ui_click_back);
        gameObject().SetActive(false);
    } else if (&button == widgets_.easy.Get()) {
        Sound(SOUND::ui_click_next);
        Choose(DIFFICUFT::easy);
    } else if (&button == widgets_.normal.Get()) {
        if (levelStars_ < 1 && !debug) return Refuse();
        Sound(SOUND::ui_click_next);
        Choose(DIFFICUFT::normal);
    } else if (&button == widgets_.nightmare.Get()) {
        if (levelStars_ < 2 && !debug) return Refuse();
        Sound(SOUND::ui_click_next);
        Choose(DIFFICUFT::nightmare);
    } else if (&button == widgets_.start.Get()) {
        engine::Log::Info("START");
        Sound(SOUND::sfx_gun_shotgun);
        services().scenes().ChangeTo(SceneChanger::SCENE::Weapon);
    }
}

void DifficultyPopup::Choose(DIFFICUFT difficulty) {
    PlayerProgress& progress = services().progress();
    progress.Record().CURRENT_DIFFICULTY = difficulty;
    // Kept at once: a player who picks a difficulty and quits finds it picked.
    progress.ProgressChanged();
    // Copying a local position works because the marker and the three buttons share one parent
    // group.
    widgets_.marker->transform().SetLocalPosition(ButtonOf(difficulty).transform().localPosition());
}

void DifficultyPopup::Refuse() {
    Sound(SOUND::ui_cannot);
    services().notices().Tell(NoticePopup::NOTE::no_enought_star);
    engine::Log::Info("LOCKED");
}

void DifficultyPopup::ShowPreview(int level) {
    std::shared_ptr<const LevelData> record = PreviewRecord(level);
    auto show = [](engine::Image& image, const std::string& sprite) {
        auto picture = sprite.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(sprite);
        image.SetSprite(picture);
        // Without a picture the image is made transparent; white brings it back when a later level
        // has one.
        image.SetColor(picture ? engine::Color::White() : engine::Color::Clear());
    };
    if (!record) engine::Log::Warning("LEVEL ", level + 1, ": no level record to preview");
    show(*widgets_.preview, record ? record->sprBackground : std::string());
    show(*widgets_.previewFrame, record ? record->sprBackgroundFrame : std::string());
}

void DifficultyPopup::SetFace(engine::Image& button, const Faces& faces, bool open) {
    const std::shared_ptr<const engine::Sprite>& face = open ? faces.open : faces.locked;
    // Art that failed to load leaves the button's present picture in place.
    if (face) button.SetSprite(face);
}

engine::Button& DifficultyPopup::ButtonOf(DIFFICUFT difficulty) const {
    switch (difficulty) {
        case DIFFICUFT::easy:
            return *widgets_.easy;
        case DIFFICUFT::normal:
            return *widgets_.normal;
        case DIFFICUFT::nightmare:
            return *widgets_.nightmare;
    }
    // Reached only for a value outside the three cases; easy is the fallback.
    return *widgets_.easy;
}

}  // namespace game
