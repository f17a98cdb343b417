/*
 * Runs one level from its record to victory. Awake picks the record, Start turns it into kinds,
 * pools and waves, and from then on LoadWave drives the battle; the zombie spawner calls it again
 * when a wave's count of living zombies runs out. Each run of the routine moves iCurrentWave on by
 * one and feeds that wave's groups from the spawner's pools. The spawner's iTotalZombieInWave ties
 * the two together: it is set here for the whole wave and counted down there as zombies die.
 */
#include "game/battle/TheLevel.h"

#include <string>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "game/battle/MainCode_Gameplay.h"
#include "game/battle/StartLevel.h"
#include "game/battle/TheZombieManager.h"
#include "game/battle/zombies/Zombie.h"
#include "game/foundation/TheEventManager.h"
#include "game/progress/TheDataManager.h"

namespace game {
namespace {

using E = TheEnumManager;
using GAME_STATUS = MainCode_Gameplay::GAME_STATUS;

constexpr const char* kRecordPrefix = "Levels/Configs/Level_";
constexpr const char* kDefaultRecord = "Levels/Configs/Level_default";

std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& name) {
    return name.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(name);
}

}  // namespace

engine::Ref<TheLevel> TheLevel::Instance;

// The saved iCurrentLevel counts from 0, so a stored 4 is level 5. Without a data manager the
// level is taken to be 1.
int TheLevel::LevelNumber() {
    TheDataManager* manager = TheDataManager::Instance.Get();
    return manager ? manager->THE_DATA_PLAYER().iCurrentLevel + 1 : 1;
}

void TheLevel::Awake() {
    TheEventManager::PostEvent_OnStartLevel();
    if (!Instance) Instance = this;
    // For level 5 this asks for "Levels/Configs/Level_5"; a level without its own record falls
    // back to the default one.
    LEVEL_DATA = engine::Resources::Load<LevelData>(kRecordPrefix + std::to_string(LevelNumber()));
    if (!LEVEL_DATA) LEVEL_DATA = engine::Resources::Load<LevelData>(kDefaultRecord);
    if (!LEVEL_DATA) {
        engine::Log::Error("level ", LevelNumber(), ": no level record and no default record");
        // The rest of the class reads LEVEL_DATA without a null check, so an empty record has to
        // stand in when both loads fail.
        LEVEL_DATA = std::make_shared<LevelData>();
    }
    if (auto* frame = BACKGROUND_FRAME.Get())
        frame->SetSprite(LoadSprite(LEVEL_DATA->sprBackgroundFrame));
    if (auto* background = BACKGROUND.Get())
        background->SetSprite(LoadSprite(LEVEL_DATA->sprBackground));
}

void TheLevel::Start() {
    // The kinds must be listed first: the pools and the waves are both built from
    // LIST_ZOMBIE_IN_LEVEL. The spawner must already be awake, because its catalogue lookup finds
    // nothing before that.
    SetZombieInLevel();
    if (TheZombieManager* spawner = TheZombieManager::Instance.Get()) {
        spawner->InitPool(LIST_ZOMBIE_IN_LEVEL);
    }
    ConfigWave();
}

void TheLevel::OnDisable() {
    // Only the level that holds Instance clears it; a second one going away must not unhook the
    // live one.
    if (Instance.Get() == this) Instance.Reset();
}

void TheLevel::OnTriggerEnter2D(engine::Collider2D& other) {
    if (Zombie* zombie = other.gameObject().GetComponent<Zombie>()) {
        zombie->SetStatus(E::ZOMBIE_STATUS::attack);
    }
}

void TheLevel::SetZombieInLevel() {
    TheZombieManager* spawner = TheZombieManager::Instance.Get();
    if (!spawner) return;
    for (const LevelData::Zombie& entry : LEVEL_DATA->LIST_ZOMBIE_IN_LEVEL) {
        ZombieData* record = spawner->GetZombie(entry.ZOMBIE);
        // Bosses are kept out of the random draw, since the boss comes separately from prefabBoss.
        // A kind listed twice is added twice and so is drawn twice as often. The pointers lead
        // into the spawner's catalogue, which must not be resized while the level runs.
        if (record && !record->bIsBoss) LIST_ZOMBIE_IN_LEVEL.push_back(record);
    }
}

void TheLevel::ConfigWave() {
    for (int w = 0; w < LEVEL_DATA->iTotalWave; ++w) {
        Wave& wave = LIST_WAVE.emplace_back();
        wave.Init(w, LEVEL_DATA->iTotalWave, LIST_ZOMBIE_IN_LEVEL, *LEVEL_DATA);
    }
    // Counts the planned zombies of every wave, without the boss. Three waves give 10 + 20 + 30 =
    // 60, the full length of the wave bar.
    iTotalZombie = GetTotalZombieInLevel();
}

int TheLevel::GetTotalZombieInLevel() const {
    int total = 0;
    for (const Wave& wave : LIST_WAVE)
        total += wave.GetTotalZombie();
    return total;
}

void TheLevel::LoadWave() {
    StartRoutine(ieLoadWave());
}

