#include "game/screens/ScreenScenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "game/foundation/Vocabulary.h"
#include "game/progress/TheDataManager.h"
#include "game/screens/armory/MainCode_Weapon.h"
#include "game/screens/menu/MainCode_Menu.h"
#include "game/screens/waypoints/WaypointScreen.h"

namespace game {
namespace {

using SCENE = WaypointScreen::SCENE;
using POP_UP = WaypointScreen::POP_UP;
using SOUND = WaypointScreen::SOUND;
using Way = WaypointScreen::Way;

std::string_view DifficultyWord(TheEnumManager::DIFFICUFT difficulty) {
    switch (difficulty) {
        case TheEnumManager::DIFFICUFT::easy:
            return "简单";
        case TheEnumManager::DIFFICUFT::normal:
            return "普通";
        case TheEnumManager::DIFFICUFT::nightmare:
            return "噩梦";
    }
    return "";
}

// The level to play next: the first one never won, or the last level once all are won.
void ChooseNextLevel() {
    TheDataManager* data = TheDataManager::Instance.Get();
    if (!data) return;
    ThePlayerData& player = data->THE_DATA_PLAYER();
    const int last = std::max(0, data->TOTAL_LEVEL_IN_GAME - 1);
    player.iCurrentLevel = std::min(player.GetTotalPlayerLevel(), last);
    player.CURRENT_DIFFICUFT = TheEnumManager::DIFFICUFT::easy;
    engine::Log::Info("START");
}

std::string Stars() {
    TheDataManager* data = TheDataManager::Instance.Get();
    return data ? "星星 " + std::to_string(data->THE_DATA_PLAYER().GetTotalStar()) : "";
}

std::string LevelLine(bool next) {
    TheDataManager* data = TheDataManager::Instance.Get();
    if (!data) return "";
    const ThePlayerData& player = data->THE_DATA_PLAYER();
    int level = next ? std::min(player.GetTotalPlayerLevel(), data->TOTAL_LEVEL_IN_GAME - 1)
                     : player.iCurrentLevel;
    std::string difficulty(
        DifficultyWord(next ? TheEnumManager::DIFFICUFT::easy : player.CURRENT_DIFFICUFT));
    return "第 " + std::to_string(level + 1) + " 关 · " + difficulty + "    " + Stars();
}

Way Back(SCENE to, SOUND sound) {
    return Way::Button("buBack", "", "", {-820, 400}).To(to).Sounds(sound).Face("ui/button_back");
}

Way Start(SCENE to, SOUND sound, std::string caption) {
    return Way::Button("buStart", std::move(caption), "icons/play", {0, -250})
        .To(to)
        .Sounds(sound)
        .Face("ui/button_gold");
}

// A screen that Esc leaves by its back button and Enter by `confirm`.
WaypointScreen::Design Screen(std::string controller, std::string title, std::string backdrop,
                              std::vector<Way> ways, std::string confirm) {
    WaypointScreen::Design design;
    design.controller = std::move(controller);
    design.title = std::move(title);
    design.backdrop = std::move(backdrop);
    design.ways = std::move(ways);
    design.back = "buBack";
    design.confirm = std::move(confirm);
    return design;
}

WaypointScreen::Design LevelSelection() {
    WaypointScreen::Design design = Screen(
        "MainCode_LevelSelection", "选择关卡", "title/map_bg",
        {
            Back(SCENE::Menu, SOUND::ui_click_back),
            Start(SCENE::Weapon, SOUND::sfx_gun_shotgun, "开始").Before(ChooseNextLevel),
            Way::Button("buUpgrade", "升级", "icons/upgrade", {-570, -20}).To(SCENE::Upgrade),
            Way::Button("buSetting", "设置", "icons/settings", {-190, -20}).Opens(POP_UP::setting),
            Way::Button("buShop", "商店", "icons/shop", {190, -20}).Opens(POP_UP::shop),
            Way::Button("buBugReport", "反馈", "icons/report", {570, -20}).Mails(),
        },
        "buStart");
    design.gemCounter = true;
    design.where = [] { return "下一关: " + LevelLine(true); };
    return design;
}

WaypointScreen::Design Upgrade() {
    WaypointScreen::Design design =
        Screen("MainCode_Upgrade", "升级", "title/upgrade_bg",
               {Back(SCENE::LevelSelection, SOUND::ui_click_next)}, "buBack");
    design.where = Stars;
    return design;
}

}  // namespace

void ScreenScenes::Register() {
    engine::SceneManager::Register(std::string(SceneName(SCENE::Menu)), MainCode_Menu::BuildScene);
    engine::SceneManager::Register(std::string(SceneName(SCENE::LevelSelection)),
                                   [] { WaypointScreen::BuildScene(LevelSelection()); });
    engine::SceneManager::Register(std::string(SceneName(SCENE::Weapon)),
                                   MainCode_Weapon::BuildScene);
    engine::SceneManager::Register(std::string(SceneName(SCENE::Upgrade)),
                                   [] { WaypointScreen::BuildScene(Upgrade()); });
}

}  // namespace game
