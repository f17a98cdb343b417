#pragma once
// Words for a label or a button's caption: plain (a number, a count, a version) or the words
// of the text table under a key, with the values they take, so that they can be read again
// when the language changes:
//
//   Label("txtLoading", Words::Of(texts, "menu.loading"), {0, 70}, {600, 50})
//   Label("txtGift", Words::Of(texts, "gifts.gift", {"2"}), ...)

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/texts/TextTable.h"

namespace game::ui {

struct Words {
    Words() = default;
    Words(std::string words) : plain(std::move(words)) {}  // NOLINT: plain words read as text
    Words(const char* words) : plain(words) {}             // NOLINT

    [[nodiscard]] static Words Of(TextTable& table, std::string key,
                                  std::vector<std::string> values = {});

    [[nodiscard]] bool keyed() const { return !key.empty(); }
    // The words as they read now (in the language the table speaks).
    [[nodiscard]] std::string Read() const;

    std::string plain;
    std::string key;
    std::vector<std::string> values;
    engine::Ref<TextTable> table;
};

}  // namespace game::ui
