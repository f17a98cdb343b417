/*
 * Ties one battle together: parts are recorded as they join, handed out again by type, and the
 * battle's objects are copied from its templates. Most accessors go through Need and throw when
 * the part is not there; level() and TryInstantiate give null instead. The scene's parts join
 * first and Seal checks them, while the level driver's Join also announces the battle's view to
 * the services, which the destructor takes back.
 */
#include "game/battle/BattleContext.h"

#include "engine/core/World.h"
#include "game/battle/BattleHud.h"
#include "game/battle/BattlePools.h"
#include "game/battle/BattleRules.h"
#include "game/battle/BattleTemplates.h"
#include "game/battle/LevelDriver.h"
#include "game/battle/ZombieSpawner.h"
#include "game/battle/defense/DefenseLook.h"
#include "game/battle/defense/SupportThrower.h"
#include "game/battle/effects/CameraShake.h"
#include "game/battle/player/Soldier.h"
#include "game/progress/PlayerProgress.h"
#include "game/services/MotionSetting.h"

namespace game {
namespace {

// The static_cast checks nothing at run time, so T must be the type that the matching Join stored
// in that field.
template <class T>
T& Need(const engine::Ref<engine::Component>& part, const char* which) {
    if (engine::Component* found = part.Get()) return static_cast<T&>(*found);
    throw MissingBattlePart(which);
}

}  // namespace

// Key is private, so a context can only come from here, already owned by a shared_ptr;
// shared_from_this in the parts depends on that.
std::shared_ptr<BattleContext> BattleContext::Create(
    GameServices& services, std::shared_ptr<const BattleTemplates> templates) {
    return std::make_shared<BattleContext>(Key{}, services, std::move(templates));
}

// sounds_ and view_ get a context that is still being built: their constructors may keep the
// reference but must not ask it for parts or for shared_from_this.
BattleContext::BattleContext(Key, GameServices& services,
                             std::shared_ptr<const BattleTemplates> templates)
    : services_(&services), templates_(std::move(templates)), sounds_(*this), view_(*this) {}

BattleContext::~BattleContext() {
    // Tests the reference itself, because services() throws once the managers are gone and a throw
    // out of a destructor ends the program.
    if (GameServices* services = services_.Get()) services->BattleEnds(view_);
}

GameServices& BattleContext::services() const {
    if (GameServices* services = services_.Get()) return *services;
    throw std::logic_error("the run's managers are gone: the game is closing");
}

int BattleContext::levelNumber() const {
    // The record counts levels from 0, so index 0 is level 1.
    return services().progress().Record().iCurrentLevel + 1;
}

bool BattleContext::reducedMotion() const {
    // closing() has to come first: it keeps services() from throwing while the game shuts down.
    return !closing() && services().motion().reduced();
}

// ---- the parts ------------------------------------------------------------------------

void BattleContext::Join(BattleRules& rules) {
    rules_ = &rules;
}

void BattleContext::Join(BattleHud& hud) {
    hud_ = &hud;
}

void BattleContext::Join(BattlePools& pools) {
    pools_ = &pools;
}

void BattleContext::Join(ZombieSpawner& spawner) {
    spawner_ = &spawner;
}

void BattleContext::Join(CameraShake& camera) {
    camera_ = &camera;
}

void BattleContext::Join(Soldier& soldier) {
    soldier_ = &soldier;
}

void BattleContext::Join(SupportThrower& supports) {
    supports_ = &supports;
}

void BattleContext::JoinHome(DefenseLook& home) {
    home_ = &home;
}

void BattleContext::Join(LevelDriver& level) {
    level_ = &level;
    // Comes after level_ is set, so whoever reads the view from here on finds the level driver.
    services().BattleBegins(view_);
}

// Calls the accessors only for their throw. The level driver is left out because it joins later,
// with the battlefield; a new scene part needs its own line here, or its absence shows only at its
// first use.
void BattleContext::Seal() const {
    (void)rules();
    (void)hud();
    (void)pools();
    (void)spawner();
    (void)camera();
    (void)soldier();
    (void)supports();
    (void)home();
}

BattleRules& BattleContext::rules() const {
    return Need<BattleRules>(rules_, "rules");
}

BattleHud& BattleContext::hud() const {
    return Need<BattleHud>(hud_, "head-up display");
}

BattlePools& BattleContext::pools() const {
    return Need<BattlePools>(pools_, "pools");
}

ZombieSpawner& BattleContext::spawner() const {
    return Need<ZombieSpawner>(spawner_, "zombie spawner");
}

CameraShake& BattleContext::camera() const {
    return Need<CameraShake>(camera_, "camera shake");
}

Soldier& BattleContext::soldier() const {
    return Need<Soldier>(soldier_, "soldier");
}

SupportThrower& BattleContext::supports() const {
    return Need<SupportThrower>(supports_, "supports");
}

DefenseLook& BattleContext::home() const {
    return Need<DefenseLook>(home_, "home");
}

LevelDriver* BattleContext::level() const {
    // A null reference stays null through the cast, so callers must test the result.
    return static_cast<LevelDriver*>(level_.Get());
}

// ---- the battle's objects ---------------------------------------------------------------

LevelDriver& BattleContext::levelDriver() const {
    return Need<LevelDriver>(level_, "level driver");
}

engine::GameObject& BattleContext::Instantiate(std::string_view path, engine::Vec3 position,
                                               float rotation, engine::Transform* parent) {
    if (engine::GameObject* copy = TryInstantiate(path, position, rotation, parent)) return *copy;
    throw MissingBattlePart("template \"" + std::string(path) + "\"");
}

engine::GameObject* BattleContext::TryInstantiate(std::string_view path, engine::Vec3 position,
                                                  float rotation, engine::Transform* parent) {
    const BattleTemplates::Template* found = templates_->Find(path);
    if (!found) return nullptr;
    // The engine knows a template only for this one copy, with this battle's context bound.
    engine::Prefab prefab{found->name,
                          [this, found](engine::GameObject& go) { found->recipe(go, *this); }};
    // The prefab is a local holding plain pointers to this context and the template, so it must
    // not be kept beyond this call.
    return &engine::Instantiate(prefab, position, rotation, parent);
}

bool BattleContext::HasTemplate(std::string_view path) const {
    return templates_->Find(path) != nullptr;
}

}  // namespace game
