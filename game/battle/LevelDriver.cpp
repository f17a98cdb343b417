/*
 * Runs a level from its record: waking loads the record and dresses the battlefield, starting
 * fills the zombie pools and composes the waves, and each call for the next wave starts a routine
 * that releases one wave over time. The order matters, because the waves are built from the record
 * and the routine indexes the finished list. The spawner keeps the count of zombies left, so
 * whatever is released, added or skipped here has to be reported to it. Asking for a wave beyond
 * the last one is what wins the battle.
 */
#include "game/battle/LevelDriver.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattleRules.h"
#include "game/battle/StartTarget.h"
#include "game/battle/ZombieSpawner.h"
#include "game/foundation/EventHub.h"

namespace game {
namespace {

using E = Kinds;
using GAME_STATUS = BattleRules::GAME_STATUS;

constexpr const char* kRecordPrefix = "Levels/Configs/Level_";
constexpr const char* kDefaultRecord = "Levels/Configs/Level_default";

// An empty name means no picture and yields a null sprite without a resource lookup.
std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& name) {
    return name.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(name);
}

}  // namespace

// Missing renderers are refused here by throwing, which lets Awake use both without testing them.
LevelDriver::LevelDriver(BattleContext& battle, engine::Ref<engine::SpriteRenderer> background,
                         engine::Ref<engine::SpriteRenderer> frame)
    : battle_(battle.shared_from_this()),
      background_(std::move(background)),
      frame_(std::move(frame)) {
    // The battlefield's template builds both.
    if (!background_) throw MissingBattlePart("battlefield's background renderer");
    if (!frame_) throw MissingBattlePart("battlefield's frame renderer");
}

void LevelDriver::Awake() {
    EventHub::PostStartLevel();
    const int number = battle_->levelNumber();
    std::shared_ptr<const LevelData> record =
        engine::Resources::Load<LevelData>(kRecordPrefix + std::to_string(number));
    if (!record) record = engine::Resources::Load<LevelData>(kDefaultRecord);
    if (!record) {
        engine::Log::Error("level ", number, ": no level record and no default record");
        // An empty record stands in, so record_ is never null afterwards and the later methods
        // read it unchecked.
        record = std::make_shared<LevelData>();
    }
    record_ = std::move(record);
    frame_->SetSprite(LoadSprite(record_->sprBackgroundFrame));
    background_->SetSprite(LoadSprite(record_->sprBackground));
    // Joining comes last, so the context receives a driver whose record is already set.
    battle_->Join(*this);
}

void LevelDriver::Start() {
    ZombieSpawner& spawner = battle_->spawner();
    for (const LevelData::Zombie& entry : record_->LIST_ZOMBIE_IN_LEVEL) {
        ZombieData* kind = spawner.Record(entry.ZOMBIE);
        // Unknown kinds are skipped, and so are bosses, which enter through the record's
        // prefabBoss instead. The list must be complete before the pools and waves are made from
        // it.
        if (kind && !kind->bIsBoss) kinds_.push_back(kind);
    }
    spawner.FillPools(kinds_);
    for (int w = 0; w < record_->iTotalWave; ++w)
        waves_.emplace_back().Compose(w, kinds_, *record_);
    for (const Wave& wave : waves_)
        zombiesInLevel_ += wave.zombieCount();
}

void LevelDriver::OnTriggerEnter2D(engine::Collider2D& other) {
    // Whatever touches this trigger without being a zombie is ignored; a zombie that reaches it
    // stops walking and attacks.
    if (Zombie* zombie = other.gameObject().GetComponent<Zombie>()) {
        zombie->SetStatus(E::ZOMBIE_STATUS::attack);
    }
}

void LevelDriver::NextWave() {
    StartRoutine(RunWave());
}

