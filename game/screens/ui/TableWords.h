#pragma once
// Keeps a text's words those of the text table under their key: read again each time the text
// is shown and whenever the player changes the language, so the screen on view speaks the new
// language at once. Words without a key are set once and left alone.
//
//   TableWords::Say(*widgets_.state, Words::Of(texts, "armory.unlocked"));

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/screens/ui/Words.h"

namespace game::ui {

class TableWords final : public engine::Component {
public:
    // Sets `text`'s words; keyed words stay tied to the table (a TableWords beside the text).
    static void Say(engine::Text& text, Words words);

    explicit TableWords(Words words) : words_(std::move(words)) {}

    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] const Words& words() const { return words_; }
    // Reads the words again into the text beside it.
    void Reread();

private:
    Words words_;
};

}  // namespace game::ui
