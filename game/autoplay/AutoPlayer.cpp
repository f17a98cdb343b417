#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"
#include "game/catalogue/GunData.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/EventHub.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/ui/ButtonFinder.h"
#include "game/services/GameServices.h"

namespace game {
namespace {

using GAME_STATUS = BattleState::GAME_STATUS;
using INPUT_TYPE = BattleState::INPUT_TYPE;
using SUPPORT = Kinds::SUPPORT;
using WEAPON = Kinds::WEAPON;
using engine::Vec2;

// The popup stamps its stars in this much real time after the end.
constexpr double kWaitForStars = 3.5;
// The victory's gems are offered a little after the stars; a bot that has waited this long
// after the end for them tells the result without them.
constexpr double kWaitForReward = 10.0;
// How often the bot thinks again about a throw and a reload (the expert: about its gun, as its
// skill says).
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

// The left limit is applied first. A point at (0, -5) is raised to (0, -3.3), while (-7, -5)
// becomes (-5.9, -5): that is left of the panel, so its height stays.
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
    // Speeds are in world units per second. At 1000 the stun gun's flight time is close to zero,
    // so Aim hardly leads the zombie; a rocket over 10 units takes half a second.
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

}  // namespace

std::string AutoPlayer::Result::Line() const {
    char text[200];
    // The text is cut to fit the buffer if it grows too long. The temporary string gives %s a
    // terminated name and lives until the call returns.
    std::snprintf(
        text, sizeof text,
        "lastline: autoplay level %d difficulty %s: %s after %.1f s, line %d/%d, stars %d", level,
        std::string(EnumName(difficulty)).c_str(),
        finished ? (victory ? "victory" : "gameover") : "unfinished", seconds, line, lineMax,
        stars);
    return text;
}

AutoPlayer& AutoPlayer::Create(GameServices& services,
                               std::function<void(const std::string&, bool)> tell,
                               Settings settings) {
    engine::GameObject& object = engine::CreateGameObject("AutoPlayer");
    engine::DontDestroyOnLoad(&object);
    AutoPlayer& bot = object.AddComponent<AutoPlayer>(services, settings);
    bot.onResult = [tell = std::move(tell)](const Result& result) {
        if (tell) tell(result.Line(), result.finished);
    };
    return bot;
}

AutoPlayer& AutoPlayer::Create(GameServices& services,
                               std::function<void(const std::string&, bool)> tell) {
    return Create(services, std::move(tell), Settings{});
}

AutoPlayer::AutoPlayer(const GameServices& services, Settings settings)
    : services_(services),
      settings_(settings),
      skill_(BotSkill::Of(settings.skill)),
      dice_(settings.seed),
      human_(skill_, dice_) {
    finger_.LimitTaps(skill_.tapsPerSecond);
}

void AutoPlayer::OnEnable() {
    EventHub::OnGameWin.Subscribe(this, &AutoPlayer::HandleGameWin);
    EventHub::OnGameOver.Subscribe(this, &AutoPlayer::HandleGameOver);
}

void AutoPlayer::OnDisable() {
    EventHub::OnGameWin.Unsubscribe(this, &AutoPlayer::HandleGameWin);
    EventHub::OnGameOver.Unsubscribe(this, &AutoPlayer::HandleGameOver);
}

void AutoPlayer::HandleGameWin() {
    Ended(true);
}

void AutoPlayer::HandleGameOver() {
    Ended(false);
}

void AutoPlayer::LateUpdate() {
    if (!finger_.Busy()) Play();
    finger_.PlayNext(RealNow());
}

// ---- one look, one decision ----------------------------------------------------------------

void AutoPlayer::Play() {
    if (told_) return;
    if (victory_) {
        Finish();
        return;
    }
    const BattleState* battle = services_.battle();
    if (!battle || !battle->gunInHand()) return;
    if (startedAt_ < 0.0) startedAt_ = GameNow();
    if (GameNow() - startedAt_ > kGiveUpAfter) {
        Finish();
        return;
    }
    if (battle->status() != GAME_STATUS::playing) {
        finger_.Lift();
        return;
    }
    // Still aiming a support (a throw that did not come off): let it go where it points.
    if (battle->inputMode() == INPUT_TYPE::using_support) {
        finger_.Lift();
        return;
    }
    LookAtTheField(*battle);
    if (ThrowSomething(*battle) || TakeBestGun(*battle)) return;
    if (std::optional<Vec2> aim = skill_.Human() ? AimLikeAPerson() : Aim(*battle)) {
        // A press that came down on the head-up display does not fire: press again.
        if (finger_.Down() && engine::Input::IsFingerOverUi()) finger_.Lift();
        finger_.HoldAt(*aim);
    } else {
        finger_.Lift();
        ReloadIfIdle(*battle);
    }
}

void AutoPlayer::LookAtTheField(const BattleState& battle) {
    startTarget_ = battle.startTarget();
    sights_.clear();
    battle.ListZombiesOnField(sights_);
    field_.clear();
    for (const ZombieSight& zombie : sights_)
        field_.push_back({zombie.centre, zombie.speed, zombie.boss});
}

std::optional<Vec2> AutoPlayer::Aim(const BattleState& battle) const {
    if (startTarget_) return startTarget_;
    if (field_.empty()) return std::nullopt;
    // The one nearest the line is the danger.
    const Seen& nearest = *std::min_element(field_.begin(), field_.end(),
                                            [](auto& a, auto& b) { return a.at.x < b.at.x; });
    const GunData* gun = battle.gunInHand()->gun;
    Vec2 from = battle.soldierAt();
    float flight = Vec2::Distance(from, nearest.at) / ShotSpeed(gun->State().eWeapon);
    return OnTheField({nearest.at.x - nearest.speed * flight, nearest.at.y});
}

std::optional<Vec2> AutoPlayer::AimLikeAPerson() {
    if (startTarget_) return OnTheField(human_.AtStill(*startTarget_));
    std::optional<HumanAim::Touch> touch = human_.Next(sights_, GameNow());
    if (!touch) return std::nullopt;
    // Turning to a new zombie, he lifts his finger and puts it down on that one.
    if (touch->fresh) finger_.Lift();
    return OnTheField(touch->at);
}

// Tries each zombie as a centre and returns the mean position of those in reach, not the centre
// itself. For zombies at x = 2, 3 and 4 on one height and radius 1, the middle one counts 3 and
// the mean is x = 3. A centre counts itself, so the division is never by zero; on a tie the first
// stays, and an empty field gives a count of 0.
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

bool AutoPlayer::ThrowSomething(const BattleState& battle) {
    if (battle.throwing() || battle.inputMode() != INPUT_TYPE::shooting) return false;
    if (GameNow() - lastThrow_ < kThrowEvery || field_.size() < 3) return false;
    if (skill_.Human()) {
        // A person thinks of his supports now and then, not at every look.
        if (GameNow() - lastSupportThought_ < skill_.supportCheckEvery) return false;
        lastSupportThought_ = GameNow();
    }
    std::optional<LineSight> sight = battle.line();
    const float line = sight ? sight->share : 0.0f;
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
        std::optional<SupportSight> support = battle.support(choice.kind);
        if (!support || support->stock <= 0 || !support->button) continue;
        auto [at, count] = Crowd(choice.radius);
        if (skill_.Human()) {
            if (count < choice.least + skill_.crowdExtra) continue;
            std::optional<Vec2> point = PersonsThrow(at, line);
            if (!point) return false;
            Throw(battle, *support->button, OnTheField(*point));
            return true;
        }
        if (count < choice.least) continue;
        // The crowd walks on while the support flies.
        float speed = 0.0f;
        for (const Seen& seen : field_)
            speed = std::max(speed, seen.speed);
        Throw(battle, *support->button, OnTheField({at.x - speed * 0.6f, at.y}));
        return true;
    }
    return false;
}

