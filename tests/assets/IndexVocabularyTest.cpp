// The asset index against the game's own names: every sound name has its clip, and every gun,
// zombie, gear piece, support, defence and upgrade has the sprites (and rig) the screens need.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "game/foundation/ClassEnums.h"
#include "game/foundation/Kinds.h"
#include "tests/assets/AssetIndex.h"

namespace {

using game::EnumInfo;
using game::Kinds;

const assets_test::AssetIndex& Index() {
    static const auto index = assets_test::AssetIndex::Read(
        std::filesystem::path(LASTLINE_SOURCE_DIR) / "assets/INDEX.md");
    return index;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The sprites every member of an enumeration needs, by the index's naming rules.
template <class E>
void ExpectSprites(const std::vector<std::function<std::string(std::string_view)>>& rules,
                   int skipFirst = 0) {
    const auto& names = EnumInfo<E>::names;
    for (std::size_t i = static_cast<std::size_t>(skipFirst); i < names.size(); ++i)
        for (const auto& rule : rules)
            EXPECT_TRUE(Index().sprites.count(rule(names[i])))
                << "INDEX.md has no sprite " << rule(names[i]) << " for " << names[i];
}

TEST(IndexVocabularyTest, EverySoundNameHasItsClipAndNoOtherClipIsListed) {
    const auto& names = EnumInfo<game::vocab::SoundPlayer::SOUND>::names;
    for (std::string_view name : names)
        EXPECT_TRUE(Index().sounds.count(std::string(name))) << "no clip for " << name;
    EXPECT_EQ(Index().sounds.size(), names.size());
    EXPECT_GE(Index().music.size(), 4u);
}

TEST(IndexVocabularyTest, EveryKindOfTheGameHasItsSprites) {
    auto prefixed = [](std::string sheetAndPrefix, std::string suffix = "") {
        return [=](std::string_view n) { return sheetAndPrefix + Lower(n) + suffix; };
    };
    ExpectSprites<Kinds::WEAPON>(
        {prefixed("guns/", "_hand"), prefixed("icons/gun_"), prefixed("ui/magazine_")});
    ExpectSprites<Kinds::DEFENSE>({prefixed("defense/"), prefixed("defense/", "_damage1"),
                                   prefixed("defense/", "_damage2"), prefixed("icons/defense_")});
    ExpectSprites<Kinds::SUPPORT>({prefixed("icons/support_")});
    ExpectSprites<Kinds::KIND_OF_UPGRADE>({prefixed("icons/upgrade_")});
    // Gear: member 0 of each list means "none" and has no picture.
    ExpectSprites<Kinds::HAT_OF_ZOMBIE>({prefixed("gear/")}, 1);
    ExpectSprites<Kinds::WEAPON_OF_ZOMBIE>({prefixed("gear/")}, 1);
    ExpectSprites<Kinds::SHIELD_OF_ZOMBIE>({prefixed("gear/")}, 1);
    // A thrown support is the pooled object of its kind.
    for (std::string_view pooled :
         {"support_grenade", "support_freeze", "support_poison", "support_bigbom"})
        EXPECT_TRUE(Index().sprites.count("projectiles/" + std::string(pooled))) << pooled;
}

TEST(IndexVocabularyTest, EveryZombieKindHasARigAndABody) {
    for (std::string_view kind : EnumInfo<Kinds::ZOMBIE>::names) {
        std::string k(kind);
        EXPECT_TRUE(Index().rigs.count(k)) << "no rig for " << k;
        std::string sheet = k.rfind("boss_", 0) == 0 ? "bosses/" : "zombies/";
        EXPECT_TRUE(Index().sprites.count(sheet + k + "_body")) << "no body for " << k;
    }
    EXPECT_TRUE(Index().rigs.count("soldier"));
}

}  // namespace