engine::Routine LevelDriver::RunWave() {
    co_await engine::WaitForSeconds{kFirstWait};
    BattleRules& rules = battle_->rules();
    // Tested after the wait, because the status may have changed meanwhile. Leaving here keeps
    // wave_ where it was.
    if (!rules.playing()) co_return;
    ++wave_;
    // With iTotalWave at 3, waves 0 to 2 are fought and the call that brings wave_ to 3 declares
    // victory.
    if (wave_ == record_->iTotalWave) {
        rules.SetGameStatus(GAME_STATUS::victory);
        co_return;
    }
    EventHub::PostStartNewWave();
    if (wave_ < 0 || wave_ >= static_cast<int>(waves_.size())) co_return;
    // This reference is held across the waits below, so waves_ must not grow or shrink once Start
    // has filled it.
    const Wave& wave = waves_[static_cast<std::size_t>(wave_)];
    battle_->spawner().BeginWave(wave.zombieCount());
    bool lastWave = wave_ == static_cast<int>(waves_.size()) - 1;
    for (const WaveGroup& group : wave.groups()) {
        co_await engine::WaitForSeconds{kReleaseWait};
        for (int j = 0; j < group.count; ++j) {
            engine::Vec2 spawn{kSpawnX, engine::Random::Range(kSpawnYMin, kSpawnYMax)};
            // j restarts with every group, so bossReleased_ is what keeps a second group of the
            // last wave from bringing another boss. The boss shares the spawn point of the zombie
            // released right after it.
            if (j == kBossJoinsAt && !record_->prefabBoss.empty() && !bossReleased_ && lastWave) {
                ReleaseBoss(spawn);
            }
            Release(group, spawn);
            co_await engine::WaitForSeconds{kReleaseWait};
        }
    }
}

void LevelDriver::Release(const WaveGroup& group, engine::Vec2 spawn) {
    ZombieSpawner& spawner = battle_->spawner();
    Zombie* zombie = spawner.TakeZombie(group.record->eZombie);
    if (!zombie) {
        // A kind whose template is missing still counts as released and killed, so that the
        // wave can end.
        spawner.CountOut();
        return;
    }
    bool special =
        static_cast<float>(engine::Random::Range(0, 100)) <= record_->iConfigSpecialStatus;
    zombie->Release(spawn, special);
    // The gear's chances are drawn once the zombie is on its way.
    const LevelData::Zombie* entry = group.entry;
    Zombie::Gear gear;
    // The pieces are decided separately, so one zombie may carry none of them or several. Without
    // an entry the gear stays empty.
    if (entry && entry->IsHat()) gear.hat = entry->eHat;
    if (entry && entry->IsWeapon()) gear.weapon = entry->eWeapon;
    if (entry && entry->IsShield()) gear.shield = entry->eShield;
    zombie->Equip(gear);
    ++released_;
}

void LevelDriver::ReleaseBoss(engine::Vec2 spawn) {
    // Set before the template is tried, so a failed boss is reported once and not attempted again
    // by later groups.
    bossReleased_ = true;
    engine::GameObject* copy =
        battle_->TryInstantiate(record_->prefabBoss, engine::Vec3(spawn, 0.0f));
    Zombie* boss = copy ? copy->GetComponent<Zombie>() : nullptr;
    if (!boss) {
        engine::Log::Error("level ", battle_->levelNumber(), ": the boss template \"",
                           record_->prefabBoss, "\" makes no zombie");
        return;
    }
    // BeginWave was given only the count of the wave's groups, so the boss adds itself; otherwise
    // the wave could be counted as finished with the boss still standing.
    battle_->spawner().CountIn();
    boss_ = boss;
    boss->Release(spawn, false);
    boss->Equip({});
}

std::optional<engine::Vec2> LevelDriver::startTargetPosition() const {
    std::vector<StartTarget*> targets;
    // Searched afresh on each call instead of being remembered, so no pointer to a removed target
    // is kept. If there are several, the first found answers.
    gameObject().GetComponentsInChildren(targets);
    if (targets.empty()) return std::nullopt;
    return targets.front()->transform().position().xy();
}

}  // namespace game
