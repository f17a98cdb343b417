#pragma once
// A small asset folder written by a test: one sheet "test" with solid-colour sprites, the
// bundled font beside it, and whatever rigs or sounds the test adds. It becomes the game's
// asset folder while it lives.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Vertex.h"

namespace testing_support {

struct TestSprite {
    std::string stem;  // "test/<stem>"
    int width;
    int height;
    engine::Rgba8 color;
    float pivotX = -1;  // sprite pixels; -1: the centre
    float pivotY = -1;
};

class TestAssets {
public:
    explicit TestAssets(const std::vector<TestSprite>& sprites);
    ~TestAssets();
    TestAssets(const TestAssets&) = delete;
    TestAssets& operator=(const TestAssets&) = delete;

    [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
    void Write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path folder_;
    std::filesystem::path previous_;
};

}  // namespace testing_support
