/*
 * Turns the designer's JSON files into one DesignerData and hands it out as resources, or gives
 * back one line about the first mistake. Load reads the files in a fixed order and passes each
 * text to ParseFile, which picks a parser by file name. The record parsers pull fields through a
 * DataReader, check each record against itself and then the list as a whole. They go on after a
 * mistake, because only the first report is kept. The level count must be read before guns,
 * defences and levels, which are checked against it. CheckAcrossFiles runs last, since it compares
 * records from different files, and Register then serves the finished data.
 */
#include "game/content/DesignerData.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/ParseNumber.h"
#include "engine/core/Quoted.h"
#include "engine/platform/App.h"
#include "engine/platform/AtomicFile.h"
#include "engine/resources/Resources.h"
#include "game/content/DataReader.h"
#include "game/foundation/Vocabulary.h"
#include "game/texts/RecordTexts.h"

namespace game {
namespace {

using E = Kinds;
using SOUND = vocab::SoundPlayer::SOUND;

// Shared upper limit for whole numbers that have no tighter one of their own, such as prices and
// damage. Two such values can be added without leaving the range of a 32-bit int.
constexpr int kMany = 1'000'000;
// Limits the entries in one level's list, not the distinct kinds: ReadLevel accepts the same kind
// in two entries.
constexpr std::size_t kMaxKindsInLevel = 32;

// Joins its parts from left to right into one string. A part must convert to std::string_view, so
// numbers go through std::to_string first.
template <class... Parts>
std::string Cat(const Parts&... parts) {
    std::string text;
    (text.append(std::string_view(parts)), ...);
    return text;
}

// Names one entry of a list the way messages show it: "LIST_WEAPON" and 2 give "LIST_WEAPON[2]".
// The index counts from 0.
std::string Index(std::string_view list, std::size_t i) {
    return Cat(list, "[", std::to_string(i), "]");
}

// Every member of the enumeration has exactly one record in the list.
template <class Enum>
void EachMemberOnce(DataReader& file, std::string_view list, std::string_view keyField,
                    const std::vector<Enum>& keys) {
    // One slot for each member, holding the index of its record or -1 while none was met. The
    // member's value is the slot number, so the enumeration must run from 0 to EnumCount - 1
    // without gaps.
    std::vector<int> seen(static_cast<std::size_t>(EnumCount<Enum>()), -1);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A name that could not be read arrives here as the empty member and may look like a
        // duplicate or leave another member without a record. That does no harm, as the unreadable
        // name was reported earlier and the first report stays.
        auto value = static_cast<std::size_t>(EnumValue(keys[i]));
        if (seen[value] >= 0) {
            file.Fail(Cat(Index(list, i), ".", keyField),
                      Cat(EnumName(keys[i]), " is listed twice (first at ",
                          Index(list, static_cast<std::size_t>(seen[value])), ")"));
        }
        seen[value] = static_cast<int>(i);
    }
    // Runs after the duplicate search, so a list with both mistakes is reported for the duplicate.
    // Example: with three members and keys 0, 2, 2 the message is about entry [2], not about the
    // absent member 1.
    for (std::size_t v = 0; v < seen.size(); ++v) {
        if (seen[v] < 0) {
            file.Fail(list,
                      Cat("no record for ", KindWord<Enum>(), " ", EnumName(static_cast<Enum>(v))));
        }
    }
}

// Collects the key of each record in list order, so that index i in the result is still entry i in
// the file; EachMemberOnce builds its messages from that index. Callers spell out both template
// arguments because a lambda turns into the function pointer only when the types are known, and it
// must capture nothing.
template <class Record, class Key>
std::vector<Key> KeysOf(const std::vector<Record>& records, Key (*key)(const Record&)) {
    std::vector<Key> keys;
    for (const Record& record : records)
        keys.push_back(key(record));
    return keys;
}

// Reads a link that must open in a browser. An empty one is left to Text, which has reported it.
// The link is returned even after a mistake, and the caller keeps filling its record.
std::string WebLink(DataReader& r, std::string_view key) {
    std::string link = r.Text(key);
    // IsOpenableUrl alone is not enough here: a mailto: address is turned down separately, as
    // these fields need a web page.
    if (!link.empty() && (!engine::App::IsOpenableUrl(link) || link.starts_with("mailto:"))) {
        r.Fail(key, Cat(engine::Quoted(link), " is not an http or https link"));
    }
    return link;
}

// Reads a mail address with a light check of its form, not of whether it exists. There must be
// something before and after the first '@' and no character that would break a mail link.
std::string Email(DataReader& r, std::string_view key) {
    std::string address = r.Text(key);
    std::size_t at = address.find('@');
    // In a mailto link '?' begins the extra fields and '&' separates them, so neither may be part
    // of the address. The cast to unsigned char matters: where char is signed, bytes from 0x80 up
    // would be negative and count as control characters.
    bool plain = std::none_of(address.begin(), address.end(), [](char c) {
        return c == ' ' || c == '?' || c == '&' || static_cast<unsigned char>(c) < 0x20;
    });
    // For "a@" the '@' is at 1 and the size is 2, so at + 1 == size and the address is refused.
    // "a@b" has size 3 and passes.
    if (!address.empty() &&
        (at == 0 || at == std::string::npos || at + 1 == address.size() || !plain)) {
        r.Fail(key, Cat(engine::Quoted(address), " is not a mail address"));
    }
    return address;
}

// ---- one parser per file ------------------------------------------------------------------

void ReadDataManager(DataReader& r, GameCatalogue::Design& d) {
    d.eMode = r.Enum<GameCatalogue::MODE>("eMode");
    // Later parsers depend on this number: it limits iLevelToUnlock of guns and defences, and
    // decides which level files are accepted and looked for.
    d.TOTAL_LEVEL_IN_GAME = r.Int("TOTAL_LEVEL_IN_GAME", 1, 999);
    d.prefabTUTORIAL_SYSTEM = r.Path("prefabTUTORIAL_SYSTEM");
    DataReader price = r.Object("PRICE_CONFIG");
    d.PRICE_CONFIG.fUnitPriceGem_Damage = price.Float("fUnitPriceGem_Damage", 0.0f, 1000.0f);
    d.PRICE_CONFIG.fUnitPriceGem_Defense = price.Float("fUnitPriceGem_Defense", 0.0f, 1000.0f);
    // A nested object has a reader of its own with its own list of fields read, so it needs its
    // own Done. The Done that ParseFile calls covers the outermost object.
    price.Done();
}

void ReadInfoGame(DataReader& r, GameCatalogue::Design& d) {
    for (DataReader& o : r.Objects("LIST_INFO_GAME", 1, 64)) {
        InfoGame info;
        info.ePlatform = o.Enum<E::PLATFROM>("ePlatform");
        info.NAME_GAME = o.Text("NAME_GAME");
        info.strLinkMoreGame = WebLink(o, "strLinkMoreGame");
        info.strLinkLike = WebLink(o, "strLinkLike");
        info.strFacebook = WebLink(o, "strFacebook");
        info.sprLogoPNG = o.Sprite("sprLogoPNG");
        info.strAddress = o.Text("strAddress");
        info.strEmailReport = Email(o, "strEmailReport");
        info.strEmailUser = Email(o, "strEmailUser");
        info.strNet1_IdPublisher = o.Text("strNet1_IdPublisher");
        info.strNet1_Id_Banner = o.Text("strNet1_Id_Banner");
        // The key has to match the data letter for letter, and here its spelling differs from the
        // member's. Changing only one side gives a missing field and an unread one.
        info.strNet1_Id_Interstitial = o.Text("strNet1_Id_Interstitital");
        info.strNet1_Id_VideoReward = o.Text("strNet1_Id_VideoReward");
        info.strTestDevicesId = o.Text("strTestDevicesId");
        info.strNet2_Id = o.Text("strNet2_Id");
        o.Done();
        d.LIST_INFO_GAME.push_back(std::move(info));
    }
    // Demands one record for each platform, so a platform added to the enumeration needs a record
    // here before the data loads again.
    EachMemberOnce(r, "LIST_INFO_GAME", "ePlatform",
                   KeysOf<InfoGame, E::PLATFROM>(d.LIST_INFO_GAME,
                                                 [](const InfoGame& i) { return i.ePlatform; }));
}

void ReadGemPacks(DataReader& r, GameCatalogue::Design& d) {
    // Store ids met so far. EachMemberOnce below compares only eKindOfIap, so two different packs
    // with one store id would pass without this set.
    std::set<std::string> ids;
    for (DataReader& o : r.Objects("LIST_IAP_CONFIG_FILE", 1, 64)) {
        ShopData pack;
        pack.eKindOfIap = o.Enum<E::KIND_OF_IAP>("eKindOfIap");
        pack.strProductName = o.Text("strProductName");
        pack.strIdOfStore = o.Text("strIdOfStore");
        pack.fPriceDollar = o.Float("fPriceDollar", 0.0f, 1000.0f);
        pack.iValueToAdd = o.Int("iValueToAdd", 1, kMany);
        pack.iPercentSale = o.Int("iPrecentSale", 0, 100);
        o.Done();
        // An empty id counts as well formed here, since all_of is true for no characters; Text has
        // reported it already.
        bool idChars = std::all_of(pack.strIdOfStore.begin(), pack.strIdOfStore.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
        });
        if (!idChars) o.Fail("strIdOfStore", "a store id holds only a-z, 0-9, '.' and '_'");
        if (!ids.insert(pack.strIdOfStore).second) {
            o.Fail("strIdOfStore",
                   Cat(engine::Quoted(pack.strIdOfStore), " is used by another pack"));
        }
        // The pack is moved away last, because the checks above still read its id.
        d.LIST_IAP_CONFIG_FILE.push_back(std::move(pack));
    }
    EachMemberOnce(r, "LIST_IAP_CONFIG_FILE", "eKindOfIap",
                   KeysOf<ShopData, E::KIND_OF_IAP>(
                       d.LIST_IAP_CONFIG_FILE, [](const ShopData& s) { return s.eKindOfIap; }));
}

