#include "game/battle/LevelDriver.h"

#include <string>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleController.h"
#include "game/battle/StartTarget.h"
#include "game/battle/ZombieSpawner.h"
#include "game/battle/zombies/Zombie.h"
#include "game/foundation/EventHub.h"
#include "game/progress/PlayerProgress.h"

namespace game {
namespace {

using E = Kinds;
using GAME_STATUS = BattleController::GAME_STATUS;

constexpr const char* kRecordPrefix = "Levels/Configs/Level_";
constexpr const char* kDefaultRecord = "Levels/Configs/Level_default";

std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& name) {
    return name.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(name);
}

}  // namespace

engine::Ref<LevelDriver> LevelDriver::Instance;

int LevelDriver::LevelNumber() {
    PlayerProgress* manager = PlayerProgress::Instance.Get();
    return manager ? manager->Record().iCurrentLevel + 1 : 1;
}

void LevelDriver::Awake() {
    EventHub::PostStartLevel();
    if (!Instance) Instance = this;
    LEVEL_DATA = engine::Resources::Load<LevelData>(kRecordPrefix + std::to_string(LevelNumber()));
    if (!LEVEL_DATA) LEVEL_DATA = engine::Resources::Load<LevelData>(kDefaultRecord);
    if (!LEVEL_DATA) {
        engine::Log::Error("level ", LevelNumber(), ": no level record and no default record");
        LEVEL_DATA = std::make_shared<LevelData>();
    }
    if (auto* frame = BACKGROUND_FRAME.Get())
        frame->SetSprite(LoadSprite(LEVEL_DATA->sprBackgroundFrame));
    if (auto* background = BACKGROUND.Get())
        background->SetSprite(LoadSprite(LEVEL_DATA->sprBackground));
}

void LevelDriver::Start() {
    SetZombieInLevel();
    if (ZombieSpawner* spawner = ZombieSpawner::Instance.Get()) {
        spawner->InitPool(LIST_ZOMBIE_IN_LEVEL);
    }
    ConfigWave();
}

void LevelDriver::OnDisable() {
    if (Instance.Get() == this) Instance.Reset();
}

void LevelDriver::OnTriggerEnter2D(engine::Collider2D& other) {
    if (Zombie* zombie = other.gameObject().GetComponent<Zombie>()) {
        zombie->SetStatus(E::ZOMBIE_STATUS::attack);
    }
}

void LevelDriver::SetZombieInLevel() {
    ZombieSpawner* spawner = ZombieSpawner::Instance.Get();
    if (!spawner) return;
    for (const LevelData::Zombie& entry : LEVEL_DATA->LIST_ZOMBIE_IN_LEVEL) {
        ZombieData* record = spawner->GetZombie(entry.ZOMBIE);
        if (record && !record->bIsBoss) LIST_ZOMBIE_IN_LEVEL.push_back(record);
    }
}

void LevelDriver::ConfigWave() {
    for (int w = 0; w < LEVEL_DATA->iTotalWave; ++w) {
        Wave& wave = LIST_WAVE.emplace_back();
        wave.Init(w, LEVEL_DATA->iTotalWave, LIST_ZOMBIE_IN_LEVEL, *LEVEL_DATA);
    }
    iTotalZombie = GetTotalZombieInLevel();
}

int LevelDriver::GetTotalZombieInLevel() const {
    int total = 0;
    for (const Wave& wave : LIST_WAVE)
        total += wave.GetTotalZombie();
    return total;
}

void LevelDriver::LoadWave() {
    StartRoutine(ieLoadWave());
}