std::optional<Vec2> AutoPlayer::PersonsThrow(Vec2 at, float line) {
    // Late: only once the line has lost much or the zombies are nearly at the sandbags.
    bool near = std::any_of(field_.begin(), field_.end(),
                            [this](auto& s) { return s.at.x < skill_.throwWithin; });
    if (line >= skill_.throwBelowLine && !near) return std::nullopt;
    // Now and then in a hurry, and where no zombie comes.
    if (dice_.Uniform() < skill_.wasteChance)
        return Vec2{dice_.Between(4.0f, 8.5f), dice_.Between(-3.0f, 2.3f)};
    // Where he sees the crowd, without thinking of its walk.
    return at + dice_.Spread(skill_.throwError);
}

void AutoPlayer::Throw(const BattleState& battle, const engine::Button& support, Vec2 at) {
    if (!battle.supportsPanelShown()) finger_.Press(*battle.panelButton());
    finger_.Press(support);
    finger_.PressAndHold(at, 2);
    finger_.Lift();
    finger_.Press(*battle.panelButton());
    lastThrow_ = GameNow();
}

bool AutoPlayer::TakeBestGun(const BattleState& battle) {
    if (GameNow() - lastGunCheck_ < skill_.gunCheckEvery) return false;
    lastGunCheck_ = GameNow();
    const GunData* current = battle.gunInHand()->gun;
    // The rockets are kept for crowds and bosses, and bought ammunition for when the field
    // fills or the zombies come close: a calm field is the starting gun's.
    bool boss = std::any_of(field_.begin(), field_.end(), [](auto& s) { return s.boss; });
    bool bigTarget = Crowd(1.6f).second >= 3 || boss;
    bool close = std::any_of(field_.begin(), field_.end(), [](auto& s) { return s.at.x < 1.0f; });
    bool calm = skill_.savesBoughtAmmo && !boss && !close && field_.size() <= 5;
    guns_.clear();
    battle.ListGuns(guns_);
    const GunData* best = nullptr;
    for (const GunData* gun : guns_) {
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
    const engine::Button* slot = battle.gunButton(*best);
    if (!slot) return false;
    if (!battle.gunsPanelShown()) finger_.Press(*battle.panelButton());
    finger_.Press(*slot);
    return true;
}

bool AutoPlayer::ReloadIfIdle(const BattleState& battle) {
    std::optional<HandSight> hand = battle.gunInHand();
    const engine::Button* reload = battle.reloadButton();
    if (!hand || !reload || hand->reloading) return false;
    // The expert tops the magazine up in every lull; a person lets it run lower, or dry.
    if (skill_.reloadBelow <= 0.0f) return false;
    if (static_cast<float>(hand->rounds) >= skill_.reloadBelow * static_cast<float>(hand->capacity))
        return false;
    if (GameNow() - lastReload_ < kReloadEvery) return false;
    lastReload_ = GameNow();
    finger_.Press(*reload);
    return true;
}

// ---- the end --------------------------------------------------------------------------------

void AutoPlayer::Ended(bool victory) {
    // The first end stands; a later win or defeat event changes neither the outcome nor the times.
    if (victory_) return;
    victory_ = victory;
    // Two clocks are noted: game time gives the length of the battle, real time the wait for the
    // stars.
    endedAt_ = GameNow();
    endedRealAt_ = RealNow();
}

bool AutoPlayer::TakeReward() {
    // The button is found only while the reward popup shows.
    engine::UiElement* receive = ButtonFinder(std::nullopt).FindElement({{"reward"}, "buReceive"});
    if (rewardPressed_) return !receive;
    const auto* button = receive ? receive->gameObject().GetComponent<engine::Button>() : nullptr;
    if (!button) return RealNow() - endedRealAt_ >= kWaitForReward;
    finger_.Press(*button);
    rewardPressed_ = true;
    return false;
}

void AutoPlayer::Finish() {
    finger_.Lift();
    bool finished = victory_.has_value();
    if (finished && RealNow() - endedRealAt_ < kWaitForStars) return;
    if (finished && *victory_ && settings_.takeReward && !TakeReward()) return;
    told_ = true;
    Result result;
    result.finished = finished;
    result.victory = finished && *victory_;
    result.seconds = (finished ? endedAt_ : GameNow()) - std::max(startedAt_, 0.0);
    PlayerProgress& progress = services_.progress();
    result.level = progress.Record().iCurrentLevel + 1;
    result.difficulty = progress.Record().CURRENT_DIFFICULTY;
    if (result.victory) result.stars = std::max(progress.Record().StarsForVictory(), 0);
    if (const BattleState* battle = services_.battle()) {
        if (std::optional<LineSight> line = battle->line()) {
            result.line = static_cast<int>(line->hp);
            result.lineMax = static_cast<int>(line->hpMax);
        }
    }
    if (onResult) onResult(result);
}

}  // namespace game