void ReadRewards(DataReader& r, GameCatalogue::Design& d) {
    for (DataReader& o : r.Objects("LIST_REWARD", 1, 256)) {
        RewardData reward;
        reward.eReward = o.Enum<E::REWARD>("eReward");
        reward.sprIcon = o.Sprite("sprIcon");
        reward.iValue = o.Int("iValue", 0, kMany);
        reward.strContent = o.Text("strContent");
        o.Done();
        // Unlocks and gifts are recognised by their place in the enumeration, both ends included.
        // A member inserted between the two ends joins the group and is then allowed an iValue of
        // 0, so the order of the members matters here.
        bool isUnlock = EnumValue(reward.eReward) >= EnumValue(E::REWARD::unlock_gun_shotgun) &&
                        EnumValue(reward.eReward) <= EnumValue(E::REWARD::unlock_defense_thorn);
        bool isGift = EnumValue(reward.eReward) >= EnumValue(E::REWARD::ads_gift_pack_1) &&
                      EnumValue(reward.eReward) <= EnumValue(E::REWARD::ads_gift_pack_4);
        // An amount of 0 passes for ads_gift_pack_1 but is reported for a reward outside both
        // groups. Int has already refused negative values.
        if (!isUnlock && !isGift && reward.iValue < 1) {
            o.Fail("iValue", "a reward that pays an amount needs 1 or more");
        }
        d.LIST_REWARD.push_back(std::move(reward));
    }
    EachMemberOnce(r, "LIST_REWARD", "eReward",
                   KeysOf<RewardData, E::REWARD>(d.LIST_REWARD,
                                                 [](const RewardData& x) { return x.eReward; }));
}

