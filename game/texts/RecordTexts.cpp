/*
 * Makes the text keys of the designer's records and fills the Chinese table with their words. A
 * key joins a file name, the record's id as its enum's name, and a field name. AddChinese stores
 * under the keys that the public key functions return, so a screen that asks the same function for
 * its key finds the words stored here.
 */
#include "game/texts/RecordTexts.h"

#include "game/catalogue/DefenseData.h"
#include "game/catalogue/GunData.h"
#include "game/catalogue/RewardData.h"
#include "game/catalogue/ShopData.h"
#include "game/catalogue/SupportData.h"
#include "game/catalogue/UpgradeData.h"
#include "game/foundation/EnumNames.h"

namespace game {
namespace {

// The files' names in the keys, as the designer data folder names them.
constexpr std::string_view kGuns = "Guns";
// These names are part of the keys, so a change here must be made in the English table's keys as
// well.
constexpr std::string_view kDefenses = "Defenses";
constexpr std::string_view kSupports = "Supports";
constexpr std::string_view kUpgrades = "Upgrades";
constexpr std::string_view kRewards = "Rewards";
constexpr std::string_view kPacks = "GemPacks";

// One overload for each kind of record lets the key functions below all call Id alike. Guns,
// defences, supports and upgrades hold their id inside ORIGINAL_DATA; rewards and packs hold it
// directly.
std::string_view Id(const GunData& gun) {
    return EnumName(gun.ORIGINAL_DATA.eWeapon);
}
std::string_view Id(const DefenseData& defense) {
    return EnumName(defense.ORIGINAL_DATA.eDefense);
}
std::string_view Id(const SupportData& support) {
    return EnumName(support.ORIGINAL_DATA.eSupport);
}
std::string_view Id(const UpgradeData& upgrade) {
    return EnumName(upgrade.ORIGINAL_DATA.eUpgrade);
}
std::string_view Id(const RewardData& reward) {
    return EnumName(reward.eReward);
}
std::string_view Id(const ShopData& pack) {
    return EnumName(pack.eKindOfIap);
}

}  // namespace

std::string RecordTexts::Key(std::string_view file, std::string_view record,
                             std::string_view field) {
    // The file's name is copied into a string first, so the key owns its text and does not depend
    // on the views passed in.
    std::string key(file);
    key.append(".").append(record).append(".").append(field);
    return key;
}

// Entries already in `zh` under other keys stay. A key met twice is overwritten, so of two records
// with the same id the later one's words remain.
void RecordTexts::AddChinese(const Records& records, TextTable::Entries& zh) {
    for (const GunData& gun : records.guns)
        zh[GunName(gun)] = gun.strNAME;
    for (const DefenseData& defense : records.defenses)
        zh[DefenseName(defense)] = defense.strName;
    // Supports and upgrades carry two texts each, a name and a content, and so take two keys.
    for (const SupportData& support : records.supports) {
        zh[SupportName(support)] = support.strName;
        zh[SupportContent(support)] = support.strContent;
    }
    for (const UpgradeData& upgrade : records.upgrades) {
        zh[UpgradeName(upgrade)] = upgrade.strName;
        zh[UpgradeContent(upgrade)] = upgrade.strContent;
    }
    for (const RewardData& reward : records.rewards)
        zh[RewardContent(reward)] = reward.strContent;
    for (const ShopData& pack : records.packs)
        zh[PackName(pack)] = pack.strProductName;
}

// The gun's field is spelt strNAME where the other records have strName; keys must match to the
// letter, so the capitals matter.
std::string RecordTexts::GunName(const GunData& gun) {
    return Key(kGuns, Id(gun), "strNAME");
}

std::string RecordTexts::DefenseName(const DefenseData& defense) {
    return Key(kDefenses, Id(defense), "strName");
}

std::string RecordTexts::SupportName(const SupportData& support) {
    return Key(kSupports, Id(support), "strName");
}

std::string RecordTexts::SupportContent(const SupportData& support) {
    return Key(kSupports, Id(support), "strContent");
}

std::string RecordTexts::UpgradeName(const UpgradeData& upgrade) {
    return Key(kUpgrades, Id(upgrade), "strName");
}

std::string RecordTexts::UpgradeContent(const UpgradeData& upgrade) {
    return Key(kUpgrades, Id(upgrade), "strContent");
}

std::string RecordTexts::RewardContent(const RewardData& reward) {
    return Key(kRewards, Id(reward), "strContent");
}

std::string RecordTexts::PackName(const ShopData& pack) {
    return Key(kPacks, Id(pack), "strProductName");
}

}  // namespace game
