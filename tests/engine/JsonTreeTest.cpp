// The engine's JSON reader for its own files: what it reads (order, escapes, numbers, depth)
// and how it refuses a broken document, naming the byte where reading stopped.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/resources/JsonTree.h"

namespace {

using engine::JsonSyntax;
using engine::JsonTree;
using engine::JsonValue;

TEST(JsonTreeTest, AnObjectKeepsTheOrderOfItsFileAndEveryKindOfValue) {
    // In a raw string the backslashes reach the parser untouched, so it is the parser that decodes
    // the escapes. The spaces around the object must be skipped too.
    const JsonTree tree = JsonTree::Parse(
        R"( {"zeta": [1, -2, 3.5, 1e3, 0], "alpha": {"t": true, "f": false, "n": null},
             "name": "bar \"one\" \u00e9\u4e2d\ud83d\ude00 \\ \/ \n", "empty": [], "none": {}} )");
    const JsonValue root = tree.root();
    ASSERT_TRUE(root.is_object());
    ASSERT_EQ(root.size(), 5u);
    // "zeta" comes first in the text but last in the alphabet, so members kept sorted by name
    // would fail here.
    EXPECT_EQ(root.key(0), "zeta");
    EXPECT_EQ(root.key(1), "alpha");
    const JsonValue numbers = *root.find("zeta");
    ASSERT_EQ(numbers.size(), 5u);
    EXPECT_TRUE(numbers[0].is_number_integer());
    EXPECT_EQ(numbers[1].integer(), -2);
    EXPECT_FALSE(numbers[2].is_number_integer());
    EXPECT_DOUBLE_EQ(numbers[2].number(), 3.5);
    EXPECT_DOUBLE_EQ(numbers[3].number(), 1000.0);
    EXPECT_EQ(numbers[4].integer(), 0);
    const JsonValue flags = *root.find("alpha");
    EXPECT_TRUE(flags.find("t")->boolean());
    EXPECT_FALSE(flags.find("f")->boolean());
    EXPECT_TRUE(flags.find("n")->is_null());
    EXPECT_FALSE(flags.contains("x"));
    EXPECT_EQ(root.find("name")->string(), "bar \"one\" é中😀 \\ / \n");
    EXPECT_TRUE(root.find("empty")->is_array());
    EXPECT_TRUE(root.find("empty")->empty());
    EXPECT_TRUE(root.find("none")->is_object());
    int seen = 0;
    for (JsonValue v : numbers)
        seen += v.is_number();
    EXPECT_EQ(seen, 5);
}

// Comparing doubles with == would let 0.0 pass for -0.0; their bits differ in the sign.
std::uint64_t Bits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Short decimals take a quicker way than strtod: both ways must give the same double, bit
// for bit, or an animation drifts from what the file says.
TEST(JsonTreeTest, ANumberIsReadToTheDoubleStrtodReads) {
    // The hard cases are here: 9007199254740993 is 2^53 + 1, which no double holds, so it must
    // round to 9007199254740992. The last two have no fraction but do not fit a signed 64-bit
    // integer, the final one by just 1, so they are read as doubles.
    for (const char* text :
         {"0.1", "0.3", "-0.0", "12.75", "-1.005", "0.000001", "123456789012345.6",
          "12345678901234.56", "1.0000000000000002", "9007199254740993.0", "0.1e1", "2.5E-3",
          "2.2250738585072014e-308", "1.7976931348623157e308", "99999999999999999999",
          "-9223372036854775809"}) {
        SCOPED_TRACE(text);
        const JsonTree tree = JsonTree::Parse(std::string("[") + text + "]");
        const JsonValue value = tree.root()[0];
        ASSERT_FALSE(value.is_number_integer());
        EXPECT_EQ(Bits(value.number()), Bits(std::strtod(text, nullptr)));
    }
}

TEST(JsonTreeTest, ABrokenDocumentIsRefusedWithTheByteWhereReadingStopped) {
    struct Case {
        std::string text;
        const char* says;
    };
    // Bytes count from 0 and blanks are skipped before the complaint: in {"a" 1} the name ends at
    // byte 3, the blank is byte 4, and the 1 found instead of a colon is byte 5. In [01] the 0 is
    // already a whole number, so the 1 at byte 2 is where the bracket was due.
    const Case cases[] = {
        {"", "not a JSON value at byte 0"},
        {"[", "not a JSON value at byte 1"},
        {"{\"a\" 1}", "expected ':' at byte 5"},
        {"{\"a\": 1,}", "expected a member's name at byte 8"},
        {"[1, 2", "expected ']' at byte 5"},
        {"[01]", "expected ']' at byte 2"},
        {"[1.]", "not a JSON value at byte 3"},
        {"\"abc", "a string without its end"},
        {"\"a\nb\"", "a control character in a string"},
        {"\"\\x\"", "an unknown escape"},
        {"\"\\u12\"", "a short \\u escape"},
        {"\"\\u12zz\"", "not hexadecimal"},
        {"\"\\ud800\"", "half a surrogate pair"},
        {"[1e999]", "a number out of range"},
        {"tru", "not a JSON value"},
        {"{} {}", "more after the document at byte 3"},
        {std::string(70, '[') + std::string(70, ']'), "nested too deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)JsonTree::Parse(c.text);
            // Reached only when Parse throws nothing. It marks the test as failed but lets the
            // remaining cases run.
            ADD_FAILURE() << "read";
        } catch (const JsonSyntax& e) {
            // Only a part of the message is compared, so cases that give no byte in their text
            // leave the position unchecked.
            EXPECT_NE(e.what.find(c.says), std::string::npos) << e.what;
        }
    }
}

}  // namespace
