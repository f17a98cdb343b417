// The built atlases and rigs against the index: every sprite the index lists is packed in its
// sheet, and every rig it lists is in the game's folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tests/assets/AssetIndex.h"

namespace {

const std::filesystem::path kAssets = LASTLINE_TEST_ASSETS_DIR;

TEST(BuiltArtTest, EveryIndexedSpriteAndRigIsBuilt) {
    auto index = assets_test::AssetIndex::Read(std::filesystem::path(LASTLINE_SOURCE_DIR) /
                                               "assets/INDEX.md");
    std::ifstream list(kAssets / "atlases/index.json");
    ASSERT_TRUE(list) << "no atlases/index.json";
    std::set<std::string> built;
    const nlohmann::json sheets = nlohmann::json::parse(list);
    for (const std::string sheet : sheets.at("sheets")) {
        std::ifstream in(kAssets / "atlases" / (sheet + ".json"));
        const nlohmann::json atlas = nlohmann::json::parse(in);
        for (const auto& [name, sprite] : atlas.at("sprites").items())
            built.insert(name);
    }
    for (const std::string& sprite : index.sprites)
        EXPECT_TRUE(built.count(sprite)) << sprite << " is in the index but not in any atlas";
    for (const std::string& rig : index.rigs)
        EXPECT_TRUE(std::filesystem::exists(kAssets / "rigs" / (rig + ".json")))
            << "no rig " << rig;
}

}  // namespace
