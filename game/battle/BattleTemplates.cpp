/*
 * Keeps one recipe per path in a map whose nodes do not move, so a pointer from Find survives
 * later additions, though adding the same path again overwrites what it points to.
 */
#include "game/battle/BattleTemplates.h"

namespace game {

void BattleTemplates::Add(std::string path, std::string name, Recipe recipe) {
    templates_.insert_or_assign(std::move(path), Template{std::move(name), std::move(recipe)});
}

const BattleTemplates::Template* BattleTemplates::Find(std::string_view path) const {
    auto found = templates_.find(path);
    return found == templates_.end() ? nullptr : &found->second;
}

}  // namespace game