// Reads the check-in calendar of exactly 36 days and compares it with the rewards that
// CheckInReward fixes in code. A day for which it gives nothing may pay whatever the data says.
void ReadCheckIn(DataReader& r, std::vector<E::REWARD>& calendar) {
    calendar = r.Enums<E::REWARD>("LIST_REWARD", 36, 36);
    for (std::size_t i = 0; i < calendar.size(); ++i) {
        // Days count from 1 and the list from 0: entry [6] is day 7. The message therefore shows
        // both, the index in its path and the day in its words.
        std::optional<E::REWARD> due = CheckInReward(static_cast<int>(i) + 1);
        if (due && calendar[i] != *due) {
            r.Fail(Index("LIST_REWARD", i), Cat("day ", std::to_string(i + 1), " pays ",
                                                EnumName(*due), ", not ", EnumName(calendar[i])));
        }
    }
}

// Reads the guns with their starting state. Checks on single fields sit in the ranges passed to
// the reader; rules that join two fields follow after o.Done(), and rules about the whole list
// come after the loop. totalLevels comes from the data manager file, so that file must have been
// parsed before.
void ReadGuns(DataReader& r, std::vector<GunData>& guns, int totalLevels) {
    for (DataReader& o : r.Objects("LIST_WEAPON", 1, 64)) {
        GunData gun;
        DataReader state = o.Object("ORIGINAL_DATA");
        gun.ORIGINAL_DATA.eWeapon = state.Enum<E::WEAPON>("eWeapon");
        gun.ORIGINAL_DATA.eLevel = state.Enum<E::ITEM_LEVEL>("eLevel");
        gun.ORIGINAL_DATA.bUnlocked = state.Bool("bUnlocked");
        gun.ORIGINAL_DATA.bEquipped = state.Bool("bEquiped");
        gun.ORIGINAL_DATA.iCurrentAmmo = state.Int("iCurrentAmmo", 0, kMany);
        gun.ORIGINAL_DATA.bIsDefaultGun = state.Bool("bIsDefaultGun");
        state.Done();
        gun.strNAME = o.Text("strNAME");
        gun.objPrefabHand = o.Path("objPrefabHand");
        gun.sprIcon = o.Sprite("sprIcon");
        gun.sprIcon_gray = o.Sprite("sprIcon_gray");
        gun.spriteOfWeaponShell = o.Sprite("spriteOfWeaponShell");
        gun.sprBullet = o.Sprite("sprBullet");
        gun.vScaleOfBullet = o.Vector2("vScaleOfBullet", 0.05f, 10.0f);
        gun.fRangeOfBullet = o.Float("fRangeOfBullet", 0.01f, 10.0f);
        gun.fTimeloadOfBullet = o.Float("fTimeloadOrBullet", 0.01f, 10.0f);
        // Exactly seven values, one for each level a gun can have; the upgrade prices below need
        // only six, one for each step between two levels.
        gun.LIST_DAMAGE = o.Ints("LIST_DAMAGE", 7, 7, 1, kMany);
        gun.iBulletInEachGroup = o.Int("iBulletInEachGroup", 1, 32);
        gun.iMaxAmmo = o.Int("iMaxAmmo", 1, kMany);
        gun.iAmmoToBuy = o.Int("iAmmoToBuy", 1, kMany);
        gun.iAmmoInMagazine = o.Int("iAmmoInMagazine", 1, 10'000);
        gun.iPriceToBuyAmmo = o.Int("iPriceToBuyAmmo", 0, kMany);
        gun.bIsOnlyCoinUnlock = o.Bool("bIsOnlyCoinUnlock");
        // 0 is allowed as well as each level up to the last one; a higher number would name a
        // level the game does not have.
        gun.iLevelToUnlock = o.Int("iLevelToUnlock", 0, totalLevels);
        gun.iPriceToUnlock = o.Int("iPriceToUnlock", 0, kMany);
        // A seventh price is allowed and never used: the top level costs nothing.
        gun.LIST_UPGRADE_PRICE = o.Ints("LIST_UPGRADE_PRICE", 6, 7, 0, kMany);
        o.Done();
        // Equal neighbours are fine: 10, 10, 12 passes, while 10, 9, 12 is reported.
        if (!std::is_sorted(gun.LIST_DAMAGE.begin(), gun.LIST_DAMAGE.end())) {
            o.Fail("LIST_DAMAGE", "damage must not fall from one level to the next");
        }
        // A gun may start full, so an equal count is accepted. The same holds for iAmmoToBuy
        // below: one purchase may fill the gun but not exceed its limit.
        if (gun.ORIGINAL_DATA.iCurrentAmmo > gun.iMaxAmmo) {
            o.Fail("ORIGINAL_DATA.iCurrentAmmo", "more than iMaxAmmo");
        }
        if (gun.iAmmoToBuy > gun.iMaxAmmo) o.Fail("iAmmoToBuy", "more than iMaxAmmo");
        if (gun.ORIGINAL_DATA.bEquipped && !gun.ORIGINAL_DATA.bUnlocked) {
            o.Fail("ORIGINAL_DATA.bEquiped", "a locked gun cannot start equipped");
        }
        // Works in one direction only: the starting gun must be unlocked and equipped, but other
        // guns may be so too.
        if (gun.ORIGINAL_DATA.bIsDefaultGun &&
            !(gun.ORIGINAL_DATA.bUnlocked && gun.ORIGINAL_DATA.bEquipped)) {
            o.Fail("ORIGINAL_DATA.bIsDefaultGun", "the starting gun must be unlocked and equipped");
        }
        guns.push_back(std::move(gun));
    }
    EachMemberOnce(
        r, "LIST_WEAPON", "ORIGINAL_DATA.eWeapon",
        KeysOf<GunData, E::WEAPON>(guns, [](const GunData& g) { return g.ORIGINAL_DATA.eWeapon; }));
    auto defaults = std::count_if(guns.begin(), guns.end(),
                                  [](const GunData& g) { return g.ORIGINAL_DATA.bIsDefaultGun; });
    // Counts only when nothing failed before. An unreadable bIsDefaultGun leaves a default value
    // in the record, and the count would then say little about the data.
    if (!r.failed() && defaults != 1) {
        r.Fail("LIST_WEAPON", Cat("exactly one gun must be the starting gun (bIsDefaultGun), "
                                  "found ",
                                  std::to_string(defaults)));
    }
}

// Reads the defences in the same steps as ReadGuns. One of them belongs to the scene itself and is
// marked by bDefault; the others are made from a template, which is why the two kinds have
// opposite rules for objPrefab.
void ReadDefenses(DataReader& r, std::vector<DefenseData>& defenses, int totalLevels) {
    for (DataReader& o : r.Objects("LIST_DEFENSE", 1, 16)) {
        DefenseData defense;
        DataReader state = o.Object("ORIGINAL_DATA");
        defense.ORIGINAL_DATA.eDefense = state.Enum<E::DEFENSE>("eDefense");
        defense.ORIGINAL_DATA.eLevel = state.Enum<E::ITEM_LEVEL>("eLevel");
        defense.ORIGINAL_DATA.bDefault = state.Bool("bDefault");
        defense.ORIGINAL_DATA.bUnlocked = state.Bool("bUnlocked");
        defense.ORIGINAL_DATA.bEquipped = state.Bool("bEquiped");
        state.Done();
        defense.strName = o.Text("strName");
        // May be empty at this point, because whether a template is needed depends on bDefault.
        // The check after o.Done() decides it.
        defense.objPrefab = o.Path("bjPrefab", true);
        defense.sprIcon = o.Sprite("sprIcon");
        defense.iBaseDefense = o.Int("iBaseDefense", 1, kMany);
        defense.bIsOnlyCoinUnlock = o.Bool("bIsOnlyCoinUnlock");
        defense.iLevelToUnlock = o.Int("iLevelToUnlock", 0, totalLevels);
        defense.iPriceToUnlock = o.Int("iPriteToUnlock", 0, kMany);
        o.Done();
        const DefenseData::Saved& s = defense.ORIGINAL_DATA;
        if (s.bDefault && !(s.bUnlocked && s.bEquipped)) {
            o.Fail("ORIGINAL_DATA.bDefault",
                   "the scene's own defence must be unlocked and equipped");
        }
        // Both sides must agree: bDefault goes with an empty template and the reverse. bDefault
        // true with a path gives true != false and is reported, and so is bDefault false without a
        // path (false != true).
        if (s.bDefault != defense.objPrefab.empty()) {
            o.Fail("bjPrefab", s.bDefault
                                   ? "the scene's own defence has no template"
                                   : "a defence that is not the scene's own needs a template");
        }
        if (s.bEquipped && !s.bUnlocked) {
            o.Fail("ORIGINAL_DATA.bEquiped", "a locked defence cannot start equipped");
        }
        defenses.push_back(std::move(defense));
    }
    EachMemberOnce(r, "LIST_DEFENSE", "ORIGINAL_DATA.eDefense",
                   KeysOf<DefenseData, E::DEFENSE>(
                       defenses, [](const DefenseData& d) { return d.ORIGINAL_DATA.eDefense; }));
    auto defaults = std::count_if(defenses.begin(), defenses.end(),
                                  [](const DefenseData& d) { return d.ORIGINAL_DATA.bDefault; });
    // None or several are both mistakes. As with the guns, the count is taken seriously only if
    // the records were read without a mistake.
    if (!r.failed() && defaults != 1) {
        r.Fail("LIST_DEFENSE", "exactly one defence must be the scene's own (bDefault)");
    }
}

// Reads the supports, one record for each member of the enumeration. The stock the player starts
// with may equal iMaxValue but not exceed it.
void ReadSupports(DataReader& r, std::vector<SupportData>& supports) {
    for (DataReader& o : r.Objects("LIST_SUPPORT", 1, 16)) {
        SupportData support;
        DataReader state = o.Object("ORIGINAL_DATA");
        support.ORIGINAL_DATA.eSupport = state.Enum<E::SUPPORT>("_support");
        support.ORIGINAL_DATA.iCurrentValue = state.Int("iCurrentValue", 0, kMany);
        state.Done();
        support.strName = o.Text("strName");
        support.strContent = o.Text("strContent");
        support.iPrice = o.Int("iPrice", 0, kMany);
        support.sprIcon = o.Sprite("sprIcon");
        support.iMaxValue = o.Int("iMaxValue", 1, kMany);
        support.fEffectTime = o.Float("fEffectTime", 0.0f, 60.0f);
        support.fRange = o.Float("fRange", 0.01f, 20.0f);
        support.iDamage = o.Int("iDamage", 0, kMany);
        o.Done();
        if (support.ORIGINAL_DATA.iCurrentValue > support.iMaxValue) {
            o.Fail("ORIGINAL_DATA.iCurrentValue", "more than iMaxValue");
        }
        supports.push_back(std::move(support));
    }
    EachMemberOnce(r, "LIST_SUPPORT", "ORIGINAL_DATA._support",
                   KeysOf<SupportData, E::SUPPORT>(
                       supports, [](const SupportData& s) { return s.ORIGINAL_DATA.eSupport; }));
}

// Reads the upgrades. No rule here joins two fields, so the ranges of the reader and the
// one-record-for-each-member check are enough.
void ReadUpgrades(DataReader& r, std::vector<UpgradeData>& upgrades) {
    for (DataReader& o : r.Objects("LIST_UPGRADE_IN_GAME", 1, 64)) {
        UpgradeData upgrade;
        DataReader state = o.Object("ORIGINAL_DATA");
        upgrade.ORIGINAL_DATA.eUpgrade = state.Enum<E::KIND_OF_UPGRADE>("eUpgrade");
        upgrade.ORIGINAL_DATA.bEquipped = state.Bool("bEquiped");
        state.Done();
        upgrade.iStar = o.Int("iStar", 0, 999);
        upgrade.strName = o.Text("strName");
        upgrade.strContent = o.Text("strContent");
        upgrade.sprIcon = o.Sprite("sprIcon");
        upgrade.sprIcon_gray = o.Sprite("sprIcon_gray");
        o.Done();
        upgrades.push_back(std::move(upgrade));
    }
    EachMemberOnce(r, "LIST_UPGRADE_IN_GAME", "ORIGINAL_DATA.eUpgrade",
                   KeysOf<UpgradeData, E::KIND_OF_UPGRADE>(
                       upgrades, [](const UpgradeData& u) { return u.ORIGINAL_DATA.eUpgrade; }));
}

// Reads one of the three gear lists. The entry types differ only in the type and name of their key
// member, so that member is passed as a pointer and the enumeration to read follows from it.
// Unlike EachMemberOnce, this allows an empty list and members without a sprite; CheckLevel
// reports a missing sprite if a level uses that gear.
template <class Entry, class Kind>
void ReadGearList(DataReader& items, std::string_view list, std::string_view keyField,
                  Kind Entry::*key, std::vector<Entry>& out) {
    std::set<int> seen;
    std::vector<DataReader> entries = items.Objects(list, 0, 64);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        DataReader& o = entries[i];
        Entry entry;
        entry.*key = o.Enum<Kind>(keyField);
        entry.sprSprite = o.Sprite("sprSprite");
        o.Done();
        // Kind{} means that no gear is worn, so a sprite for it would have no use. An unreadable
        // name gives the same value, but then the earlier report stays.
        if (entry.*key == Kind{}) o.Fail(keyField, "the empty value has no sprite");
        // insert returns false in second if the value was there before, which makes this both the
        // test and the record of it.
        if (!seen.insert(EnumValue(entry.*key)).second) {
            o.Fail(keyField, Cat(EnumName(entry.*key), " is listed twice"));
        }
        out.push_back(std::move(entry));
    }
}

