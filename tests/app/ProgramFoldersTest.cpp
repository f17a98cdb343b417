// Where the program looks for its assets: the folders it may be said to be in, however it was
// started (by a path through links, from the shell's folder, by a bare name on PATH), and the
// first place beside one of them that holds the assets, or one line naming every place looked
// in. The whole installed program is tried in tests/install.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ProgramFolders.h"
#include "engine/backend/InstalledAssets.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder of its own, gone with the test.
class ProgramFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "lastline-folders-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root_ = fs::canonical(name);
    }
    void TearDown() override { fs::remove_all(root_); }

    [[nodiscard]] fs::path At(const std::string& relative) const {
        return relative.empty() ? fs::path() : root_ / relative;
    }
    void File(const std::string& relative, bool executable) const {
        fs::create_directories(At(relative).parent_path());
        std::ofstream(At(relative)) << "#!/bin/sh\n";
        chmod(At(relative).c_str(), executable ? 0755 : 0644);
    }

    fs::path root_;
};

TEST_F(ProgramFoldersTest, TheProgramsOwnFolderAndTheOneItWasStartedFrom) {
    File("real/bin/lastline", true);
    File("other/lastline", true);
    File("noexec/lastline", false);
    fs::create_directories(At("real/share"));
    fs::create_directories(At("elsewhere"));
    fs::create_directories(At("home/.local"));
    fs::create_directory_symlink(At("real/bin"), At("home/.local/bin"));
    fs::create_directory_symlink(At("real/share"), At("home/.local/share"));

    struct Case {
        const char* what;
        std::string named;    // argv[0]; a leading "@" stands for the scratch folder
        std::string path;     // $PATH, the same way
        std::string working;  // the working folder, relative to the scratch folder
        std::string pwd;      // $PWD, the same way
        std::vector<std::string> folders;
    };
    const std::vector<Case> cases = {
        {"by its own path", "@/real/bin/lastline", "", "elsewhere", "", {"real/bin"}},
        {"through a linked bin folder",
         "@/home/.local/bin/lastline",
         "",
         "elsewhere",
         "",
         {"real/bin", "home/.local/bin"}},
        {"by a path from the shell's name for its folder",
         "../bin/lastline",
         "",
         "real/share",
         "@/home/.local/share",
         {"real/bin", "home/.local/bin"}},
        {"a $PWD of another folder is not taken",
         "../bin/lastline",
         "",
         "real/share",
         "@/elsewhere",
         {"real/bin"}},
        {"a bare name, from the first folder on PATH that runs it",
         "lastline",
         "@/nowhere:@/noexec:@/home/.local/bin:@/other",
         "elsewhere",
         "",
         {"real/bin", "home/.local/bin"}},
        {"a bare name no folder on PATH runs",
         "lastline",
         "@/noexec:@/elsewhere",
         "elsewhere",
         "",
         {"real/bin"}},
        {"an empty entry of PATH is the working folder",
         "lastline",
         "@/nowhere::@/real/bin",
         "other",
         "",
         {"real/bin", "other"}},
    };
    for (const Case& c : cases) {
        auto scratch = [this](std::string text) {
            for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@'))
                text.replace(at, 1, root_.string());
            return text;
        };
        ProgramFolders::Started started;
        started.file = At("real/bin/lastline");
        started.named = scratch(c.named);
        started.path = scratch(c.path);
        started.working = At(c.working);
        started.pwd = scratch(c.pwd);
        std::vector<fs::path> expected;
        for (const std::string& folder : c.folders)
            expected.push_back(At(folder));
        EXPECT_EQ(ProgramFolders::Of(started), expected) << c.what;
    }

    // Without the program's own file (a browser's page has none), the folder it was named in.
    ProgramFolders::Started page;
    page.named = "./this.program";
    page.working = "/";
    page.pwd = "/";
    EXPECT_EQ(ProgramFolders::Of(page), std::vector<fs::path>{"/"});
}

TEST_F(ProgramFoldersTest, TheFirstPlaceThatHoldsTheAssetsOrEveryPlaceLookedIn) {
    const std::string installed = engine::InstalledAssets::InstalledBesideProgram();
    auto assetsOf = [&](const std::string& bin) {
        return (At(bin) / installed).lexically_normal();
    };
    File("build/assets/atlases/index.json", false);
    File("prefix/bin/lastline", true);
    fs::create_directories(assetsOf("prefix/bin") / "atlases");
    std::ofstream(assetsOf("prefix/bin") / engine::InstalledAssets::kSheetIndex) << "{}";
    // The player's own data folder beside ~/.local/bin holds no assets.
    fs::create_directories(assetsOf("home/.local/bin"));
    std::ofstream(assetsOf("home/.local/bin") / "PlayerData.xml") << "save";

    struct Case {
        const char* what;
        std::vector<std::string> folders;
        std::string found;  // empty: none
    };
    const std::vector<Case> cases = {
        {"a build tree's assets beside the program", {"build"}, "build/assets"},
        {"an install's, from its bin folder", {"prefix/bin"}, "prefix/bin/" + installed},
        {"the folder it was started from, past its own",
         {"real/bin", "prefix/bin"},
         "prefix/bin/" + installed},
        {"a data folder is no asset folder", {"home/.local/bin"}, ""},
    };
    const fs::path lastResort = fs::path(engine::InstalledAssets::InstalledForPrefix());
    for (const Case& c : cases) {
        std::vector<fs::path> folders;
        for (const std::string& folder : c.folders)
            folders.push_back(At(folder));
        engine::InstalledAssets::Search search = engine::InstalledAssets::Find(folders);
        if (!c.found.empty()) {
            EXPECT_EQ(search.found, (At(c.found)).lexically_normal()) << c.what;
            continue;
        }
        // Last, the configured prefix's folder, which this machine may hold.
        ASSERT_FALSE(search.searched.empty()) << c.what;
        EXPECT_EQ(search.searched.back(), lastResort.lexically_normal()) << c.what;
        if (engine::InstalledAssets::Holds(lastResort)) continue;
        EXPECT_FALSE(search.found) << c.what;
        const std::string problem = search.Problem();
        for (const std::string& folder : c.folders) {
            EXPECT_NE(problem.find((At(folder) / "assets").string()), std::string::npos)
                << c.what << ": " << problem;
            EXPECT_NE(problem.find(assetsOf(folder).string()), std::string::npos)
                << c.what << ": " << problem;
        }
        EXPECT_NE(problem.find("--assets-dir DIR"), std::string::npos) << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
    }
}

}  // namespace
