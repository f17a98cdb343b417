#include "tests/support/BattleCrowd.h"

#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattleRules.h"
#include "game/battle/StartTarget.h"
#include "game/battle/ZombieSpawner.h"
#include "game/battle/player/Soldier.h"
#include "game/content/BattleChoice.h"
#include "game/content/GameManagers.h"
#include "game/content/battle/GameplayScene.h"
#include "game/foundation/EventHub.h"
#include "game/foundation/Vocabulary.h"
#include "game/services/GameServices.h"
#include "tests/support/InstalledData.h"

namespace testing_support {
namespace {

using E = game::Kinds;

// A shot: from the line to where a zombie stands, then its landing.
struct Shot : engine::Component {
    void Start() override { Aim(); }
    void Update() override {
        engine::Vec2 at = transform().position().xy();
        engine::Vec2 next =
            engine::Vec2::MoveTowards(at, target, 18.0f * engine::Time::deltaTime());
        transform().SetPosition({next.x, next.y, -10.0f});
        if (next == target) {
            game::EventHub::PostBulletCompleted(E::WEAPON::fn_p90, target, 0.4f, 1);
            Aim();
        }
    }
    void Aim() {
        transform().SetPosition({-6.0f, engine::Random::Range(-1.5f, 1.5f), -10.0f});
        const auto& field = *zombies;
        game::Zombie* z = field[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(field.size())))];
        target = z ? z->CenterPosition() : engine::Vec2{3.0f, 0.0f};
    }
    engine::Vec2 target{};
    const std::vector<game::Zombie*>* zombies = nullptr;
};

}  // namespace

BattleCrowd::BattleCrowd(TestWorld::Options options, int level, int crowd, int shots,
                         const std::function<void(game::BattleTemplates&)>& adjust)
    : world(options) {
    data = InstalledData::Records();
    game::DesignerData::Register(data);
    game::GameServices& services = game::GameManagers::Create(*data);
    game::BattleChoice choice;
    choice.level = level;
    services.gameObject().AddComponent<game::ApplyBattleChoice>(services.progress(), choice);
    std::shared_ptr<game::BattleTemplates> templates =
        game::content::GameplayScene::Templates(*data);
    if (adjust) adjust(*templates);
    game::content::GameplayScene::Register(
        services, std::move(templates),
        [this](game::BattleContext& built) { battle = built.shared_from_this(); });
    world.engine().LoadSceneNow(game::SceneName(game::vocab::SceneChanger::SCENE::Gameplay));
    world.Step(2);
    for (game::ZombieData& record : battle->spawner().records())
        record.iHpBase = 100000000;  // they stay on the field however often they are hit
    level_ = battle->level();
    // The crowd is the battle: no wave of the level comes (the start target goes before a shot
    // can land on it), and the deaths it causes count down no wave.
    std::vector<game::StartTarget*> targets;
    level_->gameObject().GetComponentsInChildren(targets, true);
    for (game::StartTarget* target : targets)
        target->gameObject().SetActive(false);
    battle->spawner().BeginWave(1 << 30);
    // Nor does the battle end: the line stands however often it is struck, since a fallen line
    // ends the battle and its popup would hold the rest of the measure still.
    for (auto& piece : battle->soldier().line().pieces())
        piece.hp = 1.0e9f;
    for (int i = 0; i < crowd; ++i)
        zombies.push_back(Release());
    auto bullet = engine::Resources::Load<engine::Sprite>("projectiles/bullet");
    for (int i = 0; i < shots; ++i) {
        engine::GameObject& go = engine::CreateGameObject("shot");
        go.AddComponent<engine::SpriteRenderer>(bullet).SetSortingOrder(50);
        go.AddComponent<Shot>().zombies = &zombies;
    }
    battle->rules().SetGameStatus(game::BattleRules::GAME_STATUS::playing);
}

game::Zombie* BattleCrowd::Release() {
    const auto& kinds = level_->kinds();
    return Release(
        kinds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kinds.size())))]
            ->eZombie);
}

game::Zombie* BattleCrowd::Release(E::ZOMBIE kind) {
    const game::LevelData::Zombie* entry = level_->record().GetZombie(kind);
    game::Zombie* z = battle->spawner().TakeZombie(kind);
    engine::Vec2 at{engine::Random::Range(-4.9f, 9.5f), engine::Random::Range(-4.7f, 2.3f)};
    bool special = engine::Random::Range(0, 100) < 5;
    z->Release(at, special);
    z->Equip({entry->eHat, entry->eWeapon, entry->eShield});
    // On the spot: the walk runs every frame, but the crowd keeps its spread over the field.
    z->SetSpeed(0.0f);
    return z;
}

void BattleCrowd::Churn() {
    // In turn, and one of the same kind in its place: the crowd keeps its make-up and the
    // deaths their rhythm, as a battle at a steady load does, so each pool keeps its size.
    std::size_t i = nextToFall_++ % zombies.size();
    E::ZOMBIE kind = zombies[i]->record().eZombie;
    zombies[i]->health().ReduceHp(1e12f);
    zombies[i] = Release(kind);
}

}  // namespace testing_support
