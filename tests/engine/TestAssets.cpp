/*
 * Builds a throwaway asset folder under the system's temporary directory, paints the requested
 * sprites onto one page image and writes the JSON that locates each of them on it. The constructor
 * notes the current asset folder before anything else and switches to the new one last; the
 * destructor switches back and deletes the folder. Resources::Clear() is called around both
 * switches.
 */
#include "tests/engine/TestAssets.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/backend/PngFile.h"
#include "engine/platform/App.h"
#include "engine/resources/Resources.h"

namespace testing_support {

TestAssets::TestAssets(const std::vector<TestSprite>& sprites)
    : previous_(engine::App::AssetFolder()) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "lastline-assets-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the string must be writable and afterwards holds
    // the folder's real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    folder_ = pattern;
    std::filesystem::create_directories(folder_ / "atlases");
    std::filesystem::create_directories(folder_ / "fonts");
    std::error_code ec;
    // Given an error code, a failed copy does not throw, and construction goes on without the
    // font.
    std::filesystem::copy_file(
        std::filesystem::path(LASTLINE_TEST_ASSETS_DIR) / "fonts" / "wqy-microhei.ttc",
        folder_ / "fonts" / "wqy-microhei.ttc", ec);

    // The sprites side by side on one page, two pixels apart.
    int width = 2, height = 1;
    // Sprites 10 and 20 wide give 2 + 12 + 22 = 36; an empty list still gives a 2 x 1 page.
    for (const TestSprite& s : sprites) {
        width += s.width + 2;
        height = std::max(height, s.height);
    }
    engine::Bitmap page(width, height);
    std::ostringstream json;
    json << R"({"pixelsPerUnit": 108, "pages": ["test_0.png"], "sprites": {)";
    int x = 2;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const TestSprite& s = sprites[i];
        for (int py = 0; py < s.height; ++py) {
            for (int px = 0; px < s.width; ++px)
                page.Set(x + px, py, s.color);
        }
        // Any negative pivot selects the centre, so a width of 5 gives 2.5.
        float pivotX = s.pivotX < 0 ? s.width / 2.0f : s.pivotX;
        float pivotY = s.pivotY < 0 ? s.height / 2.0f : s.pivotY;
        json << (i ? "," : "") << "\"test/" << s.stem << "\": {\"page\": 0, \"x\": " << x
             << ", \"y\": 0, \"w\": " << s.width << ", \"h\": " << s.height << ", \"pivot\": ["
             << pivotX << ", " << pivotY << "]}";
        x += s.width + 2;
    }
    json << "}}";
    std::string error;
    if (!engine::PngFile::Save(page, folder_ / "atlases" / "test_0.png", &error)) {
        throw std::runtime_error("cannot write the test page: " + error);
    }
    Write("atlases/test.json", json.str());
    engine::App::SetAssetFolder(folder_);
    engine::Resources::Clear();
}

TestAssets::~TestAssets() {
    engine::Resources::Clear();
    engine::App::SetAssetFolder(previous_);
    // The error code keeps a failed deletion from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

void TestAssets::Write(const std::string& relative, const std::string& text) const {
    // Lets a test name a subfolder that does not exist yet.
    std::filesystem::create_directories((folder_ / relative).parent_path());
    std::ofstream(folder_ / relative, std::ios::binary) << text;
}

}  // namespace testing_support