void ReadSprites(DataReader& r, SpriteCatalogue::ItemsForZombie& gear,
                 std::vector<SpriteCatalogue::SpriteOfSupport>& supports) {
    using Items = SpriteCatalogue::ItemsForZombie;
    // One reader covers the three gear lists, so items.Done() must wait until the last of them is
    // read; earlier, it would report the lists still to come as unread fields.
    DataReader items = r.Object("ITEM_FOR_ZOMBIE");
    ReadGearList(items, "LIST_HAT_FOR_ZOMBIE", "eHat", &Items::HatItemForZombie::eHat,
                 gear.LIST_HAT_FOR_ZOMBIE);
    ReadGearList(items, "LIST_WEAPON_FOR_ZOMBIE", "eWeapon", &Items::WeaponItemForZombie::eWeapon,
                 gear.LIST_WEAPON_FOR_ZOMBIE);
    ReadGearList(items, "LIST_SHIELD_FOR_ZOMBIE", "eShield", &Items::ShieldItemForZombie::eShield,
                 gear.LIST_SHIELD_FOR_ZOMBIE);
    items.Done();
    for (DataReader& o : r.Objects("SPRITE_OF_SUPPORT", 1, 16)) {
        SpriteCatalogue::SpriteOfSupport entry;
        entry.eSupport = o.Enum<E::SUPPORT>("eSupport");
        entry.sprSprite = o.Sprite("spriSprite");
        o.Done();
        supports.push_back(std::move(entry));
    }
    // Supports, unlike gear, need a sprite for each member.
    EachMemberOnce(
        r, "SPRITE_OF_SUPPORT", "eSupport",
        KeysOf<SpriteCatalogue::SpriteOfSupport, E::SUPPORT>(
            supports, [](const SpriteCatalogue::SpriteOfSupport& s) { return s.eSupport; }));
}

