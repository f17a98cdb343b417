#pragma once
// The game's manual page (section 6, games), made at build time from the program's own --help
// and --version, so that the two never tell different things. The help text is read in the
// layout it has:
//   Usage: lastline ...             the synopsis, with its indented follow-on lines
//   text at the left edge           the description, up to the first heading
//   Heading (remark):               a section, opened by its remark
//     --flag ARG        text        an option; every option's text starts in one column
//     -f, --flag        text        one with a short form
//                       more text   the option's text, continued (even one starting with -)
// A help text that strays from it stops the build with the line where it does.

#include <string>

namespace tools {

class ManPage {
public:
    // `version` is what --version prints ("lastline 0.1.0"); its first line is kept. `date`
    // is the release's, YYYY-MM-DD.
    [[nodiscard]] static std::string FromHelp(const std::string& help, const std::string& version,
                                              const std::string& date);
};

}  // namespace tools
