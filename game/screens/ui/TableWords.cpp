/*
 * Ties a text to its table key through a component beside it, which rereads the words when enabled
 * and on each language change in between.
 */
#include "game/screens/ui/TableWords.h"

#include "engine/core/GameObject.h"
#include "game/foundation/EventHub.h"

namespace game::ui {

void TableWords::Say(engine::Text& text, Words words) {
    TableWords* tied = text.gameObject().GetComponent<TableWords>();
    if (!words.keyed()) {
        // Emptying the old key keeps a later Reread from overwriting the plain words.
        if (tied) tied->words_ = Words{};
        text.SetText(std::move(words.plain));
        return;
    }
    // Starts with no key, so a Reread before the words arrive does nothing.
    if (!tied) tied = &text.gameObject().AddComponent<TableWords>(Words{});
    tied->words_ = std::move(words);
    tied->Reread();
}

void TableWords::OnEnable() {
    EventHub::OnLanguageChanged.Subscribe(this, &TableWords::Reread);
    Reread();
}

void TableWords::OnDisable() {
    EventHub::OnLanguageChanged.Unsubscribe(this, &TableWords::Reread);
}

void TableWords::Reread() {
    if (!words_.keyed()) return;
    if (engine::Text* text = gameObject().GetComponent<engine::Text>())
        text->SetText(words_.Read());
}

}  // namespace game::ui