// Reads the zombie kinds. CheckLevel later looks them up by eZombie and finds bosses by objPrefab,
// so both have to be unique over the list.
void ReadZombies(DataReader& r, std::vector<ZombieData>& zombies) {
    for (DataReader& o : r.Objects("LIST_ZOMBIE_IN_GAME", 1, 64)) {
        ZombieData zombie;
        zombie.strName = o.Text("strName");
        zombie.eZombie = o.Enum<E::ZOMBIE>("eZombie");
        zombie.bIsFlying = o.Bool("bIsFlying");
        zombie.objPrefab = o.Path("objPrefab");
        zombie.bIsBoss = o.Bool("bIsBoss");
        zombie.bCanShot = o.Bool("bCanShot");
        zombie.iHpBase = o.Int("iHpBase", 1, kMany);
        zombie.fSpeed = o.Float("fSpeed", 0.01f, 20.0f);
        zombie.fDamage = o.Float("fDamage", 0.0f, 100'000.0f);
        zombie.fReloadAttackTime = o.Float("fReloadAttackTime", 0.05f, 60.0f);
        // Another key whose spelling has nothing in common with its member; the data is matched by
        // the text in quotes.
        zombie.fHpPerWave = o.Float("fBienThien", 0.0f, 1000.0f);
        zombie.fDistanceBaseHp = o.Float("fDistanceBaseHp", 0.0f, 100.0f);
        o.Done();
        // Whether a kind is a boss is told twice, by the "boss_" at the start of its name and by
        // bIsBoss, and the two must agree. Renaming a member therefore can change which records
        // are valid.
        bool bossKind = EnumName(zombie.eZombie).starts_with("boss_");
        // Skipped after a mistake, because an unreadable kind or flag leaves a default that would
        // make the comparison meaningless.
        if (!o.failed() && zombie.bIsBoss != bossKind) {
            o.Fail("bIsBoss",
                   bossKind ? "a boss kind must be a boss" : "only boss kinds are bosses");
        }
        zombies.push_back(std::move(zombie));
    }
    EachMemberOnce(
        r, "LIST_ZOMBIE_IN_GAME", "eZombie",
        KeysOf<ZombieData, E::ZOMBIE>(zombies, [](const ZombieData& z) { return z.eZombie; }));
    // A level names its boss by template path alone. If two kinds shared a template, that path
    // would no longer point to one record.
    std::set<std::string> prefabs;
    for (std::size_t i = 0; i < zombies.size(); ++i) {
        if (!prefabs.insert(zombies[i].objPrefab).second) {
            r.Fail(Cat(Index("LIST_ZOMBIE_IN_GAME", i), ".objPrefab"),
                   "another kind uses the same template");
        }
    }
}

// Reads the sound clips, whose number, order and paths are all fixed by the SOUND enumeration, and
// then the music tracks, which are a free list of 1 to 64.
void ReadSounds(DataReader& r, std::vector<DesignerData::SoundEntry>& sounds,
                std::vector<MusicPlayer::TrackDesign>& music) {
    auto count = static_cast<std::size_t>(EnumCount<SOUND>());
    // The same number serves as least and most, so the list has exactly as many entries as there
    // are members.
    std::vector<DataReader> entries = r.Objects("LIST_SOUND", count, count);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        DataReader& o = entries[i];
        DesignerData::SoundEntry entry;
        entry.eSound = o.Enum<SOUND>("eSound");
        entry.auAudioClip = o.Path("auAudioClip");
        o.Done();
        // Entry i must be member i. With the exact count this rules out gaps and duplicates too,
        // which is why EachMemberOnce is not called here.
        auto due = static_cast<SOUND>(i);
        if (!o.failed() && entry.eSound != due) {
            o.Fail("eSound", Cat(EnumName(entry.eSound), " stands where ", EnumName(due),
                                 " belongs (the list follows the member order)"));
        }
        // The path has to equal the one SoundPath gives for the member, so a clip is renamed in
        // the data and in SoundPath together.
        if (!o.failed() && entry.auAudioClip != SoundPath(due)) {
            o.Fail("auAudioClip", Cat("the clip of ", EnumName(due), " is ", SoundPath(due)));
        }
        sounds.push_back(std::move(entry));
    }
    for (DataReader& o : r.Objects("LIST_SOUND_TRACK", 1, 64)) {
        MusicPlayer::TrackDesign track;
        track.auAudioClip = o.Path("auAudioClip");
        track.eMood = o.Enum<MusicPlayer::MOOD>("eMood");
        o.Done();
        music.push_back(std::move(track));
    }
}

