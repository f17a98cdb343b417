#pragma once
// A JSON document read in one pass into a flat table, for the engine's own files (sprite
// sheets, character rigs): every start reads all of them, so they are read about ten times
// faster than through a general JSON library's tree, which makes a node and a string for
// every value. Objects keep the order of the file. Strings are views into the text, or into
// the tree's own copies where the text escapes a character. Reading stops at the first fault
// with a JsonSyntax naming the byte; a value's questions (is_number(), find(), ...) answer in
// the general library's words, so the readers that use it read alike.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The text is no JSON document: what is wrong, at which byte.
struct JsonSyntax {
    std::string what;
};

class JsonTree;

class JsonValue {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Real, String, Array, Object };

    [[nodiscard]] Kind kind() const;
    [[nodiscard]] bool is_null() const { return kind() == Kind::Null; }
    [[nodiscard]] bool is_boolean() const { return kind() == Kind::Boolean; }
    [[nodiscard]] bool is_number() const { return kind() == Kind::Integer || kind() == Kind::Real; }
    [[nodiscard]] bool is_number_integer() const { return kind() == Kind::Integer; }
    [[nodiscard]] bool is_string() const { return kind() == Kind::String; }
    [[nodiscard]] bool is_array() const { return kind() == Kind::Array; }
    [[nodiscard]] bool is_object() const { return kind() == Kind::Object; }

    // Of the right kind only (the readers ask first).
    [[nodiscard]] bool boolean() const;
    [[nodiscard]] long long integer() const;
    [[nodiscard]] double number() const;  // an integer or a real
    [[nodiscard]] std::string_view string() const;

    // An array's elements or an object's members.
    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] bool empty() const { return size() == 0; }
    // An array's element, or an object member's value, by position.
    [[nodiscard]] JsonValue operator[](std::size_t i) const;
    // An object member's name by position.
    [[nodiscard]] std::string_view key(std::size_t i) const;
    // The first member of this name, or nothing (also for a value that is no object).
    [[nodiscard]] std::optional<JsonValue> find(std::string_view name) const;
    [[nodiscard]] bool contains(std::string_view name) const { return find(name).has_value(); }

    class Iterator {
    public:
        Iterator(const JsonValue* value, std::size_t at) : value_(value), at_(at) {}
        JsonValue operator*() const { return (*value_)[at_]; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }

    private:
        const JsonValue* value_;
        std::size_t at_;
    };
    // The elements (or member values) in order.
    [[nodiscard]] Iterator begin() const { return {this, 0}; }
    [[nodiscard]] Iterator end() const { return {this, size()}; }

private:
    friend class JsonTree;
    JsonValue(const JsonTree* tree, std::uint32_t node) : tree_(tree), node_(node) {}

    const JsonTree* tree_;
    std::uint32_t node_;
};

class JsonTree {
public:
    // The deepest nesting a file may have (a sheet's deepest is four).
    static constexpr int kMaxDepth = 64;

    // Throws JsonSyntax. The tree refers to `text`, which must outlive it.
    [[nodiscard]] static JsonTree Parse(std::string_view text);
    JsonTree(JsonTree&&) = default;
    JsonTree& operator=(JsonTree&&) = default;

    [[nodiscard]] JsonValue root() const { return {this, 0}; }

private:
    friend class JsonValue;
    class Reader;

    struct Node {
        JsonValue::Kind kind = JsonValue::Kind::Null;
        std::uint32_t first = 0;  // a container's first child in children_; a string's text
        std::uint32_t count = 0;  // a container's children; a string's length
        union {
            long long integer;
            double real;
            bool boolean;
        };
        Node() : integer(0) {}
    };

    JsonTree() = default;

    std::vector<Node> nodes_;
    std::vector<std::uint32_t> children_;    // node numbers, each container's together
    std::vector<std::string_view> keys_;     // beside children_ for an object's members
    std::vector<std::string_view> strings_;  // a string node's text (first indexes it)
    std::deque<std::string> unescaped_;      // strings that held escapes, written out
};

}  // namespace engine
