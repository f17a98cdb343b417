#pragma once
// The game's shared vocabulary: the kinds of guns, defences, supports, upgrades, zombies and
// their gear, pooled battle objects, rewards, gem packs, difficulties, item levels and
// platforms. Members are numbered from 0 in the order listed. Their names are spelled as the
// game has always spelled them (DIFFICUFT, spdier_blue, exploison_bullet...): the save file
// stores them by name, so a renamed member would make stored progress unreadable.

#include "game/foundation/EnumNames.h"

// clang-format off
// Which per-platform game-info record is used.
#define LASTLINE_PLATFROM(X) X(android) X(ios) X(facebook) X(info_default)
// Difficulty of a level; saved as the current difficulty.
#define LASTLINE_DIFFICUFT(X) X(easy) X(normal) X(nightmare)
// The soldier's animation state.
#define LASTLINE_SOLDIER_STATUS(X) X(idie) X(shooting) X(walk)
// Zombie kinds: the key of zombie records and zombie projectiles.
#define LASTLINE_ZOMBIE(X)                                                                     \
    X(zombie_1) X(zombie_2) X(zombie_3) X(zombie_4) X(zombie_5) X(zombie_6) X(dog)             \
    X(spdier_blue) X(spider_yellow) X(ruoi) X(muoi) X(boss_mug) X(boss_soldier) X(boss_frog)
#define LASTLINE_ZOMBIE_STATUS(X) X(moving) X(die) X(attack)
// Kinds of zombie gear ("not" is a C++ keyword, hence the underscore in code).
#define LASTLINE_KIND_OF_ITEM_FOR_ZOMBIE(X) X(not_) X(hat) X(weapon) X(shield)
#define LASTLINE_HAT_OF_ZOMBIE(X)                                                              \
    X(NO_HAT) X(Hat_Ong) X(Hat_MuBaoHiem) X(Hat_MuThep) X(Hat_MuPhot) X(Hat_MatNaGo)           \
    X(Hat_Viking)
#define LASTLINE_WEAPON_OF_ZOMBIE(X)                                                           \
    X(NO_WEAPON) X(weapon_GayGo) X(Weapon_ChuyThep) X(Weapon_ChuyGo) X(Weapon_Cole)
#define LASTLINE_SHIELD_OF_ZOMBIE(X) X(NO_SHIELD) X(shield_wood) X(shield_steel)
// Kinds of pooled battle objects: the key of the object pools.
#define LASTLINE_POOLING_OBJECT(X)                                                             \
    X(bullet) X(exploison_bullet) X(bullet_of_shotgun) X(bullet_of_bazoka)                     \
    X(blood_of_zombie) X(zombie_blood_exploison) X(bullet_fire) X(smock_of_bazoka)             \
    X(main_exploison) X(support_grenade) X(support_freeze) X(support_bigbom)                   \
    X(support_poison) X(effect_freeze) X(bullet_of_zombie) X(main_exploison_small)             \
    X(fire_of_enemies) X(remove_item) X(text_blood) X(freeze_range)                            \
    X(bullet_bezier_of_zombie)
// The player's guns; saved by name.
#define LASTLINE_WEAPON(X)                                                                     \
    X(colt_python) X(shotgun) X(shotgun2barrel) X(fn_p90) X(ak47) X(m16) X(m134) X(firegun)    \
    X(bazoka) X(stun_gun)
// Upgrade level of a gun or defence; saved by name.
#define LASTLINE_ITEM_LEVEL(X)                                                                 \
    X(level_1) X(level_2) X(level_3) X(level_4) X(level_5) X(level_6) X(level_7)
// Gem packs and the free-gem video offer.
#define LASTLINE_KIND_OF_IAP(X)                                                                \
    X(pack_1) X(pack_2) X(pack_3) X(pack_4) X(pack_5) X(pack_6) X(watch_ad_to_free_gem)
