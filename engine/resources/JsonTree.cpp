/*
 * Reads a JSON text by recursive descent into flat vectors and answers a JsonValue's questions
 * from them. JsonTree::Parse hands an empty tree to a Reader, which takes one value and all that
 * is nested in it; a single byte position moves forward, and each reading method leaves it just
 * past what it took. Nodes are known by number, the root being 0, and a container names its
 * children as a run of places in children_ and keys_. A JsonValue is a tree pointer with such a
 * number, so it holds only while the tree stays where it is.
 */
#include "engine/resources/JsonTree.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace engine {

// A recursive reader over the text; each container's children are gathered on a list of its
// depth and then copied together, so that they lie side by side in the table.
class JsonTree::Reader {
public:
    Reader(JsonTree& tree, std::string_view text) : tree_(tree), text_(text) {}

    void Document() {
        Space();
        Value(0);
        Space();
        if (at_ != text_.size()) Fail("more after the document");
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw JsonSyntax{what + " at byte " + std::to_string(at_)};
    }
    void Space() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' ||
                                      text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }
    // The '\0' at the end matches no token, so callers need no bounds test before comparing. A NUL
    // byte in the text looks the same, which is why String() also tests at_ itself.
    [[nodiscard]] char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void Expect(char c) {
        if (Peek() != c) Fail(std::string("expected '") + c + "'");
        ++at_;
    }
    void Word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) Fail("not a JSON value");
        at_ += word.size();
    }

    // Takes the node's number before reading the value, so a parent is numbered before its
    // children and the root gets 0. The number is kept instead of a reference because reading
    // children appends to nodes_ and may move it.
    std::uint32_t Value(int depth) {
        // The root is at depth 0, so depths 0 to 64 pass and 65 fails. This also bounds the
        // recursion between Value() and Container().
        if (depth > kMaxDepth) Fail("nested too deep");
        const auto node = static_cast<std::uint32_t>(tree_.nodes_.size());
        tree_.nodes_.emplace_back();
        switch (Peek()) {
            case '{':
                Container(node, depth, true);
                break;
            case '[':
                Container(node, depth, false);
                break;
            case '"':
                tree_.nodes_[node].kind = JsonValue::Kind::String;
                tree_.nodes_[node].first = static_cast<std::uint32_t>(tree_.strings_.size());
                tree_.strings_.push_back(String());
                break;
            case 't':
                Word("true");
                tree_.nodes_[node].kind = JsonValue::Kind::Boolean;
                tree_.nodes_[node].boolean = true;
                break;
            case 'f':
                Word("false");
                tree_.nodes_[node].kind = JsonValue::Kind::Boolean;
                tree_.nodes_[node].boolean = false;
                break;
            case 'n':
                // A fresh node is Null already, so only the word has to be checked.
                Word("null");
                break;
            default:
                // A reference is enough here, since Number() adds no nodes. Any other character
                // ends here too and fails in Number() for want of a digit.
                Number(tree_.nodes_[node]);
        }
        return node;
    }

    // Children are written to children_ only once the whole container is read, after those of the
    // containers inside it. For [1,[2,3]] the nodes are 0 the outer array, 1 the 1, 2 the inner
    // array, 3 and 4 its numbers; children_ becomes 3,4,1,2, so the inner array has first 0 and
    // the outer one first 2, both with count 2.
    void Container(std::uint32_t node, int depth, bool object) {
        ++at_;
        if (gathered_.size() <= static_cast<std::size_t>(depth)) gathered_.resize(depth + 1);
        // The list may still hold an earlier container of the same depth; clearing it keeps its
        // room for this one.
        gathered_[depth].clear();
        Space();
        if (Peek() != (object ? '}' : ']')) {
            for (;;) {
                std::string_view key;
                if (object) {
                    if (Peek() != '"') Fail("expected a member's name");
                    key = String();
                    Space();
                    Expect(':');
                    Space();
                }
                const std::uint32_t child = Value(depth + 1);
                // The list may have grown for deeper containers: find this depth's again.
                gathered_[depth].emplace_back(key, child);
                Space();
                if (Peek() != ',') break;
                ++at_;
                // After a comma another member must follow: a closing bracket here fails, as a
                // missing name in an object or as no value in an array.
                Space();
            }
        }
        Expect(object ? '}' : ']');
        Node& n = tree_.nodes_[node];
        n.kind = object ? JsonValue::Kind::Object : JsonValue::Kind::Array;
        n.first = static_cast<std::uint32_t>(tree_.children_.size());
        n.count = static_cast<std::uint32_t>(gathered_[depth].size());
        for (const auto& [key, child] : gathered_[depth]) {
            tree_.children_.push_back(child);
            // An array's children get an empty name, so that keys_ and children_ stay equally long
            // and one index serves both.
            tree_.keys_.push_back(key);
        }
    }

    // Walks the JSON grammar first, since from_chars and strtod accept a different set of
    // spellings, then converts exactly the characters walked over. A number without fraction or
    // exponent becomes an Integer if it fits a long long, otherwise a Real.
    void Number(Node& node) {
        const std::size_t start = at_;
        if (Peek() == '-') ++at_;
        auto digits = [&] {
            const std::size_t from = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
                ++at_;
            if (at_ == from) Fail("not a JSON value");
        };
        if (Peek() == '0') {
            // Nothing may follow a leading zero but a fraction or an exponent: "01" ends as 0
            // here, and the caller then fails on the 1.
            ++at_;
        } else {
            digits();
        }
        bool real = false;
        if (Peek() == '.') {
            ++at_;
            digits();
            real = true;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at_;
            if (Peek() == '+' || Peek() == '-') ++at_;
            digits();
            real = true;
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + at_;
        if (!real) {
            auto [end, error] = std::from_chars(first, last, node.integer);
            // An integer too large, such as 9223372036854775808, reports an error here and goes on
            // to be read as a double.
            if (error == std::errc{} && end == last) {
                node.kind = JsonValue::Kind::Integer;
                return;
            }
        }
        if (std::optional<double> quick = ShortDecimal(first, last)) {
            node.real = *quick;
        } else {
            node.real = LongNumber(first, last);
        }
        node.kind = JsonValue::Kind::Real;
    }

    // Most numbers of the art's files are short decimals ("12.5"): at most 15 digits are a
    // whole number a double holds exactly, and so is a power of ten up to 10^22, so their
    // quotient is one division, rounded as exactly as strtod rounds the text.
    [[nodiscard]] static std::optional<double> ShortDecimal(const char* first, const char* last) {
        static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const bool negative = *first == '-';
        if (negative) ++first;
        std::uint64_t whole = 0;
        int digits = 0;
        int decimals = 0;
        bool point = false;
        for (const char* c = first; c != last; ++c) {
            if (*c == '.') {
                point = true;
                continue;
            }
            // An exponent's letter or a 16th digit gives the number up to LongNumber(). Leading
            // zeros count as digits too. The limit also keeps decimals within kTens.
            if (*c < '0' || *c > '9' || ++digits > 15) return std::nullopt;
            whole = whole * 10 + static_cast<std::uint64_t>(*c - '0');
            if (point) ++decimals;
        }
        // For "12.5" whole is 125 and decimals is 1, so this is 125 / 10.
        const double value = static_cast<double>(whole) / kTens[decimals];
        return negative ? -value : value;
    }
    // Any other number, through strtod, which reads the decimal point of the locale in use:
    // the text's '.' becomes it.
    [[nodiscard]] double LongNumber(const char* first, const char* last) const {
        // strtod needs a terminated string, which a view into the text is not; the copy also lets
        // the point be replaced.
        std::string digitsText(first, last);
        const char point = *std::localeconv()->decimal_point;
        std::replace(digitsText.begin(), digitsText.end(), '.', point);
        char* end = nullptr;
        // strtod sets errno on a range error but does not reset it on success, so an older ERANGE
        // would otherwise be taken for this number's. With it cleared, "1e400" fails as out of
        // range.
        errno = 0;
        const double value = std::strtod(digitsText.c_str(), &end);
        if (errno == ERANGE || end != digitsText.c_str() + digitsText.size() ||
            !std::isfinite(value))
            Fail("a number out of range");
        return value;
    }

    // The string starting at the quote; a view into the text unless it escapes something.
    std::string_view String() {
        ++at_;
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != '"' && text_[at_] != '\\') {
            if (static_cast<unsigned char>(text_[at_]) < 0x20)
                Fail("a control character in a string");
            ++at_;
        }
        // The view ends before the closing quote, and the increment steps over it.
        if (Peek() == '"') return text_.substr(start, at_++ - start);
        // Reached at a backslash or at the end of the text, which the loop below reports. What was
        // read so far is copied and the rest appended. unescaped_ is a deque, so adding a string
        // leaves the earlier ones in place and the views to them valid.
        std::string& out = tree_.unescaped_.emplace_back(text_.substr(start, at_ - start));
        while (Peek() != '"') {
            if (at_ >= text_.size()) Fail("a string without its end");
            const char c = text_[at_++];
            if (static_cast<unsigned char>(c) < 0x20) Fail("a control character in a string");
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            // At the end of the text this is '\0', which falls to the unknown escape below.
            const char e = Peek();
            ++at_;
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out.push_back(e);
                    break;
                case 'b':
                    out.push_back('\b');
                    break;
                case 'f':
                    out.push_back('\f');
                    break;
                case 'n':
                    out.push_back('\n');
                    break;
                case 'r':
                    out.push_back('\r');
                    break;
                case 't':
                    out.push_back('\t');
                    break;
                case 'u':
                    Utf8(CodePoint(), out);
                    break;
                default:
                    Fail("an unknown escape in a string");
            }
        }
        ++at_;
        return out;
    }

    // Reads four hexadecimal digits of either case, highest first: "00e9" gives 0xE9. at_ must not
    // be past the end, or the subtraction would wrap around.
    std::uint32_t Hex4() {
        if (text_.size() - at_ < 4) Fail("a short \\u escape");
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            v <<= 4;
            if (c >= '0' && c <= '9') {
                v |= static_cast<std::uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                v |= static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                v |= static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                Fail("a \\u escape that is not hexadecimal");
            }
        }
        return v;
    }

    // Joins a surrogate pair into one code point; each half carries ten bits. For D83D DE00 that
    // is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A low half first, or a high half without a low
    // one after it, fails.
    std::uint32_t CodePoint() {
        const std::uint32_t high = Hex4();
        if (high < 0xD800 || high > 0xDFFF) return high;
        if (high > 0xDBFF || text_.substr(at_, 2) != "\\u") Fail("half a surrogate pair");
        at_ += 2;
        const std::uint32_t low = Hex4();
        if (low < 0xDC00 || low > 0xDFFF) Fail("half a surrogate pair");
        return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
    }

    // Writes one to four bytes, the first marking the length and the others holding six bits each:
    // 0xE9 becomes C3 A9.
    static void Utf8(std::uint32_t c, std::string& out) {
        auto put = [&](std::uint32_t byte) { out.push_back(static_cast<char>(byte)); };
        if (c < 0x80) {
            put(c);
        } else if (c < 0x800) {
            put(0xC0 | c >> 6);
            put(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            put(0xE0 | c >> 12);
            put(0x80 | (c >> 6 & 0x3F));
            put(0x80 | (c & 0x3F));
        } else {
            put(0xF0 | c >> 18);
            put(0x80 | (c >> 12 & 0x3F));
            put(0x80 | (c >> 6 & 0x3F));
            put(0x80 | (c & 0x3F));
        }
    }

    JsonTree& tree_;
    std::string_view text_;
    std::size_t at_ = 0;
    // Each depth's members so far: (name, node).
    std::vector<std::vector<std::pair<std::string_view, std::uint32_t>>> gathered_;
};

