#pragma once
// Every text a player reads, in each language the game speaks: one table a language, keyed by
// stable text keys. The words of the screens have named keys ("pause.title"); the words the
// designer's records carry (a gun's name, a reward's line) are keyed by the record's file, its
// id and its field ("Guns.ak47.strNAME"), and the Chinese ones are the records' own fields.
// Both tables hold the same keys: a key one lacks stops start-up, naming the key and the table.
//
// Words may carry values: "{0}", "{1}"... stand for them ("WAVE: {0}/{1}").
//
// It lives for the whole run (GameManagers::Create makes it). The language it speaks is the
// one the run was started with (--lang), else the player's choice kept in the settings store
// under "language" ("zh" or "en"), else the system's; the player's choice changes it at once:
// every text on the screen reads its words again (EventHub::OnLanguageChanged).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/texts/Language.h"

namespace game {

class TextTable final : public engine::Component {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;
    // The two tables, as the designer data reads them.
    struct Tables {
        Entries zh;
        Entries en;
    };

    static constexpr std::string_view kSettingsKey = "language";

    // The first key one table has and the other lacks, as one line naming the key and the
    // table that lacks it; nothing when they agree.
    [[nodiscard]] static std::optional<std::string> FirstGap(const Tables& tables,
                                                             std::string_view chineseTable,
                                                             std::string_view englishTable);
    // `pattern` with "{0}", "{1}"... replaced by `values` in turn.
    [[nodiscard]] static std::string Fill(std::string_view pattern,
                                          const std::vector<std::string>& values);
    // The language stored in the settings store, if the player chose one.
    [[nodiscard]] static std::optional<Language> StoredLanguage();
    // The language a run speaks: the run's own when given, else the stored one, else the
    // preferred one.
    [[nodiscard]] static Language Spoken(const LanguageChoice& choice);

    // Speaks as Spoken says.
    TextTable(const Tables& tables, const LanguageChoice& choice);

    [[nodiscard]] Language language() const { return language_; }
    // The player's choice: spoken at once and stored.
    void Choose(Language language);

    // The words under `key` in the language spoken. A key the tables do not have is a mistake
    // of the game's code: it throws, naming the key.
    [[nodiscard]] const std::string& Get(std::string_view key) const;
    [[nodiscard]] std::string Format(std::string_view key,
                                     const std::vector<std::string>& values) const;
    // The same words in a given language.
    [[nodiscard]] const std::string& In(Language language, std::string_view key) const;
    [[nodiscard]] const Tables& tables() const { return tables_; }

private:
    const Tables& tables_;
    Language language_;
};

}  // namespace game
