#pragma once
// The enumerations that belong to one class each (screens, sounds, tutorial steps, statuses).
// They are declared here, in holders named after their owners, so that every part of the game
// can name them before the owning class exists; the owner takes them in with an alias:
//
//   class SceneChanger final : public engine::Component {
//   public:
//       using SCENE = vocab::SceneChanger::SCENE;
//
// SCENE members are scene names, SOUND members are clip names and NOTE members are notice
// identifiers: their spelling is data.

#include "game/foundation/EnumNames.h"

// clang-format off
#define LASTLINE_GAME_STATUS(X) X(loading) X(playing) X(pause) X(victory) X(gameover) X(resume)
#define LASTLINE_INPUT_TYPE(X) X(shooting) X(using_support)
#define LASTLINE_POP_UP(X)                                                                     \
    X(setting) X(pause) X(note) X(about_us) X(shop) X(victory) X(gameover) X(rate)             \
    X(video_reward) X(loading) X(reward) X(check_in)
#define LASTLINE_SCENE(X) X(Menu) X(Gameplay) X(Weapon) X(LevelSelection) X(Upgrade)
#define LASTLINE_TUTORIAL(X)                                                                   \
    X(none) X(check_in) X(level_selection) X(gameplay) X(weapon) X(equip_fn90)
#define LASTLINE_REWARED_VIDEO(X)                                                              \
    X(Null) X(free_gem) X(gift_1) X(gift_2) X(gift_3) X(gift_4) X(x2Gem)
#define LASTLINE_NOTE(X) X(no_gem) X(reset_game) X(no_enought_star) X(no_enought_star_to_upgrade)
#define LASTLINE_TYLE(X) X(EnjoyingThisGame) X(WouldYouMindGivingUsSomeFeedback) X(HowAboutARating)
#define LASTLINE_BOARD_TYPE(X) X(gem)
#define LASTLINE_FADE(X) X(fade_in) X(face_out)
#define LASTLINE_CAMERA_LEVEL(X) X(level_1) X(level_2) X(level_3) X(level_4) X(level_5) X(level_6)
#define LASTLINE_BOSS_STATUS(X) X(walk) X(idie) X(attack)
#define LASTLINE_PANEL(X) X(weapon) X(defense) X(exploisives)
#define LASTLINE_MODE(X) X(Release) X(Debug)
#define LASTLINE_LIFE_END(X) X(Destroy) X(Active)
#define LASTLINE_HOST_REQUEST(X) X(None) X(DeLock1)
#define LASTLINE_SOUND(X)                                                                      \
    X(ui_click_next) X(ui_click_back) X(ui_purchase) X(ui_victory) X(ui_game_over)             \
    X(ui_wood_board) X(ui_upgrade) X(ui_equiped) X(ui_cannot) X(sfx_gun_glock) X(sfx_gun_ak)   \
    X(sfx_gun_ar15) X(sfx_gun_bazoka) X(sfx_gun_firegun) X(sfx_gun_gunmachine)                 \
    X(sfx_gun_electric) X(sfx_gun_shotgun) X(sfx_gun_m16) X(sfx_reload)                        \
    X(sfx_zombie_gruzz_boss) X(sfx_zombie_gruzz_1) X(sfx_zombie_gruzz_2)                       \
    X(sfx_zombie_gruzz_3) X(sfx_zombie_gruzz_4) X(sfx_zombie_gruzz_5) X(sfx_zom_attack_1)      \
    X(sfx_zom_attack_2) X(sfx_zom_attack_3) X(sfx_zom_attack_4) X(sfx_zom_attack_5)            \
    X(sfx_drum) X(sfx_zombie_ruoi_shot) X(sfx_zom_bullet_explosion) X(sfx_boss_shot_bullet)    \
    X(sfx_boss_shot_fire) X(sfx_boss_shot_stone) X(sfx_throw_big_bomb) X(sfx_throw)            \
    X(sfx_explosion_grenade) X(sfx_explosion_bigbomb) X(sfx_explosion_freeze) X(sfx_break)     \
    X(sfx_zombie_die1) X(sfx_zombie_die2) X(sfx_zombie_die3)
// clang-format on

