#pragma once
// A player's save as `lastline save export` shows it, read as the XML document it is: the
// player's fields by their stored tags, and the records of a list by the value of their key
// (the shotgun of LIST_WEAPON). It is read with pugixml, not with the game's own reader, so
// that what is checked is the stored document itself, tag by tag.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace game {

class SaveDocument {
public:
    using Record = std::map<std::string, std::string, std::less<>>;

    // The exported text; a text that is no save document fails the test that reads it.
    explicit SaveDocument(std::string text);
    ~SaveDocument();
    SaveDocument(SaveDocument&&) noexcept;
    SaveDocument& operator=(SaveDocument&&) noexcept;

    // The text of one of the player's fields ("iGem"), or "(no iGem)".
    [[nodiscard]] std::string Field(std::string_view tag) const;
    [[nodiscard]] int Number(std::string_view tag) const;
    // The fields of the record in `list` whose `key` holds `id`, tag to text; empty when
    // there is none.
    [[nodiscard]] Record Find(std::string_view list, std::string_view key,
                              std::string_view id) const;
    // Success when that record holds each of `fields` with its text.
    [[nodiscard]] testing::AssertionResult Holds(std::string_view list, std::string_view key,
                                                 std::string_view id, const Record& fields) const;
    // The stars won, one entry a level.
    [[nodiscard]] std::vector<int> Stars() const;
    [[nodiscard]] const std::string& text() const { return text_; }

private:
    std::string text_;
    std::unique_ptr<pugi::xml_document> document_;
};

}  // namespace game
