#include "tools/manpage/ManPage.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/common/ToolError.h"

namespace tools {
namespace {

constexpr const char* kSource = "the help text";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::size_t Indent(std::string_view line) {
    std::size_t n = line.find_first_not_of(' ');
    return n == std::string_view::npos ? line.size() : n;
}

bool Blank(std::string_view line) {
    return Indent(line) == line.size();
}

std::string_view Trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Text as roff prints it: a backslash is roff's escape, and a minus stays a minus (a hyphen
// would not paste into a terminal as a flag).
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    return out;
}

// A line of running text; one that starts with a dot or a quote would be read as a request.
std::string TextLine(std::string_view text) {
    std::string out = Escaped(Trimmed(text));
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out + "\n";
}

ToolError Stray(std::size_t index, const std::string& what) {
    return ToolError(kSource, "line " + std::to_string(index + 1) + ": " + what);
}

// "--data-dir DIR" or "-h, --help": the flags in bold, what they take in italics, the commas
// between them as they are.
std::string OptionTag(std::string_view tag) {
    std::string out;
    while (!tag.empty()) {
        std::size_t space = tag.find(' ');
        std::string_view word = tag.substr(0, space);
        if (!word.empty()) {
            const bool comma = word.ends_with(',');
            if (comma) word.remove_suffix(1);
            if (!out.empty()) out += ' ';
            out += (word.starts_with('-') ? "\\fB" : "\\fI") + Escaped(word) + "\\fR";
            if (comma) out += ',';
        }
        tag = space == std::string_view::npos ? std::string_view{} : tag.substr(space + 1);
    }
    return out;
}

// The page's date, as the release is dated: YYYY-MM-DD.
std::string Date(std::string_view date) {
    bool written = date.size() == 10 && date[4] == '-' && date[7] == '-';
    for (std::size_t i = 0; written && i < date.size(); ++i)
        written = i == 4 || i == 7 || std::isdigit(static_cast<unsigned char>(date[i]));
    if (!written)
        throw ToolError("the release date", "\"" + std::string(date) + "\" is not YYYY-MM-DD");
    return std::string(date);
}

class Reader {
public:
    Reader(const std::string& help, const std::string& version, const std::string& date)
        : lines_(Lines(help)),
          version_(Trimmed(std::string_view(version).substr(0, version.find('\n')))),
          date_(Date(date)) {}

    std::string Page() {
        std::string synopsis = Synopsis();
        std::string description = Description();
        std::string sections;
        while (At() < lines_.size())
            sections += Section();
        std::string page;
        page += ".\\\" -*- coding: UTF-8 -*-\n";
        page +=
            ".\\\" Made from \"" + program_ + " --help\": change the help text, not this file.\n";
        page += ".TH " + Upper(program_) + " 6 \"" + date_ + "\" \"" + Escaped(version_) +
                "\" \"Games\"\n";
        // Ragged right: the help's own lines, not stretched to the terminal's width; and no
        // word broken at a line's end, so that a path or a flag reads and pastes whole.
        page += ".ad l\n.nh\n";
        page += ".SH NAME\n" + Escaped(program_) + " \\- " + Escaped(summary_) + "\n";
        page += ".SH SYNOPSIS\n" + synopsis;
        page += ".SH DESCRIPTION\n" + description;
        return page + sections;
    }

private:
    static std::string Upper(std::string_view text) {
        std::string out(text);
        for (char& c : out)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return out;
    }

    static bool IsHeading(std::string_view line) {
        return !line.empty() && Indent(line) == 0 && line.back() == ':';
    }

    std::size_t At() {
        while (next_ < lines_.size() && Blank(lines_[next_]))
            ++next_;
        return next_;
    }

    // "Usage: lastline [options]" and the indented lines under it, one form of the
    // command each.
    std::string Synopsis() {
        constexpr std::string_view kUsage = "Usage: ";
        if (lines_.empty() || !std::string_view(lines_[0]).starts_with(kUsage))
            throw Stray(0, "a help text starts with \"Usage: <program>\"");
        std::string_view first = std::string_view(lines_[0]).substr(kUsage.size());
        program_ = std::string(Trimmed(first.substr(0, first.find(' '))));
        if (program_.empty()) throw Stray(0, "\"Usage:\" names no program");
        std::string out = Form(first, 0);
        for (next_ = 1; next_ < lines_.size() && !Blank(lines_[next_]) && Indent(lines_[next_]) > 0;
             ++next_) {
            out += ".br\n" + Form(lines_[next_], next_);
        }
        return out;
    }