engine::Routine LevelDriver::ieLoadWave() {
    co_await engine::WaitForSeconds{kFirstWait};
    BattleController* controller = BattleController::Instance.Get();
    if (!controller || controller->eGameStatus != GAME_STATUS::playing) co_return;
    ++iCurrentWave;
    if (iCurrentWave == LEVEL_DATA->iTotalWave) {
        controller->SetGameStatus(GAME_STATUS::victory);
        co_return;
    }
    EventHub::PostStartNewWave();
    if (iCurrentWave < 0 || iCurrentWave >= static_cast<int>(LIST_WAVE.size())) co_return;
    const Wave& wave = LIST_WAVE[static_cast<std::size_t>(iCurrentWave)];
    if (ZombieSpawner* spawner = ZombieSpawner::Instance.Get()) {
        spawner->iTotalZombieInWave = wave.GetTotalZombie();
    }
    bool lastWave = iCurrentWave == static_cast<int>(LIST_WAVE.size()) - 1;
    for (const WaveGroup& unit : wave.LIST_UNIT_WAVE) {
        co_await engine::WaitForSeconds{kReleaseWait};
        for (int j = 0; j < unit.iNumber; ++j) {
            engine::Vec2 spawn{kSpawnX, engine::Random::Range(kSpawnYMin, kSpawnYMax)};
            if (j == kBossJoinsAt && !LEVEL_DATA->prefabBoss.empty() && !IsBossComming &&
                lastWave) {
                ReleaseBoss(spawn);
            }
            Release(unit, spawn);
            co_await engine::WaitForSeconds{kReleaseWait};
        }
    }
}

void LevelDriver::Release(const WaveGroup& unit, engine::Vec2 spawn) {
    ZombieSpawner* spawner = ZombieSpawner::Instance.Get();
    Zombie* zombie = spawner ? spawner->GetZombieInPool(unit._ZombieData->eZombie) : nullptr;
    _tempZombie = zombie;
    if (!zombie) {
        // A kind whose template is missing still counts as released and killed, so that the
        // wave can end.
        if (spawner) --spawner->iTotalZombieInWave;
        return;
    }
    bool special =
        static_cast<float>(engine::Random::Range(0, 100)) <= LEVEL_DATA->iConfigSpecialStatus;
    zombie->Init(spawn, special);
    const LevelData::Zombie* config = unit._ZombieDataConfig;
    ZombieGear& gear = zombie->ITEM_SYSTEM;
    gear.SetItem(config && config->IsHat() ? config->eHat : E::HAT_OF_ZOMBIE::NO_HAT);
    gear.SetItem(config && config->IsWeapon() ? config->eWeapon : E::WEAPON_OF_ZOMBIE::NO_WEAPON);
    gear.SetItem(config && config->IsShield() ? config->eShield : E::SHIELD_OF_ZOMBIE::NO_SHIELD);
    zombie->HEALTH = ZombieHealth(zombie);
    ++iCountZombie;
    if (BattleController* controller = BattleController::Instance.Get()) {
        controller->m_ZombieWaveBar.UpdateBar(static_cast<float>(iCountZombie) /
                                              static_cast<float>(iTotalZombie));
    }
    zombie->gameObject().SetActive(true);
}

void LevelDriver::ReleaseBoss(engine::Vec2 spawn) {
    IsBossComming = true;
    ZombieSpawner* spawner = ZombieSpawner::Instance.Get();
    if (spawner) ++spawner->iTotalZombieInWave;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(LEVEL_DATA->prefabBoss);
    Zombie* boss = nullptr;
    if (prefab) {
        engine::GameObject& copy = engine::Instantiate(*prefab, engine::Vec3(spawn, 0.0f), 0.0f);
        boss = copy.GetComponent<Zombie>();
    }
    if (!boss) {
        engine::Log::Error("level ", LevelNumber(), ": the boss template \"",
                           LEVEL_DATA->prefabBoss, "\" makes no zombie");
        if (spawner) --spawner->iTotalZombieInWave;
        return;
    }
    _boss = boss;
    boss->Init(spawn, false);
    boss->HEALTH = ZombieHealth(boss);
}

std::optional<engine::Vec2> LevelDriver::StartTargetPosition() const {
    std::vector<StartTarget*> targets;
    gameObject().GetComponentsInChildren(targets);
    if (targets.empty()) return std::nullopt;
    return targets.front()->transform().position().xy();
}

void LevelDriver::GetTotalZombieInThisLevel() const {
    engine::Log::Info("TOTAL ZOMBIE IN THIS LEVEL: ", GetTotalZombieInLevel());
}

void LevelDriver::GetTotalZombieHPInThisLevel() const {
    int total = 0;
    for (std::size_t w = 0; w < LIST_WAVE.size(); ++w) {
        for (const WaveGroup& unit : LIST_WAVE[w].LIST_UNIT_WAVE) {
            total += unit.iNumber * unit._ZombieData->GetHp(LevelNumber(), static_cast<int>(w) + 1);
        }
    }
    engine::Log::Info("TOTAL ZOMBIE' HP IN THIS LEVEL: ", total);
}

}  // namespace game
