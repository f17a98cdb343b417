/*
 * Words that carry a key are looked up in the table and filled with their values at each Read, so
 * the same object gives new text after a language change.
 */
#include "game/screens/ui/Words.h"

#include <stdexcept>

namespace game::ui {

Words Words::Of(TextTable& table, std::string key, std::vector<std::string> values) {
    Words words;
    words.key = std::move(key);
    words.values = std::move(values);
    words.table = &table;
    return words;
}

std::string Words::Read() const {
    if (!keyed()) return plain;
    if (!table) throw std::logic_error("UI: the words \"" + key + "\" outlived the text table");
    return TextTable::Fill(table->Get(key), values);
}

}  // namespace game::ui
