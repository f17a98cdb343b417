// An upright sprite reaches SDL's software renderer with coordinates that name its own texels:
// the renderer copies the rectangle from A's coordinate times the texture size (the fraction
// cut off) for the width B's minus that (cut towards zero), so coordinates that come back a
// hair below their whole texel start the copy a texel early. The cases below are such texels
// and pages, drawn as the sprite batch lays a quad out, as drawn and mirrored; a turned quad
// and lone triangles are left alone.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/WholeTexels.h"

namespace {

using engine::Vertex;
using engine::WholeTexels;

struct Copy {
    int x, w;  // what the renderer copies on one axis
};

// As SDL's software renderer reads an upright quad: A top-left, B bottom-right on the screen.
Copy Read(float uA, float uB, int size) {
    const float fsize = static_cast<float>(size);
    const int x = static_cast<int>(uA * fsize);
    return {x, static_cast<int>(uB * fsize - static_cast<float>(x))};
}

// A quad over the screen rectangle [10, 10] - [10 + w, 30], reading texels [x, x + w) of a row
// `size` texels long, mirrored or not, its corners in the sprite batch's order.
std::vector<Vertex> Quad(int x, int w, int size, bool mirrored) {
    const float inverse = 1.0f / static_cast<float>(size);
    float u0 = static_cast<float>(x) * inverse, u1 = static_cast<float>(x + w) * inverse;
    if (mirrored) std::swap(u0, u1);
    const float left = 10.0f, right = 10.0f + static_cast<float>(w);
    return {{{left, 30.0f}, {}, {u0, 0.5f}},
            {{right, 30.0f}, {}, {u1, 0.5f}},
            {{right, 10.0f}, {}, {u1, 0.25f}},
            {{left, 10.0f}, {}, {u0, 0.25f}}};
}

const std::vector<int> kQuad{0, 1, 2, 0, 2, 3};

TEST(WholeTexelsTest, AnUprightSpriteIsCopiedFromItsOwnTexels) {
    struct Case {
        int x, w, size;
    };
    // Texels whose coordinate, made as x * (1 / size), multiplies back a hair below x or x + w.
    std::vector<Case> cases;
    for (int size : {1924, 2044, 4096, 976, 1196}) {
        const float inverse = 1.0f / static_cast<float>(size);
        for (int x = 1; x < size && cases.size() < 60; ++x) {
            const int w = 1 + x % 37;
            if (x + w > size) continue;
            const bool low = static_cast<int>(static_cast<float>(x) * inverse * size) != x ||
                             static_cast<int>(static_cast<float>(x + w) * inverse * size) != x + w;
            if (low) cases.push_back({x, w, size});
        }
    }
    ASSERT_GE(cases.size(), 20u) << "the table needs texels that come back low";
    for (const Case& c : cases) {
        for (bool mirrored : {false, true}) {
            SCOPED_TRACE(std::to_string(c.x) + "+" + std::to_string(c.w) + " of " +
                         std::to_string(c.size) + (mirrored ? ", mirrored" : ""));
            std::vector<Vertex> quad = Quad(c.x, c.w, c.size, mirrored);
            WholeTexels::Apply(quad, kQuad, c.size, 64);
            // A is the top-left corner on the screen (the fourth), B the bottom-right (the second).
            Copy copy = Read(quad[3].uv.x, quad[1].uv.x, c.size);
            EXPECT_EQ(copy.x, mirrored ? c.x + c.w : c.x);
            EXPECT_EQ(copy.w, mirrored ? -c.w : c.w);
        }
    }
}

TEST(WholeTexelsTest, ASpriteAtThePagesEdgesKeepsItsCoordinatesWithinThePage) {
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "as drawn");
        std::vector<Vertex> whole = Quad(0, 120, 120, mirrored);  // a text's own picture
        WholeTexels::Apply(whole, kQuad, 120, 64);
        for (const Vertex& v : whole) {
            EXPECT_GE(v.uv.x, 0.0f);
            EXPECT_LE(v.uv.x, 1.0f);
            EXPECT_LE(v.uv.y, 1.0f);
        }
        Copy copy = Read(whole[3].uv.x, whole[1].uv.x, 120);
        EXPECT_EQ(copy.x, mirrored ? 120 : 0);
        EXPECT_EQ(copy.w, mirrored ? -120 : 120);
    }
}

TEST(WholeTexelsTest, TurnedQuadsAndOtherTrianglesAreLeftAlone) {
    std::vector<Vertex> turned = Quad(100, 20, 1924, false);
    turned[2].position.x += 3.0f;  // no longer upright
    std::vector<Vertex> lone(turned.begin(), turned.begin() + 3);
    const std::vector<Vertex> turnedBefore = turned, loneBefore = lone;
    WholeTexels::Apply(turned, kQuad, 1924, 64);
    WholeTexels::Apply(lone, std::vector<int>{0, 1, 2}, 1924, 64);
    for (std::size_t i = 0; i < turned.size(); ++i)
        EXPECT_EQ(turned[i].uv.x, turnedBefore[i].uv.x);
    for (std::size_t i = 0; i < lone.size(); ++i)
        EXPECT_EQ(lone[i].uv.x, loneBefore[i].uv.x);
}

}  // namespace
