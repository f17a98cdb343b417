#pragma once
// The battle's templates: every object a battle makes by a path (a level's battlefield,
// "Levels/Level_3"; a zombie, "Zombies/zombie_1"; its shots, the player's bullets and gun hands,
// the effects) has a recipe here, which fills a fresh object with its parts and hands them the
// battle's context as it does. The game fills the table once, at start-up (GameplayScene);
// a battle makes its objects through its context (BattleContext::Instantiate), which keeps the
// table, so the engine knows nothing of the battle and no part looks its collaborators up.
//
//     templates.Add("Zombies/zombie_1", "zombie_1",
//                   [](engine::GameObject& go, BattleContext& battle) { ... });

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class BattleContext;

class BattleTemplates {
public:
    using Recipe = std::function<void(engine::GameObject& object, BattleContext& battle)>;

    struct Template {
        std::string name;  // of the objects it makes
        Recipe recipe;
    };

    // The template at `path` (the one given before is replaced); its objects are called `name`.
    void Add(std::string path, std::string name, Recipe recipe);
    // The template at `path`, or nullptr.
    [[nodiscard]] const Template* Find(std::string_view path) const;

private:
    std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace game
