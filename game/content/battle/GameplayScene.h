#pragma once
// The battle scene (SceneChanger::SCENE::Gameplay, by its name): the camera that shakes, the pools,
// the zombie spawner, the effects, the home at the line, the head-up display with the battle's
// rules, which place the level's battlefield when they first run, and the player's side. Registered
// with every battle template; each build makes the battle's context (BattleContext) and hands it to
// every part.

#include <functional>
#include <memory>

namespace game {
class BattleContext;
class BattleTemplates;
class DesignerData;
class GameServices;
}  // namespace game

namespace game::content {

class GameplayScene {
public:
    // Told each battle as it is built, for the tests and tools that look inside one.
    using Watcher = std::function<void(BattleContext& battle)>;

    // Every template of a battle, from the designer data.
    [[nodiscard]] static std::shared_ptr<BattleTemplates> Templates(const DesignerData& data);
    // The scene, whose battles take the run's managers from `services` and make their objects
    // from `templates` (by default, those of the designer data).
    static void Register(GameServices& services, std::shared_ptr<const BattleTemplates> templates,
                         Watcher watcher = {});
    static void Register(GameServices& services, const DesignerData& data, Watcher watcher = {});

private:
    static BattleContext& Build(GameServices& services,
                                const std::shared_ptr<const BattleTemplates>& templates);
};

}  // namespace game::content