    std::string Form(std::string_view line, std::size_t index) const {
        std::string_view form = Trimmed(line);
        if (!form.starts_with(program_))
            throw Stray(index, "a form of the command starts with \"" + program_ + "\"");
        std::string out = ".B " + Escaped(program_) + "\n";
        std::string_view rest = Trimmed(form.substr(program_.size()));
        if (!rest.empty()) out += TextLine(rest);
        return out;
    }

    // The paragraphs at the left edge before the first heading; the first sentence is also
    // the page's one-line summary.
    std::string Description() {
        std::string out;
        bool any = false;
        while (At() < lines_.size() && !IsHeading(lines_[next_])) {
            if (Indent(lines_[next_]) != 0)
                throw Stray(next_, "the description stands at the left edge");
            if (any) out += ".PP\n";
            for (; next_ < lines_.size() && !Blank(lines_[next_]) && !IsHeading(lines_[next_]);
                 ++next_) {
                if (summary_.empty()) summary_ = FirstSentence(lines_[next_]);
                out += TextLine(lines_[next_]);
            }
            any = true;
        }
        if (!any) throw Stray(next_, "the usage is followed by a description of the program");
        return out;
    }

    static std::string FirstSentence(std::string_view line) {
        std::string_view text = Trimmed(line);
        std::size_t stop = text.find(". ");
        if (stop == std::string_view::npos && text.ends_with('.')) stop = text.size() - 1;
        return std::string(text.substr(0, stop));
    }

    // "Options:" or "Scenarios (for tests):" and the options under it.
    std::string Section() {
        std::string_view heading = std::string_view(lines_[next_]);
        heading.remove_suffix(1);
        std::size_t paren = heading.find(" (");
        std::string out = ".SH " + Upper(Trimmed(heading.substr(0, paren))) + "\n";
        if (paren != std::string_view::npos) out += TextLine(heading.substr(paren + 1));
        ++next_;
        bool inOption = false;
        for (; next_ < lines_.size() && !IsHeading(lines_[next_]); ++next_) {
            std::string_view line = lines_[next_];
            if (Blank(line)) {
                inOption = false;
            } else if (Indent(line) > 0 && line[Indent(line)] == '-' &&
                       (!column_ || Indent(line) < *column_)) {
                // An option's flag stands left of the text column; a line in that column
                // that starts with a minus goes on with the text.
                out += Option(line);
                inOption = true;
            } else if (inOption && Indent(line) >= Column(line)) {
                out += TextLine(line);
            } else if (Indent(line) == 0) {
                out += (inOption ? ".PP\n" : "") + TextLine(line);
                inOption = false;
            } else {
                throw Stray(next_, "an option's text goes on in its own column");
            }
        }
        return out;
    }

    // The column every option's text starts in, set by the first option: past the first gap
    // of two spaces after its flag.
    std::size_t Column(std::string_view line) {
        if (column_) return *column_;
        std::size_t gap = line.find("  ", Indent(line));
        if (gap == std::string_view::npos) throw Stray(next_, "the first option has no text");
        column_ = line.find_first_not_of(' ', gap);
        return *column_;
    }

    std::string Option(std::string_view line) {
        std::size_t column = Column(line);
        std::string_view tag = Trimmed(line.substr(0, std::min(column, line.size())));
        bool early = tag.find("  ") != std::string_view::npos;
        bool crossing = line.size() > column && (line[column - 1] != ' ' || line[column] == ' ');
        if (early || crossing) {
            throw Stray(next_, "an option's text starts in column " + std::to_string(column + 1) +
                                   ", as the first one's does");
        }
        std::string out = ".TP\n" + OptionTag(tag) + "\n";
        if (line.size() > column) out += TextLine(line.substr(column));
        return out;
    }

    std::vector<std::string> lines_;
    std::string version_;
    std::string date_;
    std::string program_;
    std::string summary_;
    std::optional<std::size_t> column_;
    std::size_t next_ = 0;
};

}  // namespace

std::string ManPage::FromHelp(const std::string& help, const std::string& versionLine,
                              const std::string& date) {
    return Reader(help, versionLine, date).Page();
}

}  // namespace tools