namespace game {

namespace vocab {

struct BattleRules {
    LASTLINE_DECLARE_ENUM(GAME_STATUS, LASTLINE_GAME_STATUS);
    LASTLINE_DECLARE_ENUM(INPUT_TYPE, LASTLINE_INPUT_TYPE);
};
struct PopupStack {
    // Values index the popup stack's list.
    LASTLINE_DECLARE_ENUM(POP_UP, LASTLINE_POP_UP);
};
struct SceneChanger {
    // Names are the scene names that are loaded.
    LASTLINE_DECLARE_ENUM(SCENE, LASTLINE_SCENE);
};
struct TutorialManager {
    LASTLINE_DECLARE_ENUM(TUTORIAL, LASTLINE_TUTORIAL);
};
struct AdManager {
    // free_gem .. gift_4 pay the REWARD whose value is one less.
    LASTLINE_DECLARE_ENUM(REWARED_VIDEO, LASTLINE_REWARED_VIDEO);
};
struct NoticePopup {
    // Names are the identifiers handed to the notice popup.
    LASTLINE_DECLARE_ENUM(NOTE, LASTLINE_NOTE);
};
struct RatePopup {
    LASTLINE_DECLARE_ENUM(TYLE, LASTLINE_TYLE);
};
struct Board {
    LASTLINE_DECLARE_ENUM(TYPE, LASTLINE_BOARD_TYPE);
};
struct LoadingCover {
    LASTLINE_DECLARE_ENUM(FADE, LASTLINE_FADE);
};
struct CameraShake {
    LASTLINE_DECLARE_ENUM(LEVEL, LASTLINE_CAMERA_LEVEL);
};
struct BossZombie {
    LASTLINE_DECLARE_ENUM(Status, LASTLINE_BOSS_STATUS);
};
struct ArmoryScreen {
    LASTLINE_DECLARE_ENUM(PANEL, LASTLINE_PANEL);
};
struct GameCatalogue {
    LASTLINE_DECLARE_ENUM(MODE, LASTLINE_MODE);
};
struct SoundPlayer {
    // 45 members; names are clip names ("Sounds/" + name).
    LASTLINE_DECLARE_ENUM(SOUND, LASTLINE_SOUND);
};

}  // namespace vocab

// Two enumerations stand on their own, outside any class.
LASTLINE_DECLARE_ENUM(LifeEnd, LASTLINE_LIFE_END);
LASTLINE_DECLARE_ENUM(HostRequest, LASTLINE_HOST_REQUEST);

LASTLINE_DESCRIBE_ENUM(vocab::BattleRules::GAME_STATUS, LASTLINE_GAME_STATUS);
LASTLINE_DESCRIBE_ENUM(vocab::BattleRules::INPUT_TYPE, LASTLINE_INPUT_TYPE);
LASTLINE_DESCRIBE_ENUM(vocab::PopupStack::POP_UP, LASTLINE_POP_UP);
LASTLINE_DESCRIBE_ENUM(vocab::SceneChanger::SCENE, LASTLINE_SCENE);
LASTLINE_DESCRIBE_ENUM(vocab::TutorialManager::TUTORIAL, LASTLINE_TUTORIAL);
LASTLINE_DESCRIBE_ENUM(vocab::AdManager::REWARED_VIDEO, LASTLINE_REWARED_VIDEO);
LASTLINE_DESCRIBE_ENUM(vocab::NoticePopup::NOTE, LASTLINE_NOTE);
LASTLINE_DESCRIBE_ENUM(vocab::RatePopup::TYLE, LASTLINE_TYLE);
LASTLINE_DESCRIBE_ENUM(vocab::Board::TYPE, LASTLINE_BOARD_TYPE);
LASTLINE_DESCRIBE_ENUM(vocab::LoadingCover::FADE, LASTLINE_FADE);
LASTLINE_DESCRIBE_ENUM(vocab::CameraShake::LEVEL, LASTLINE_CAMERA_LEVEL);
LASTLINE_DESCRIBE_ENUM(vocab::BossZombie::Status, LASTLINE_BOSS_STATUS);
LASTLINE_DESCRIBE_ENUM(vocab::ArmoryScreen::PANEL, LASTLINE_PANEL);
LASTLINE_DESCRIBE_ENUM(vocab::GameCatalogue::MODE, LASTLINE_MODE);
LASTLINE_DESCRIBE_ENUM(vocab::SoundPlayer::SOUND, LASTLINE_SOUND);
LASTLINE_DESCRIBE_ENUM(LifeEnd, LASTLINE_LIFE_END);
LASTLINE_DESCRIBE_ENUM(HostRequest, LASTLINE_HOST_REQUEST);

}  // namespace game