// Defence lines; saved by name.
#define LASTLINE_DEFENSE(X) X(home) X(metal) X(thorn)
// Supports thrown at a point; saved by name.
#define LASTLINE_SUPPORT(X) X(grenade) X(freeze) X(poison) X(big_bomb)
// Passive upgrades bought with stars; saved by name.
#define LASTLINE_KIND_OF_UPGRADE(X)                                                            \
    X(freeze_time50) X(freeze_range25) X(posion_damage50) X(posion_range25)                    \
    X(poision_time25) X(grenade_damage25) X(grenade_range25) X(bigbom_damage25)                \
    X(weapon_damage5) X(weapon_damage_10) X(home_defense25) X(home_defense15)                  \
    X(metal_defense25) X(metal_defense15) X(thorn_defense25) X(thorn_defense15)                \
    X(zombie_all_speed10) X(zombie_infantry_speed20) X(zombie_airforce_speed20)                \
    X(zombie_damage20)
// Everything the game hands out: video gifts, unlocks, victory gems and the 36 check-in days.
// Check-in day d (1..36) is the member 19 + d; the victory reward of difficulty d is 17 + d.
#define LASTLINE_REWARD(X)                                                                     \
    X(ads_free_gem) X(ads_gift_pack_1) X(ads_gift_pack_2) X(ads_gift_pack_3)                   \
    X(ads_gift_pack_4) X(unlock_gun_shotgun) X(unlock_gun_ar15) X(unlock_gun_m16)              \
    X(unlock_gun_ak47) X(unlock_gun_glock) X(unlock_gun_double_shotgun)                        \
    X(unlock_gun_electric) X(unlock_gun_firegun) X(unlock_gun_minigun) X(unlock_gun_bazoka)    \
    X(unlock_defense_metal) X(unlock_defense_thorn) X(victory_gem_easy)                        \
    X(victory_gem_normal) X(victory_gem_nightmate) X(check_in_d1_gem) X(check_in_d2_gem)       \
    X(check_in_d3_grenade) X(check_in_d4_gem) X(check_in_d5_freeze) X(check_in_d6_gem)         \
    X(check_in_d7_grenade) X(check_in_d8_bigbomb) X(check_in_d9_freeze) X(check_in_d10_gem)    \
    X(check_in_d11_bigbomb) X(check_in_d12_gem) X(check_in_d13_grenade)                        \
    X(check_in_d14_freeze) X(check_in_d15_gem) X(check_in_d16_poison) X(check_in_d17_gem)      \
    X(check_in_d18_gem) X(check_in_d19_gem) X(check_in_d20_grenade) X(check_in_d21_freeze)     \
    X(check_in_d22_gem) X(check_in_d23_grenade) X(check_in_d24_gem) X(check_in_d25_gem)        \
    X(check_in_d26_freeze) X(check_in_d27_poison) X(check_in_d28_gem)                          \
    X(check_in_d29_grenade) X(check_in_d30_gem) X(check_in_d31_bigbomb)                        \
    X(check_in_d32_grenade) X(check_in_d33_gem) X(check_in_d34_gem) X(check_in_d35_poison)     \
    X(check_in_d36_gem)
// clang-format on

