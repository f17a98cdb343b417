// Text quoted in a message stays one readable line, whatever it holds.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Quoted.h"

namespace {

// Each text is checked against the exact quoted form, so both the escapes and the cut are pinned
// to the byte.
TEST(QuotedTest, EscapesWhatWouldBreakTheLineAndCutsAtAWholeCharacter) {
    const std::string longTitle = "最后防线最后防线最后防线最后防线最后防线最";  // 21 x 3 bytes
    struct Case {
        std::string text;
        std::string shown;
    };
    // The cut comes after 60 bytes of text: 60 x's stay whole and 61 lose one. With 59 x's and a
    // three-byte character, byte 60 would split it, so only 59 are kept. Each stray byte becomes
    // its own replacement mark.
    const Case cases[] = {
        {"Level_7", "\"Level_7\""},
        {"", "\"\""},
        {"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
        {"12\n34\t\r", "\"12\\n34\\t\\r\""},
        {std::string("a\x01"
                     "b\x7f",
                     4),
         "\"a\\u0001b\\u007f\""},
        {"bad \xff byte \xe6\x9c", "\"bad \xef\xbf\xbd byte \xef\xbf\xbd\xef\xbf\xbd\""},
        {std::string(60, 'x'), "\"" + std::string(60, 'x') + "\""},
        {std::string(61, 'x'), "\"" + std::string(60, 'x') + "...\""},
        {longTitle, "\"" + longTitle.substr(0, 60) + "...\""},
        {std::string(59, 'x') + "防", "\"" + std::string(59, 'x') + "...\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::Quoted(c.text), c.shown) << c.text;
}

}  // namespace