// A table of texts: {"TEXTS": {"key": "words", ...}}. Keys are letters, digits, '_' and '.';
// words are never empty.
void ReadTexts(const nlohmann::json& root, TextTable::Entries& table, DataProblem& problem) {
    // The key is tested with contains first, since operator[] on a const object must not be used
    // with a key that is absent.
    const nlohmann::json* texts =
        root.is_object() && root.contains("TEXTS") ? &root["TEXTS"] : nullptr;
    // A size other than 1 means there are fields beside TEXTS. No DataReader is used for these
    // tables, so there is no Done to find them.
    if (!texts || !texts->is_object() || root.size() != 1) {
        problem.Report("", "needs one object TEXTS of text keys and their words");
        return;
    }
    for (const auto& [key, words] : texts->items()) {
        std::string where = Cat("TEXTS.", key);
        // The cast is needed because isalnum is undefined for negative values, which bytes from
        // 0x80 up have where char is signed.
        bool keyOk = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
        });
        if (!keyOk) {
            problem.Report(where, "a text key is letters, digits, '_' and '.'");
            return;
        }
        // The type must be tested before get_ref, which throws for a value that is not a string.
        // ParseFile calls this outside its try block, so the exception would leave ParseFile.
        if (!words.is_string() || words.get_ref<const std::string&>().empty()) {
            problem.Report(where, "needs the words, as a text");
            return;
        }
        table[key] = words.get<std::string>();
    }
}

// Reads one level and checks only what the file itself can show. Whether its zombies, gear and
// boss exist is left to CheckLevel, when the other files are in.
LevelData ReadLevel(DataReader& r) {
    LevelData level;
    level.sprBackgroundFrame = r.Sprite("sprBackgroundFrame");
    level.sprBackground = r.Sprite("sprBackground");
    // 0 is valid and means a level without waves; CheckLevel then accepts a list of bosses only.
    level.iTotalWave = r.Int("iTotalWave", 0, 50);
    // Empty means that the level names no boss.
    level.prefabBoss = r.Path("prefabBoss", true);
    for (DataReader& o : r.Objects("LIST_ZOMBIE_IN_LEVEL", 1, kMaxKindsInLevel)) {
        LevelData::Zombie entry;
        entry.ZOMBIE = o.Enum<E::ZOMBIE>("ZOMBIE");
        entry.eHat = o.Enum<E::HAT_OF_ZOMBIE>("eHat");
        // A share from 0 to 1, not a percentage: 0.25 is written for one in four.
        entry.fPercent_HasHat = o.Float("fPercent_HasHat", 0.0f, 1.0f);
        entry.eWeapon = o.Enum<E::WEAPON_OF_ZOMBIE>("eWeapon");
        entry.fPercent_HasWeapon = o.Float("fPercent_HasWeapon", 0.0f, 1.0f);
        entry.eShield = o.Enum<E::SHIELD_OF_ZOMBIE>("eShield");
        entry.fPercent_HasShield = o.Float("fPercent_HasShield", 0.0f, 1.0f);
        o.Done();
        level.LIST_ZOMBIE_IN_LEVEL.push_back(entry);
    }
    level.iConfigSpecialStatus = r.Float("iConfigSpecialStatus", 0.0f, 100.0f);
    return level;
}

// "Levels/Configs/Level_7.json" -> 7, "Levels/Configs/Level_default.json" -> 0.
std::optional<int> LevelNumberOf(std::string_view relative) {
    // No number means "not a level file", which ParseFile turns into a report about an unknown
    // name.
    if (!relative.starts_with(DesignerData::kLevelPrefix) || !relative.ends_with(".json")) {
        return std::nullopt;
    }
    std::string_view stem = relative.substr(DesignerData::kLevelPrefix.size());
    // Drops the five characters of ".json", whose presence was tested above.
    stem.remove_suffix(5);
    if (stem == "default") return 0;
    std::optional<int> number = engine::ParseNumber<int>(stem);
    // The order matters: stem[0] is looked at only after a number was found. A leading zero is
    // refused so that a level has one file name: "Level_07" gives nothing, as does "Level_0",
    // because level 0 is written "default".
    if (!number || *number < 1 || stem[0] == '0') return std::nullopt;
    return number;
}

