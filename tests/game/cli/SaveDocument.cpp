/*
 * Parses an exported save once and answers questions about it by tag, by list record or as the
 * list of stars. A text that does not parse fails the test but leaves the object usable, because
 * pugixml's empty nodes can be searched further and just yield nothing.
 */
#include "tests/game/cli/SaveDocument.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

namespace game {
namespace {

constexpr const char* kRoot = "ThePlayerData";

}  // namespace

SaveDocument::SaveDocument(std::string text)
    : text_(std::move(text)), document_(std::make_unique<pugi::xml_document>()) {
    pugi::xml_parse_result read = document_->load_string(text_.c_str());
    // Well-formed XML under another root is refused as well. The checks read text_, as the
    // parameter has been moved from.
    if (!read || !document_->child(kRoot))
        ADD_FAILURE() << "not a save document (" << read.description() << "):\n" << text_;
}

// Defaulted after pugixml.hpp is included, because unique_ptr needs the complete document type to
// destroy it.
SaveDocument::~SaveDocument() = default;
SaveDocument::SaveDocument(SaveDocument&&) noexcept = default;
SaveDocument& SaveDocument::operator=(SaveDocument&&) noexcept = default;

// A missing field gives a text such as "(no iGem)", which keeps it apart from a field that is
// there but empty.
std::string SaveDocument::Field(std::string_view tag) const {
    pugi::xml_node field = document_->child(kRoot).child(std::string(tag).c_str());
    return field ? field.text().get() : "(no " + std::string(tag) + ")";
}

int SaveDocument::Number(std::string_view tag) const {
    pugi::xml_node field = document_->child(kRoot).child(std::string(tag).c_str());
    EXPECT_TRUE(field) << "no " << tag << " in the save:\n" << text_;
    return field.text().as_int(-1);
}

SaveDocument::Record SaveDocument::Find(std::string_view list, std::string_view key,
                                        std::string_view id) const {
    Record record;
    for (pugi::xml_node entry : document_->child(kRoot).child(std::string(list).c_str())) {
        // An entry without the key tag compares as empty text, so it is passed over for any id
        // that is not empty.
        if (entry.child(std::string(key).c_str()).text().get() != id) continue;
        for (pugi::xml_node field : entry.children())
            record[field.name()] = field.text().get();
        return record;
    }
    ADD_FAILURE() << "no " << key << " " << id << " in " << list << ":\n" << text_;
    return record;
}

testing::AssertionResult SaveDocument::Holds(std::string_view list, std::string_view key,
                                             std::string_view id, const Record& fields) const {
    // Only the tags in the given fields are compared; others in the record are ignored. When no
    // record matches, Find fails the test and every expected tag is reported missing.
    const Record record = Find(list, key, id);
    testing::AssertionResult result = testing::AssertionSuccess();
    bool whole = true;
    for (const auto& [tag, text] : fields) {
        auto found = record.find(tag);
        if (found != record.end() && found->second == text) continue;
        // The first mismatch swaps the success for a failure with its heading, and later ones
        // append to it, so one result lists them all.
        if (whole)
            result = testing::AssertionFailure() << key << " " << id << " in " << list << ":";
        whole = false;
        result << "\n  " << tag << " is " << (found == record.end() ? "missing" : found->second)
               << ", not " << text;
    }
    return result;
}

std::vector<int> SaveDocument::Stars() const {
    std::vector<int> stars;
    for (pugi::xml_node star : document_->child(kRoot).child("LIST_STAR").children("int"))
        stars.push_back(star.text().as_int(-1));
    return stars;
}

}  // namespace game
