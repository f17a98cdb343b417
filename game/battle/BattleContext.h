#pragma once
// The context of one battle: made when the battle scene is built (GameplayScene) and handed to
// every part of the battle when the part is made, whether the scene makes it or one of the
// battle's templates does as the battle goes (the battlefield with its level driver, zombies,
// their shots, bullets, gun hands, effects). A part asks its context for the other parts and
// for the run's managers, and never looks for them anywhere else:
//
//     Zombie::Zombie(BattleContext& battle, ZombieData& record)
//         : battle_(battle.shared_from_this()), record_(record) {}
//     ...  battle_->pools().Take(POOLING_OBJECT::blood_of_zombie)
//
// The parts join it as the scene makes them; asking for one that is not there is a mistake in
// how the battle was put together and throws, naming the part. Every object of the battle is
// made through it (Instantiate), from the battle's templates.
//
// Each part keeps the context for as long as it lives: when the battle closes its objects go one
// after another, and the context outlasts the last of them. From the moment the battlefield is
// placed until the context goes, the battle shows itself to the tools through its read-only view
// (GameServices::battle()).

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/BattleSounds.h"
#include "game/battle/BattleView.h"
#include "game/services/GameServices.h"

namespace game {

class BattleHud;
class BattlePools;
class BattleRules;
class BattleTemplates;
class CameraShake;
class DefenseLook;
class LevelDriver;
class Soldier;
class SupportThrower;
class ZombieSpawner;

// A part asked for that the battle does not have.
class MissingBattlePart : public std::logic_error {
public:
    explicit MissingBattlePart(const std::string& which)
        : std::logic_error("the battle has no " + which + " (GameplayScene::Build makes it)") {}
};

class BattleContext : public std::enable_shared_from_this<BattleContext> {
    struct Key {
        explicit Key() = default;
    };

public:
    // The context of a battle about to be built, with the run's managers and the templates its
    // objects are made from.
    [[nodiscard]] static std::shared_ptr<BattleContext> Create(
        GameServices& services, std::shared_ptr<const BattleTemplates> templates);
    BattleContext(Key, GameServices& services, std::shared_ptr<const BattleTemplates> templates);
    ~BattleContext();
    BattleContext(const BattleContext&) = delete;
    BattleContext& operator=(const BattleContext&) = delete;

    // The run's managers. When the game closes they may go before the battle does: a part's
    // last words (a save, a support given back) ask `closing()` first.
    [[nodiscard]] GameServices& services() const;
    [[nodiscard]] bool closing() const { return !services_; }
    [[nodiscard]] BattleSounds& sounds() { return sounds_; }
    // The one-based number of the level being played (the player's choice).
    [[nodiscard]] int levelNumber() const;
    // The player asked for less motion on the screen (false once the game closes).
    [[nodiscard]] bool reducedMotion() const;

    // The parts, each joining as the scene makes it.
    void Join(BattleRules& rules);
    void Join(BattleHud& hud);
    void Join(BattlePools& pools);
    void Join(ZombieSpawner& spawner);
    void Join(CameraShake& camera);
    void Join(Soldier& soldier);
    void Join(SupportThrower& supports);
    // The home, the piece of the defence line that is part of every battlefield.
    void JoinHome(DefenseLook& home);
    // The level driver, once its record is loaded: from now on the tools see the battle.
    void Join(LevelDriver& level);
    // Every part the scene makes is there; throws naming the first that is not.
    void Seal() const;

    [[nodiscard]] BattleRules& rules() const;
    [[nodiscard]] BattleHud& hud() const;
    [[nodiscard]] BattlePools& pools() const;
    [[nodiscard]] ZombieSpawner& spawner() const;
    [[nodiscard]] CameraShake& camera() const;
    [[nodiscard]] Soldier& soldier() const;
    [[nodiscard]] SupportThrower& supports() const;
    [[nodiscard]] DefenseLook& home() const;
    // The level driver, or nullptr before the battlefield is placed.
    [[nodiscard]] LevelDriver* level() const;
    // The level driver, for the parts that run only once the battlefield is there (a wave
    // that ends, a start target that blows up).
    [[nodiscard]] LevelDriver& levelDriver() const;

    // A copy of the battle's template at `path`, made where it is told. A battle without that
    // template is built wrong: it throws MissingBattlePart, naming the path.
    engine::GameObject& Instantiate(std::string_view path, engine::Vec3 position = {},
                                    float rotation = 0.0f, engine::Transform* parent = nullptr);
    // The same for a caller that has a way on without the copy: nullptr when the battle has no
    // such template.
    engine::GameObject* TryInstantiate(std::string_view path, engine::Vec3 position = {},
                                       float rotation = 0.0f, engine::Transform* parent = nullptr);
    [[nodiscard]] bool HasTemplate(std::string_view path) const;

    // What the tools see of the battle.
    [[nodiscard]] const BattleState& view() const { return view_; }

private:
    engine::Ref<GameServices> services_;
    std::shared_ptr<const BattleTemplates> templates_;
    BattleSounds sounds_;
    BattleView view_;
    // The parts, by kind (each accessor knows its own).
    engine::Ref<engine::Component> rules_;
    engine::Ref<engine::Component> hud_;
    engine::Ref<engine::Component> pools_;
    engine::Ref<engine::Component> spawner_;
    engine::Ref<engine::Component> camera_;
    engine::Ref<engine::Component> soldier_;
    engine::Ref<engine::Component> supports_;
    engine::Ref<engine::Component> home_;
    engine::Ref<engine::Component> level_;
};

}  // namespace game