// The checks of one level against the zombie records and the gear sprites.
void CheckLevel(const DesignerData& data, const LevelData& level, DataProblem& problem) {
    auto record = [&](E::ZOMBIE kind) -> const ZombieData* {
        for (const ZombieData& z : data.zombies) {
            if (z.eZombie == kind) return &z;
        }
        return nullptr;
    };
    // Becomes true once an entry has a known kind that is not a boss. An unknown kind does not
    // count.
    bool ordinary = false;
    for (std::size_t i = 0; i < level.LIST_ZOMBIE_IN_LEVEL.size(); ++i) {
        const LevelData::Zombie& entry = level.LIST_ZOMBIE_IN_LEVEL[i];
        std::string where = Index("LIST_ZOMBIE_IN_LEVEL", i);
        const ZombieData* zombie = record(entry.ZOMBIE);
        if (!zombie) {
            problem.Report(Cat(where, ".ZOMBIE"),
                           Cat("no zombie record for ", EnumName(entry.ZOMBIE), " in ",
                               DesignerData::kZombiesFile));
        } else if (!zombie->bIsBoss) {
            ordinary = true;
        }
        const auto& gear = data.gearSprites;
        // Gear needs a sprite as soon as an entry names it, even if its share is 0. NO_HAT and its
        // counterparts are exempt, as ReadGearList refuses sprites for them.
        if (entry.eHat != E::HAT_OF_ZOMBIE::NO_HAT && !gear.GetHat(entry.eHat)) {
            problem.Report(Cat(where, ".eHat"),
                           Cat("no sprite for zombie hat ", EnumName(entry.eHat), " in ",
                               DesignerData::kSpritesFile));
        }
        if (entry.eWeapon != E::WEAPON_OF_ZOMBIE::NO_WEAPON && !gear.GetWeapon(entry.eWeapon)) {
            problem.Report(Cat(where, ".eWeapon"),
                           Cat("no sprite for zombie weapon ", EnumName(entry.eWeapon), " in ",
                               DesignerData::kSpritesFile));
        }
        if (entry.eShield != E::SHIELD_OF_ZOMBIE::NO_SHIELD && !gear.GetShield(entry.eShield)) {
            problem.Report(Cat(where, ".eShield"),
                           Cat("no sprite for zombie shield ", EnumName(entry.eShield), " in ",
                               DesignerData::kSpritesFile));
        }
    }
    // Waves cannot be made of bosses alone: iTotalWave 3 with a single boss kind is reported, but
    // iTotalWave 0 with the same list passes.
    if (level.iTotalWave > 0 && !ordinary) {
        problem.Report("LIST_ZOMBIE_IN_LEVEL",
                       "a level with waves needs a kind that is not a boss");
    }
    // The path must belong to a record with bIsBoss set; the template of an ordinary zombie is
    // reported like an unknown path.
    if (!level.prefabBoss.empty()) {
        bool isBoss = std::any_of(data.zombies.begin(), data.zombies.end(), [&](const auto& z) {
            return z.bIsBoss && z.objPrefab == level.prefabBoss;
        });
        if (!isBoss) {
            problem.Report("prefabBoss",
                           Cat(engine::Quoted(level.prefabBoss),
                               " is not the template of a boss in ", DesignerData::kZombiesFile));
        }
    }
}

}  // namespace

// Gives the path used in messages. Files are opened below the folder given to Load, which may lie
// elsewhere.
std::string DesignerData::Shown(std::string_view relative) {
    return Cat("assets/data/", relative);
}

// The reverse of LevelNumberOf: 7 gives "Levels/Configs/Level_7.json" and 0 gives
// "Levels/Configs/Level_default.json".
std::string DesignerData::LevelFile(int number) {
    return Cat(kLevelPrefix, number == 0 ? std::string("default") : std::to_string(number),
               ".json");
}

// Returns a pointer into levels, or nullptr if the number has no level. ParseFile keeps the
// default level in levelDefault, so 0 is not found here.
const LevelData* DesignerData::Level(int number) const {
    auto it = levels.find(number);
    return it == levels.end() ? nullptr : &it->second;
}

// Parses one file into this object and returns the first mistake, or nothing on success. After a
// mistake the object may hold part of the file. Most parsers append to their lists, so parsing a
// file twice into one object would add its records twice. The data manager file has to come before
// guns, defences and levels.
std::optional<std::string> DesignerData::ParseFile(std::string_view relative,
                                                   std::string_view text) {
    DataProblem problem(Shown(relative));
    nlohmann::json root;
    struct TooDeep {};
    auto limitNesting = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        using Event = nlohmann::json::parse_event_t;
        // The depth counts the containers around the new one, so the outermost has 0 and exactly
        // kMostNesting levels are allowed. Throwing ends the parse at once, while returning false
        // would only drop the value and read on.
        if ((event == Event::object_start || event == Event::array_start) && depth >= kMostNesting)
            throw TooDeep{};
        return true;
    };
    try {
        root = nlohmann::json::parse(text.begin(), text.end(), limitNesting);
    } catch (const TooDeep&) {
        problem.Report("", Cat("values nested more than ", std::to_string(kMostNesting),
                               " deep (a record needs four)"));
        return problem.message();
    } catch (const nlohmann::json::parse_error& error) {
        problem.Report("", Cat("not valid JSON (byte ", std::to_string(error.byte), ")"));
        return problem.message();
    } catch (const nlohmann::json::exception&) {
        // A number too large for any field (1e999) is refused by the reader itself.
        problem.Report("", "not valid JSON (a number beyond any range)");
        return problem.message();
    }
    if (relative == kChineseTextsFile || relative == kEnglishTextsFile) {
        ReadTexts(root, relative == kChineseTextsFile ? texts.zh : texts.en, problem);
        if (problem.failed()) return problem.message();
        return std::nullopt;
    }
    // The empty path makes messages start at the field name. The reader keeps a pointer to the
    // object it reads, so root must outlive it.
    DataReader r(root, "", problem);
    if (relative == kDataManagerFile) {
        ReadDataManager(r, game);
    } else if (relative == kInfoGameFile) {
        ReadInfoGame(r, game);
    } else if (relative == kGemPacksFile) {
        ReadGemPacks(r, game);
    } else if (relative == kRewardsFile) {
        ReadRewards(r, game);
    } else if (relative == kCheckInFile) {
        ReadCheckIn(r, checkInCalendar);
    } else if (relative == kGunsFile) {
        ReadGuns(r, guns, game.TOTAL_LEVEL_IN_GAME);
    } else if (relative == kDefensesFile) {
        ReadDefenses(r, defenses, game.TOTAL_LEVEL_IN_GAME);
    } else if (relative == kSupportsFile) {
        ReadSupports(r, supports);
    } else if (relative == kUpgradesFile) {
        ReadUpgrades(r, upgrades);
    } else if (relative == kSpritesFile) {
        ReadSprites(r, gearSprites, supportSprites);
    } else if (relative == kZombiesFile) {
        ReadZombies(r, zombies);
    } else if (relative == kSoundsFile) {
        ReadSounds(r, sounds, musicTracks);
    } else if (std::optional<int> number = LevelNumberOf(relative)) {
        // A level file beyond the count is an error even if its content is fine. The default
        // level, number 0, passes this test.
        if (*number > game.TOTAL_LEVEL_IN_GAME) {
            problem.Report("", Cat("the game has ", std::to_string(game.TOTAL_LEVEL_IN_GAME),
                                   " levels (TOTAL_LEVEL_IN_GAME in ", kDataManagerFile, ")"));
            return problem.message();
        }
        LevelData level = ReadLevel(r);
        if (*number == 0) {
            levelDefault = std::move(level);
        } else {
            levels[*number] = std::move(level);
        }
    } else {
        problem.Report("", "the game has no data file of this name");
        return problem.message();
    }
    // Must follow the parser, because it reports the fields that were not read by then.
    r.Done();
    if (problem.failed()) return problem.message();
    return std::nullopt;
}

