// Every replaced or moved file in the data folder is handed to the platform's storage after
// the change is complete (a browser keeps the folder in memory and copies it out then), and
// a failed write hands nothing over.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/App.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Settings.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// Records what the data folder held each time it was handed over.
struct PersistDataFolderTest : ::testing::Test {
    TestWorld world{TestWorld::Options{.settingsOnDisk = true}};
    std::vector<std::vector<std::string>> handedOver;

    void SetUp() override {
        engine::App::SetDataPersister([this] {
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::directory_iterator(world.dataFolder())) {
                names.push_back(entry.path().filename().string());
            }
            std::sort(names.begin(), names.end());
            handedOver.push_back(names);
        });
    }
    void TearDown() override { engine::App::SetDataPersister(nullptr); }
};

TEST_F(PersistDataFolderTest, ReplacedFileIsHandedOverOnceItIsInPlace) {
    std::filesystem::path file = world.dataFolder() / "PlayerData.xml";
    ASSERT_TRUE(engine::WriteFileAtomically(file, "<ThePlayerData/>"));
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(handedOver[0], (std::vector<std::string>{"PlayerData.xml"}))
        << "the temporary file is gone and the new one is in place";
    EXPECT_EQ(engine::ReadWholeFile(file), std::optional<std::string>("<ThePlayerData/>"));
}

TEST_F(PersistDataFolderTest, FailedWriteHandsNothingOver) {
    std::string error;
    EXPECT_FALSE(engine::WriteFileAtomically(world.dataFolder() / "missing" / "PlayerData.xml", "x",
                                             &error));
    EXPECT_FALSE(error.empty());
    engine::AtomicFileWriter abandoned(world.dataFolder() / "PlayerData.xml");
    abandoned.Write("half");
    EXPECT_TRUE(handedOver.empty());
}

TEST_F(PersistDataFolderTest, FileMovedAsideIsHandedOver) {
    std::filesystem::path file = world.dataFolder() / "PlayerData.xml";
    ASSERT_TRUE(engine::WriteFileAtomically(file, "garbage"));
    handedOver.clear();
    ASSERT_TRUE(engine::MoveAside(file, ".corrupt"));
    ASSERT_EQ(handedOver.size(), 1u);
    ASSERT_EQ(handedOver[0].size(), 1u);
    EXPECT_EQ(handedOver[0][0].rfind("PlayerData.xml.corrupt-", 0), 0u) << handedOver[0][0];
}

TEST_F(PersistDataFolderTest, SavedSettingsAreHandedOver) {
    engine::Settings::SetString("Music", "off");
    ASSERT_TRUE(engine::Settings::Save());
    ASSERT_FALSE(handedOver.empty());
    EXPECT_EQ(handedOver.back(), (std::vector<std::string>{"settings"}));
}

}  // namespace