namespace game {

// A holder with no state of its own; the enumerations are reached as Kinds::WEAPON.
struct Kinds {
    LASTLINE_DECLARE_ENUM(PLATFROM, LASTLINE_PLATFROM);
    LASTLINE_DECLARE_ENUM(DIFFICUFT, LASTLINE_DIFFICUFT);
    LASTLINE_DECLARE_ENUM(SOLDIER_STATUS, LASTLINE_SOLDIER_STATUS);
    LASTLINE_DECLARE_ENUM(ZOMBIE, LASTLINE_ZOMBIE);
    LASTLINE_DECLARE_ENUM(ZOMBIE_STATUS, LASTLINE_ZOMBIE_STATUS);
    LASTLINE_DECLARE_ENUM(KIND_OF_ITEM_FOR_ZOMBIE, LASTLINE_KIND_OF_ITEM_FOR_ZOMBIE);
    LASTLINE_DECLARE_ENUM(HAT_OF_ZOMBIE, LASTLINE_HAT_OF_ZOMBIE);
    LASTLINE_DECLARE_ENUM(WEAPON_OF_ZOMBIE, LASTLINE_WEAPON_OF_ZOMBIE);
    LASTLINE_DECLARE_ENUM(SHIELD_OF_ZOMBIE, LASTLINE_SHIELD_OF_ZOMBIE);
    LASTLINE_DECLARE_ENUM(POOLING_OBJECT, LASTLINE_POOLING_OBJECT);
    LASTLINE_DECLARE_ENUM(WEAPON, LASTLINE_WEAPON);
    LASTLINE_DECLARE_ENUM(ITEM_LEVEL, LASTLINE_ITEM_LEVEL);
    LASTLINE_DECLARE_ENUM(KIND_OF_IAP, LASTLINE_KIND_OF_IAP);
    LASTLINE_DECLARE_ENUM(DEFENSE, LASTLINE_DEFENSE);
    LASTLINE_DECLARE_ENUM(SUPPORT, LASTLINE_SUPPORT);
    LASTLINE_DECLARE_ENUM(KIND_OF_UPGRADE, LASTLINE_KIND_OF_UPGRADE);
    LASTLINE_DECLARE_ENUM(REWARD, LASTLINE_REWARD);
};

LASTLINE_DESCRIBE_ENUM(Kinds::PLATFROM, LASTLINE_PLATFROM);
LASTLINE_DESCRIBE_ENUM(Kinds::DIFFICUFT, LASTLINE_DIFFICUFT);
LASTLINE_DESCRIBE_ENUM(Kinds::SOLDIER_STATUS, LASTLINE_SOLDIER_STATUS);
LASTLINE_DESCRIBE_ENUM(Kinds::ZOMBIE, LASTLINE_ZOMBIE);
LASTLINE_DESCRIBE_ENUM(Kinds::ZOMBIE_STATUS, LASTLINE_ZOMBIE_STATUS);
LASTLINE_DESCRIBE_ENUM(Kinds::KIND_OF_ITEM_FOR_ZOMBIE, LASTLINE_KIND_OF_ITEM_FOR_ZOMBIE);
LASTLINE_DESCRIBE_ENUM(Kinds::HAT_OF_ZOMBIE, LASTLINE_HAT_OF_ZOMBIE);
LASTLINE_DESCRIBE_ENUM(Kinds::WEAPON_OF_ZOMBIE, LASTLINE_WEAPON_OF_ZOMBIE);
LASTLINE_DESCRIBE_ENUM(Kinds::SHIELD_OF_ZOMBIE, LASTLINE_SHIELD_OF_ZOMBIE);
LASTLINE_DESCRIBE_ENUM(Kinds::POOLING_OBJECT, LASTLINE_POOLING_OBJECT);
LASTLINE_DESCRIBE_ENUM(Kinds::WEAPON, LASTLINE_WEAPON);
LASTLINE_DESCRIBE_ENUM(Kinds::ITEM_LEVEL, LASTLINE_ITEM_LEVEL);
LASTLINE_DESCRIBE_ENUM(Kinds::KIND_OF_IAP, LASTLINE_KIND_OF_IAP);
LASTLINE_DESCRIBE_ENUM(Kinds::DEFENSE, LASTLINE_DEFENSE);
LASTLINE_DESCRIBE_ENUM(Kinds::SUPPORT, LASTLINE_SUPPORT);
LASTLINE_DESCRIBE_ENUM(Kinds::KIND_OF_UPGRADE, LASTLINE_KIND_OF_UPGRADE);
LASTLINE_DESCRIBE_ENUM(Kinds::REWARD, LASTLINE_REWARD);

}  // namespace game