// Checks what a single file cannot show, so it needs all files parsed. It also changes the object:
// the Chinese words of the records are added to texts.zh before the two tables are compared, so
// that the comparison covers them.
std::optional<std::string> DesignerData::CheckAcrossFiles() {
    RecordTexts::AddChinese(
        {guns, defenses, supports, upgrades, game.LIST_REWARD, game.LIST_IAP_CONFIG_FILE},
        texts.zh);
    if (auto gap = TextTable::FirstGap(texts, Shown(kChineseTextsFile), Shown(kEnglishTextsFile)))
        return *gap;
    // Walks the numbers rather than the stored levels, so that a gap shows up. The default level
    // comes from its own optional and counts as required.
    for (int number = 0; number <= game.TOTAL_LEVEL_IN_GAME; ++number) {
        const LevelData* level =
            number == 0 ? (levelDefault ? &*levelDefault : nullptr) : Level(number);
        DataProblem problem(Shown(LevelFile(number)));
        if (!level) {
            problem.Report("", "missing");
            return problem.message();
        }
        CheckLevel(*this, *level, problem);
        if (problem.failed()) return problem.message();
    }
    return std::nullopt;
}

// Returns either the complete data or the message for the first mistake, and reads nothing further
// after one. A caller never receives partly filled data.
std::variant<std::shared_ptr<DesignerData>, std::string> DesignerData::Load(
    const std::filesystem::path& dataFolder) {
    auto data = std::make_shared<DesignerData>();
    auto parse = [&](const std::string& relative) -> std::optional<std::string> {
        std::string reason;
        // Reads no more than kMostBytes, with the cause of a failure left in reason.
        std::optional<std::string> text =
            engine::ReadWholeFile(dataFolder / relative, &reason, kMostBytes);
        if (!text) {
            std::error_code ec;
            // The form with an error code does not throw. If the question itself fails, the answer
            // is false and the file is called missing.
            bool exists = std::filesystem::exists(dataFolder / relative, ec);
            return exists ? Cat(Shown(relative), ": cannot be read (", reason, ")")
                          : Cat(Shown(relative), ": missing");
        }
        return data->ParseFile(relative, *text);
    };
    // The data manager file leads the list because ParseFile uses its level count for the guns and
    // defences further on.
    for (std::string_view file :
         {kDataManagerFile, kInfoGameFile, kGemPacksFile, kRewardsFile, kCheckInFile, kGunsFile,
          kDefensesFile, kSupportsFile, kUpgradesFile, kSpritesFile, kZombiesFile, kSoundsFile,
          kChineseTextsFile, kEnglishTextsFile}) {
        if (auto problem = parse(std::string(file))) return *problem;
    }
    // Starts at 0 for the default file: with 3 levels it reads four files, Level_default and
    // Level_1 to Level_3.
    for (int number = 0; number <= data->game.TOTAL_LEVEL_IN_GAME; ++number) {
        if (auto problem = parse(LevelFile(number))) return *problem;
    }
    if (auto problem = data->CheckAcrossFiles()) return *problem;
    return data;
}

// Makes the data available through engine::Resources. Both loaders hold the shared pointer, so the
// data lives at least as long as they do. Other paths yield nullptr.
void DesignerData::Register(std::shared_ptr<DesignerData> data) {
    engine::Resources::RegisterLoader<DesignerData>(
        [data](std::string_view path) -> std::shared_ptr<DesignerData> {
            return path == kResourcePath ? data : nullptr;
        });
    engine::Resources::RegisterLoader<LevelData>(
        [data](std::string_view path) -> std::shared_ptr<LevelData> {
            // Resource paths carry no extension, so it is added for LevelNumberOf:
            // "Levels/Configs/Level_7" becomes "Levels/Configs/Level_7.json" and gives 7.
            std::optional<int> number = LevelNumberOf(Cat(path, ".json"));
            if (!number) return nullptr;
            if (*number == 0) {
                return data->levelDefault ? std::make_shared<LevelData>(*data->levelDefault)
                                          : nullptr;
            }
            const LevelData* level = data->Level(*number);
            // Hands out a copy, so changes to a loaded level do not reach the shared data. The
            // DesignerData loader above returns the shared object itself.
            return level ? std::make_shared<LevelData>(*level) : nullptr;
        });
}

}  // namespace game
