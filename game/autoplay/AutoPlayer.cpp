#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "game/battle/BattleController.h"
#include "game/battle/LevelDriver.h"
#include "game/battle/StartTarget.h"
#include "game/battle/defense/SupportThrower.h"
#include "game/battle/player/GunSlotButton.h"
#include "game/battle/player/Soldier.h"
#include "game/catalogue/GunData.h"
#include "game/catalogue/SupportData.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/EventHub.h"
#include "game/progress/PlayerProgress.h"

namespace game {
namespace {

using GAME_STATUS = BattleController::GAME_STATUS;
using INPUT_TYPE = BattleController::INPUT_TYPE;
using SUPPORT = Kinds::SUPPORT;
using WEAPON = Kinds::WEAPON;
using engine::Vec2;

// The popup stamps its stars in this much real time after the end.
constexpr double kWaitForStars = 3.5;
// How often the bot thinks again about its gun, a throw and a reload.
constexpr double kGunCheckEvery = 0.5;
constexpr double kThrowEvery = 2.0;
constexpr double kReloadEvery = 3.0;
// The guns' spread, as a player learns it: shots land within this of the aim.
constexpr float kSpread = 1.3f;
// A finger meant for the field stays off the soldier's strip and the bottom panel (a touch
// there belongs to the panel): the lowest zombies are aimed at from just above it.
constexpr float kFieldLeft = -5.9f;
constexpr float kPanelLeft = -5.6f;
constexpr float kPanelRight = 3.2f;
constexpr float kAbovePanel = -3.3f;

Vec2 OnTheField(Vec2 p) {
    p.x = std::max(p.x, kFieldLeft);
    if (p.x > kPanelLeft && p.x < kPanelRight) p.y = std::max(p.y, kAbovePanel);
    return p;
}

double GameNow() {
    return engine::Engine::Current().clock().time();
}

double RealNow() {
    return engine::Engine::Current().clock().unscaledTime();
}

// How fast a gun's shot reaches its point, so the bot aims where the zombie will be.
float ShotSpeed(WEAPON gun) {
    switch (gun) {
        case WEAPON::stun_gun:
            return 1000.0f;
        case WEAPON::firegun:
            return 15.0f;
        case WEAPON::shotgun:
        case WEAPON::shotgun2barrel:
            return 26.0f;
        case WEAPON::bazoka:
            return 20.0f;
        default:
            return 32.0f;
    }
}

// What a gun does in a second against the zombie it is aimed at.
float Worth(const GunData& gun) {
    float hits = std::min(1.0f, (gun.fRangeOfBullet / kSpread) * (gun.fRangeOfBullet / kSpread));
    float damage = static_cast<float>(gun.GetDamage(gun.State().eLevel));
    // A flame's damage burns away over four seconds and does not stack.
    if (gun.State().eWeapon == WEAPON::firegun) return damage / 3.75f * std::max(hits, 0.5f);
    return damage * hits / (2.0f * std::max(gun.fTimeloadOfBullet, 1.0f / 60.0f));
}

engine::Button* SlotOf(const GunData& gun) {
    BattleController* battle = BattleController::Instance.Get();
    engine::GameObject* panel = battle ? battle->PANEL_WEAPON.Get() : nullptr;
    if (!panel) return nullptr;
    std::vector<GunSlotButton*> slots;
    panel->GetComponentsInChildren(slots, true);
    for (GunSlotButton* slot : slots) {
        if (slot->GUN_DATA == &gun) return slot->buChoose.Get();
    }
    return nullptr;
}

bool PanelShows(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeSelf();
}

}  // namespace

std::string AutoPlayer::Result::Line() const {
    char text[200];
    std::snprintf(
        text, sizeof text,
        "lastline: autoplay level %d difficulty %s: %s after %.1f s, line %d/%d, stars %d", level,
        std::string(EnumName(difficulty)).c_str(),
        finished ? (victory ? "victory" : "gameover") : "unfinished", seconds, line, lineMax,
        stars);
    return text;
}

AutoPlayer& AutoPlayer::Create(std::function<void(const std::string&, bool)> tell) {
    engine::GameObject& object = engine::CreateGameObject("AutoPlayer");
    engine::DontDestroyOnLoad(&object);
    AutoPlayer& bot = object.AddComponent<AutoPlayer>();
    bot.onResult = [tell = std::move(tell)](const Result& result) {
        if (tell) tell(result.Line(), result.finished);
    };
    return bot;
}

void AutoPlayer::OnEnable() {
    EventHub::OnZombieBorn.Subscribe(this, &AutoPlayer::HandleZombieBorn);
    EventHub::OnGameWin.Subscribe(this, &AutoPlayer::HandleGameWin);
    EventHub::OnGameOver.Subscribe(this, &AutoPlayer::HandleGameOver);
}

void AutoPlayer::OnDisable() {
    EventHub::OnZombieBorn.Unsubscribe(this, &AutoPlayer::HandleZombieBorn);
    EventHub::OnGameWin.Unsubscribe(this, &AutoPlayer::HandleGameWin);
    EventHub::OnGameOver.Unsubscribe(this, &AutoPlayer::HandleGameOver);
}

void AutoPlayer::HandleZombieBorn(Zombie& _zombie) {
    for (const auto& known : known_) {
        if (known.Get() == &_zombie) return;
    }
    known_.emplace_back(&_zombie);
}

void AutoPlayer::HandleGameWin() {
    Ended(true);
}

void AutoPlayer::HandleGameOver() {
    Ended(false);
}

void AutoPlayer::LateUpdate() {
    if (!finger_.Busy()) Play();
    finger_.PlayNext();
}

// ---- one look, one decision ----------------------------------------------------------------

void AutoPlayer::Play() {
    if (told_) return;
    if (victory_) {
        Finish();
        return;
    }
    BattleController* battle = BattleController::Instance.Get();
    Soldier* soldier = Soldier::Instance.Get();
    if (!battle || !soldier || !soldier->WEAPON_MANAGER.CURRENT_WEAPON) return;
    if (startedAt_ < 0.0) startedAt_ = GameNow();
    if (GameNow() - startedAt_ > kGiveUpAfter) {
        Finish();
        return;
    }
    if (battle->eGameStatus != GAME_STATUS::playing) {
        finger_.Lift();
        return;
    }
    // Still aiming a support (a throw that did not come off): let it go where it points.
    if (battle->eInputType == INPUT_TYPE::using_support) {
        finger_.Lift();
        return;
    }
    LookAtTheField();
    if (ThrowSomething() || TakeBestGun()) return;
    if (std::optional<Vec2> aim = Aim()) {
        // A press that came down on the head-up display does not fire: press again.
        if (finger_.Down() && engine::Input::IsFingerOverUi()) finger_.Lift();
        finger_.HoldAt(*aim);
    } else {
        finger_.Lift();
        ReloadIfIdle();
    }
}

void AutoPlayer::LookAtTheField() {
    startTarget_.reset();
    LevelDriver* level = LevelDriver::Instance.Get();
    if (level && !target_) target_ = level->gameObject().GetComponentInChildren<StartTarget>();
    if (const StartTarget* target = target_.Get();
        target && target->gameObject().activeInHierarchy())
        startTarget_ = target->transform().position().xy();
    field_.clear();
    for (const auto& known : known_) {
        const Zombie* zombie = known.Get();
        if (!zombie || !zombie->ALIVE || !zombie->gameObject().activeInHierarchy()) continue;
        if (!zombie->CheckZombieOnGameplay()) continue;
        bool walking = zombie->eStatus == Kinds::ZOMBIE_STATUS::moving;
        field_.push_back({zombie->CenterPosition(), walking ? zombie->fCURRENT_SPEED() : 0.0f,
                          zombie->DATA && zombie->DATA->bIsBoss});
    }
}

std::optional<Vec2> AutoPlayer::Aim() const {
    if (startTarget_) return startTarget_;
    if (field_.empty()) return std::nullopt;
    // The one nearest the line is the danger.
    const Seen& nearest = *std::min_element(field_.begin(), field_.end(),
                                            [](auto& a, auto& b) { return a.at.x < b.at.x; });
    const GunData* gun = Soldier::Instance->WEAPON_MANAGER.CURRENT_GUN_DATA;
    Vec2 from = Soldier::Instance->GetCurrentPos();
    float flight = Vec2::Distance(from, nearest.at) / ShotSpeed(gun->State().eWeapon);
    return OnTheField({nearest.at.x - nearest.speed * flight, nearest.at.y});
}

std::pair<Vec2, int> AutoPlayer::Crowd(float radius) const {
    std::pair<Vec2, int> best{{}, 0};
    for (const Seen& centre : field_) {
        int count = 0;
        Vec2 sum{};
        for (const Seen& other : field_) {
            if (Vec2::Distance(centre.at, other.at) > radius) continue;
            ++count;
            sum += other.at;
        }
        if (count > best.second) best = {sum / static_cast<float>(count), count};
    }
    return best;
}

bool AutoPlayer::ThrowSomething() {
    SupportThrower* supports = SupportThrower::Instance.Get();
    BattleController* battle = BattleController::Instance.Get();
    if (!supports || supports->bSupporting || battle->eInputType != INPUT_TYPE::shooting) {
        return false;
    }
    if (GameNow() - lastThrow_ < kThrowEvery || field_.size() < 3) return false;
    auto stock = [&](SUPPORT kind) {
        SupportButtons::Slot* unit = supports->SUPPORT_UI.GetSupportUI(kind);
        return unit && unit->DATA && unit->DATA->State().iCurrentValue > 0 ? unit : nullptr;
    };
    const float line = Soldier::Instance->DEFENSE_MANAGER.GetFactorDefense();
    // The biggest blast for the biggest crowd, or when the line is in danger.
    struct Choice {
        SUPPORT kind;
        float radius;
        int least;
    };
    const Choice choices[] = {
        {SUPPORT::big_bomb, 3.0f, line < 0.5f ? 4 : 8},
        {SUPPORT::grenade, 1.3f, 4},
        {SUPPORT::poison, 1.6f, 4},
        {SUPPORT::freeze, 1.8f, line < 0.7f ? 3 : 5},
    };
    for (const Choice& choice : choices) {
        SupportButtons::Slot* unit = stock(choice.kind);
        if (!unit || !unit->buUse) continue;
        auto [at, count] = Crowd(choice.radius);
        if (count < choice.least) continue;
        // The crowd walks on while the support flies.
        float speed = 0.0f;
        for (const Seen& seen : field_)
            speed = std::max(speed, seen.speed);
        Vec2 point = OnTheField({at.x - speed * 0.6f, at.y});
        if (!PanelShows(battle->PANEL_SUPPORT)) finger_.Press(*battle->buCallSupport);
        finger_.Press(*unit->buUse);
        finger_.PressAndHold(point, 2);
        finger_.Lift();
        finger_.Press(*battle->buCallSupport);
        lastThrow_ = GameNow();
        return true;
    }
    return false;
}

bool AutoPlayer::TakeBestGun() {
    if (GameNow() - lastGunCheck_ < kGunCheckEvery) return false;
    lastGunCheck_ = GameNow();
    Soldier& soldier = *Soldier::Instance;
    const GunData* current = soldier.WEAPON_MANAGER.CURRENT_GUN_DATA;
    // The rockets are kept for crowds and bosses, and bought ammunition for when the field
    // fills or the zombies come close: a calm field is the starting gun's.
    bool boss = std::any_of(field_.begin(), field_.end(), [](auto& s) { return s.boss; });
    bool bigTarget = Crowd(1.6f).second >= 3 || boss;
    bool close = std::any_of(field_.begin(), field_.end(), [](auto& s) { return s.at.x < 1.0f; });
    bool calm = !boss && !close && field_.size() <= 5;
    GunData* best = nullptr;
    for (const SoldierGuns::Gun& weapon : soldier.WEAPON_MANAGER.LIST_WEAPON) {
        GunData* gun = weapon.GUN_DATA;
        if (gun->State().iCurrentAmmo <= 0) continue;
        if (gun->State().eWeapon == WEAPON::bazoka && !bigTarget) continue;
        if (calm && !gun->State().bIsDefaultGun) continue;
        if (!best || Worth(*gun) > Worth(*best)) best = gun;
    }
    if (!best || best == current) return false;
    bool currentUsable = current && current->State().iCurrentAmmo > 0 &&
                         !(current->State().eWeapon == WEAPON::bazoka && !bigTarget) &&
                         !(calm && !current->State().bIsDefaultGun);
    if (currentUsable && Worth(*best) < 1.2f * Worth(*current)) return false;
    engine::Button* slot = SlotOf(*best);
    BattleController* battle = BattleController::Instance.Get();
    if (!slot) return false;
    if (!PanelShows(battle->PANEL_WEAPON)) finger_.Press(*battle->buCallSupport);
    finger_.Press(*slot);
    return true;
}

bool AutoPlayer::ReloadIfIdle() {
    GunHand* hand = Soldier::Instance->WEAPON_MANAGER.CURRENT_WEAPON.Get();
    BattleController* battle = BattleController::Instance.Get();
    if (!hand || !battle->buResetGun || hand->bLOADING_MAGAZINE()) return false;
    if (hand->iAmmoInMagazine >= hand->magazineCapacity) return false;
    if (GameNow() - lastReload_ < kReloadEvery) return false;
    lastReload_ = GameNow();
    finger_.Press(*battle->buResetGun);
    return true;
}

// ---- the end --------------------------------------------------------------------------------

void AutoPlayer::Ended(bool victory) {
    if (victory_) return;
    victory_ = victory;
    endedAt_ = GameNow();
    endedRealAt_ = RealNow();
}

void AutoPlayer::Finish() {
    finger_.Lift();
    bool finished = victory_.has_value();
    if (finished && RealNow() - endedRealAt_ < kWaitForStars) return;
    told_ = true;
    Result result;
    result.finished = finished;
    result.victory = finished && *victory_;
    result.seconds = (finished ? endedAt_ : GameNow()) - std::max(startedAt_, 0.0);
    if (PlayerProgress* data = PlayerProgress::Instance.Get()) {
        result.level = data->Record().iCurrentLevel + 1;
        result.difficulty = data->Record().CURRENT_DIFFICULTY;
        if (result.victory) result.stars = std::max(data->CalculateStar(), 0);
    }
    if (Soldier* soldier = Soldier::Instance.Get()) {
        result.line = static_cast<int>(soldier->DEFENSE_MANAGER.fCurrentDefense);
        result.lineMax = static_cast<int>(soldier->DEFENSE_MANAGER.fTotalDefense);
    }
    if (onResult) onResult(result);
}

}  // namespace game