JsonTree JsonTree::Parse(std::string_view text) {
    JsonTree tree;
    // A guess of one node for every eight bytes, to spare regrowth; a denser text still grows the
    // vector.
    tree.nodes_.reserve(text.size() / 8 + 1);
    Reader(tree, text).Document();
    return tree;
}

JsonValue::Kind JsonValue::kind() const {
    return tree_->nodes_[node_].kind;
}

bool JsonValue::boolean() const {
    return tree_->nodes_[node_].boolean;
}

long long JsonValue::integer() const {
    return tree_->nodes_[node_].integer;
}

// Integers are converted, so callers can read 3 and 3.0 alike; beyond 2^53 the result may be
// rounded.
double JsonValue::number() const {
    const JsonTree::Node& n = tree_->nodes_[node_];
    return n.kind == Kind::Integer ? static_cast<double>(n.integer) : n.real;
}

std::string_view JsonValue::string() const {
    return tree_->strings_[tree_->nodes_[node_].first];
}

std::size_t JsonValue::size() const {
    const JsonTree::Node& n = tree_->nodes_[node_];
    return n.kind == Kind::Array || n.kind == Kind::Object ? n.count : 0;
}

// The index is not checked: from size() on, it would reach another container's children or run
// past the vector.
JsonValue JsonValue::operator[](std::size_t i) const {
    return {tree_, tree_->children_[tree_->nodes_[node_].first + i]};
}

std::string_view JsonValue::key(std::size_t i) const {
    return tree_->keys_[tree_->nodes_[node_].first + i];
}

// Searches in file order, so its cost grows with the members, and of a repeated name the first
// wins: {"a":1,"a":2} gives 1.
std::optional<JsonValue> JsonValue::find(std::string_view name) const {
    if (!is_object()) return std::nullopt;
    const JsonTree::Node& n = tree_->nodes_[node_];
    for (std::uint32_t i = 0; i < n.count; ++i) {
        if (tree_->keys_[n.first + i] == name) return (*this)[i];
    }
    return std::nullopt;
}

}  // namespace engine
