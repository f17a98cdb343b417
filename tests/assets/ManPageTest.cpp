// The manual page made from the program's help text: every part of the help lands in its
// place, roff's own characters are escaped, and a help text out of its layout stops the build
// with the line where it strays.

#include <gtest/gtest.h>

#include <string>

#include "tools/common/ToolError.h"
#include "tools/manpage/ManPage.h"

namespace {

using tools::ManPage;

// The two texts are compared whole, so a change in the order, spacing or escaping of the page
// shows up here.
TEST(ManPageTest, EveryPartOfTheHelpLandsInItsSection) {
    // Option texts start after 16 characters: "  -h, --help" takes 12 and four spaces follow. A
    // line indented by those 16 continues the option above, which is why "-1 (none at all)" is
    // read as text although it begins with a dash.
    const std::string help =
        "Usage: game [options]\n"
        "       game save check\n"
        "\n"
        "Game (游戏): a test. Second sentence.\n"
        "\n"
        "Options:\n"
        "  -h, --help    show this text\n"
        "  --data-dir D  keep files in D\n"
        "                (default: ~/x-y)\n"
        "  --ads A       the videos: player or\n"
        "                -1 (none at all)\n"
        "  --shot F.png  write F.png\n"
        "\n"
        "Scenarios (for tests):\n"
        "  --script F    play F: \\n is a newline\n"
        "                .dots start a line\n"
        "                'quotes start one too\n";
    // The version is passed with a line break at its end, which must not reach the .TH line. NAME
    // takes the description's first sentence without its full stop, while DESCRIPTION keeps both
    // sentences. A heading's bracketed part becomes the first line of its section. Roff reads a
    // line that starts with a dot or a quote as a request, so such lines get \& in front, and a
    // backslash in the text becomes \e.
    EXPECT_EQ(ManPage::FromHelp(help, "game 1.2.3\n", "2027-01-03"),
              ".\\\" -*- coding: UTF-8 -*-\n"
              ".\\\" Made from \"game --help\": change the help text, not this file.\n"
              ".TH GAME 6 \"2027-01-03\" \"game 1.2.3\" \"Games\"\n"
              ".ad l\n"
              ".nh\n"
              ".SH NAME\n"
              "game \\- Game (游戏): a test\n"
              ".SH SYNOPSIS\n"
              ".B game\n"
              "[options]\n"
              ".br\n"
              ".B game\n"
              "save check\n"
              ".SH DESCRIPTION\n"
              "Game (游戏): a test. Second sentence.\n"
              ".SH OPTIONS\n"
              ".TP\n"
              "\\fB\\-h\\fR, \\fB\\-\\-help\\fR\n"
              "show this text\n"
              ".TP\n"
              "\\fB\\-\\-data\\-dir\\fR \\fID\\fR\n"
              "keep files in D\n"
              "(default: ~/x\\-y)\n"
              ".TP\n"
              "\\fB\\-\\-ads\\fR \\fIA\\fR\n"
              "the videos: player or\n"
              "\\-1 (none at all)\n"
              ".TP\n"
              "\\fB\\-\\-shot\\fR \\fIF.png\\fR\n"
              "write F.png\n"
              ".SH SCENARIOS\n"
              "(for tests)\n"
              ".TP\n"
              "\\fB\\-\\-script\\fR \\fIF\\fR\n"
              "play F: \\en is a newline\n"
              "\\&.dots start a line\n"
              "\\&'quotes start one too\n");
}

// Each case strays in one place, and the message must give the line number, counted from 1, or
// quote the refused date.
TEST(ManPageTest, AHelpTextOutOfItsLayoutStopsAtTheLineWhereItStrays) {
    struct Case {
        const char* what;
        std::string help;
        std::string message;
        // Only the two date cases at the end replace this, so the others fail for their layout
        // alone.
        std::string date = "2027-01-03";
    };
    const std::string usage = "Usage: game\n\nGame.\n\nOptions:\n  --help   show\n";
    for (const Case& c : {
             Case{"no usage", "Game.\n",
                  "the help text: line 1: a help text starts with \"Usage: <program>\""},
             Case{"no description", "Usage: game\n\nOptions:\n",
                  "the help text: line 3: the usage is followed by a description"},
             Case{"another program", "Usage: game\n       other x\n\nGame.\n",
                  "the help text: line 2: a form of the command starts with \"game\""},
             Case{"text before the column", usage + "  --long  x\n",
                  "the help text: line 7: an option's text starts in column 12, as the first one's "
                  "does"},
             Case{"text across the column", usage + "  --long  xyz\n",
                  "the help text: line 7: an option's text starts in column 12, as the first one's "
                  "does"},
             Case{"text past the column", usage + "  --long      x\n",
                  "the help text: line 7: an option's text starts in column 12, as the first one's "
                  "does"},
             Case{"continuation out of column", usage + "     more\n",
                  "the help text: line 7: an option's text goes on in its own column"},
             Case{"a flag inside the text column", usage + "\n           --late  x\n",
                  "the help text: line 8: an option's text goes on in its own column"},
             Case{"no release date", usage, "the release date: \"\" is not YYYY-MM-DD", ""},
             Case{"a date written otherwise", usage,
                  "the release date: \"3 Jan 2027\" is not YYYY-MM-DD", "3 Jan 2027"},
         }) {
        // A help text that is accepted is recorded as a failure without ending the loop, so the
        // remaining cases still run.
        try {
            (void)ManPage::FromHelp(c.help, "game 1", c.date);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const tools::ToolError& error) {
            // The message is searched for rather than compared whole, so the error may carry other
            // words around it.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}

}  // namespace