engine::Routine TheLevel::ieLoadWave() {
    co_await engine::WaitForSeconds{kFirstWait};
    MainCode_Gameplay* controller = MainCode_Gameplay::Instance.Get();
    // The battle may have ended or paused during the wait, so the status is checked before the
    // wave index moves.
    if (!controller || controller->eGameStatus != GAME_STATUS::playing) co_return;
    ++iCurrentWave;
    // The index starts at -1, so the first run plays wave 0. With three waves the fourth run
    // reaches 3 and wins instead of starting a wave.
    if (iCurrentWave == LEVEL_DATA->iTotalWave) {
        controller->SetGameStartus(GAME_STATUS::victory);
        co_return;
    }
    TheEventManager::PostEvent_OnStartNewWave();
    if (iCurrentWave < 0 || iCurrentWave >= static_cast<int>(LIST_WAVE.size())) co_return;
    // This reference is held across the waits below, so LIST_WAVE must not grow or be cleared
    // while the routine runs.
    const Wave& wave = LIST_WAVE[static_cast<std::size_t>(iCurrentWave)];
    if (TheZombieManager* spawner = TheZombieManager::Instance.Get()) {
        // The whole wave is counted before its first zombie appears. Otherwise killing the early
        // ones quickly would bring the count to 0 and start the next wave during the releases.
        spawner->iTotalZombieInWave = wave.GetTotalZombie();
    }
    bool lastWave = iCurrentWave == static_cast<int>(LIST_WAVE.size()) - 1;
    for (const UnitWave& unit : wave.LIST_UNIT_WAVE) {
        // With the wait after each zombie, this leaves two seconds between groups and one within a
        // group. The first zombie appears 1.5 seconds after LoadWave.
        co_await engine::WaitForSeconds{kReleaseWait};
        for (int j = 0; j < unit.iNumber; ++j) {
            engine::Vec2 spawn{kSpawnX, engine::Random::Range(kSpawnYMin, kSpawnYMax)};
            // Index 2 is the group's third zombie. Every group of the last wave passes here, and
            // IsBossComming keeps the later ones from bringing the boss again.
            if (j == kBossJoinsAt && !LEVEL_DATA->prefabBoss.empty() && !IsBossComming &&
                lastWave) {
                ReleaseBoss(spawn);
            }
            Release(unit, spawn);
            co_await engine::WaitForSeconds{kReleaseWait};
        }
    }
}

void TheLevel::Release(const UnitWave& unit, engine::Vec2 spawn) {
    TheZombieManager* spawner = TheZombieManager::Instance.Get();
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
    ItemsSystem& gear = zombie->ITEM_SYSTEM;
    // Each of the three slots is set on every release, with the NO_ value where the level has no
    // entry or no such gear, because a pooled zombie may have been used before.
    gear.SetItem(config && config->IsHat() ? config->eHat : E::HAT_OF_ZOMBIE::NO_HAT);
    gear.SetItem(config && config->IsWeapon() ? config->eWeapon : E::WEAPON_OF_ZOMBIE::NO_WEAPON);
    gear.SetItem(config && config->IsShield() ? config->eShield : E::SHIELD_OF_ZOMBIE::NO_SHIELD);
    zombie->HEALTH = ZombieHealth(zombie);
    ++iCountZombie;
    if (MainCode_Gameplay* controller = MainCode_Gameplay::Instance.Get()) {
        // The bar shows zombies released, not killed: the 15th of 60 puts it at 0.25.
        controller->m_ZombieWaveBar.UpdateBar(static_cast<float>(iCountZombie) /
                                              static_cast<float>(iTotalZombie));
    }
    // Shown last, once its place, gear and hit points are set.
    zombie->gameObject().SetActive(true);
}

void TheLevel::ReleaseBoss(engine::Vec2 spawn) {
    // Set before the template is loaded, so a failed boss is not tried again by the next group.
    IsBossComming = true;
    TheZombieManager* spawner = TheZombieManager::Instance.Get();
    // The boss is not part of the composed wave, so it is added to the count here; the wave then
    // cannot end while it lives. If no boss can be made, the count is taken back below.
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

std::optional<engine::Vec2> TheLevel::StartTargetPosition() const {
    std::vector<StartLevel*> targets;
    gameObject().GetComponentsInChildren(targets);
    if (targets.empty()) return std::nullopt;
    return targets.front()->transform().position().xy();
}

void TheLevel::GetTotalZombieInThisLevel() const {
    engine::Log::Info("TOTAL ZOMBIE IN THIS LEVEL: ", GetTotalZombieInLevel());
}

void TheLevel::GetTotalZombieHPInThisLevel() const {
    int total = 0;
    for (std::size_t w = 0; w < LIST_WAVE.size(); ++w) {
        for (const UnitWave& unit : LIST_WAVE[w].LIST_UNIT_WAVE) {
            // GetHp is given the wave counted from 1, hence w + 1. The boss belongs to no group,
            // so its hit points are not in the sum.
            total += unit.iNumber * unit._ZombieData->GetHp(LevelNumber(), static_cast<int>(w) + 1);
        }
    }
    engine::Log::Info("TOTAL ZOMBIE' HP IN THIS LEVEL: ", total);
}

}  // namespace game
