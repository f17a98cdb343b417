#pragma once
// The words the designer's records carry, by their text keys: the record's file, its id and
// its field ("Guns.ak47.strNAME", "Rewards.check_in_d3_grenade.strContent"). The Chinese table
// takes them from the records themselves, as the designer wrote them; the English table has
// them under the same keys. Ids and fields never change with the language.

#include <string>
#include <string_view>
#include <vector>

#include "game/texts/TextTable.h"

namespace game {

class DefenseData;
class GunData;
class RewardData;
class SupportData;
class UpgradeData;
struct ShopData;

class RecordTexts {
public:
    // The records that carry words a player reads.
    struct Records {
        const std::vector<GunData>& guns;
        const std::vector<DefenseData>& defenses;
        const std::vector<SupportData>& supports;
        const std::vector<UpgradeData>& upgrades;
        const std::vector<RewardData>& rewards;
        const std::vector<ShopData>& packs;
    };

    [[nodiscard]] static std::string Key(std::string_view file, std::string_view record,
                                         std::string_view field);
    // Puts the records' words into the Chinese table under their keys.
    static void AddChinese(const Records& records, TextTable::Entries& zh);

    // The keys of the records' words.
    [[nodiscard]] static std::string GunName(const GunData& gun);
    [[nodiscard]] static std::string DefenseName(const DefenseData& defense);
    [[nodiscard]] static std::string SupportName(const SupportData& support);
    [[nodiscard]] static std::string SupportContent(const SupportData& support);
    [[nodiscard]] static std::string UpgradeName(const UpgradeData& upgrade);
    [[nodiscard]] static std::string UpgradeContent(const UpgradeData& upgrade);
    [[nodiscard]] static std::string RewardContent(const RewardData& reward);
    [[nodiscard]] static std::string PackName(const ShopData& pack);
};

}  // namespace game
