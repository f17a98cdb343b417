// Numbers read from text read the same on every platform: the desktop's library parses
// doubles itself, the web build's goes through strtod, and both must agree on what they take.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/ParseNumber.h"

namespace {

using engine::ParseNumber;

TEST(ParseNumberTest, DoublesTakeTheWholeTextAndNothingElse) {
    struct Case {
        std::string_view text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1.5", 1.5},          {"-2", -2.0},
        {"0.25", 0.25},        {"1e3", 1000.0},
        {".5", 0.5},           {"60", 60.0},
        {"", std::nullopt},    {" 1", std::nullopt},
        {"1 ", std::nullopt},  {"+1", std::nullopt},
        {"1x", std::nullopt},  {"0x10", std::nullopt},
        {"1,5", std::nullopt}, {"1e999", std::nullopt},
        {"abc", std::nullopt}, {"-", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseNumber<double>(c.text), c.value) << '"' << c.text << '"';
    }
    ASSERT_TRUE(ParseNumber<float>("0.1"));
    EXPECT_FLOAT_EQ(*ParseNumber<float>("0.1"), 0.1f);
}

TEST(ParseNumberTest, IntegersRefuseWhatDoesNotFitTheirType) {
    EXPECT_EQ(ParseNumber<std::uint32_t>("4294967295"), 4294967295u);
    EXPECT_EQ(ParseNumber<std::uint32_t>("4294967296"), std::nullopt);
    EXPECT_EQ(ParseNumber<std::uint32_t>("-1"), std::nullopt);
    EXPECT_EQ(ParseNumber<std::int64_t>("-600"), -600);
    EXPECT_EQ(ParseNumber<int>("12.5"), std::nullopt);
    EXPECT_EQ(ParseNumber<int>(""), std::nullopt);
}

}  // namespace
