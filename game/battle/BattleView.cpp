/*
 * Turns the live parts of a battle into small values for outside readers. Each query goes from the
 * context to the part that knows the answer: the rules, the level driver, the spawner, the
 * soldier, the supports or the display. Parts that may be absent are tested first and answered
 * with -1, 0, an empty optional or a null pointer, so a reader can ask before everything is in
 * place. Pointers in the answers still refer to the battle's own objects and are not copies.
 */
#include "game/battle/BattleView.h"

#include "game/battle/BattleContext.h"
#include "game/battle/BattleHud.h"
#include "game/battle/BattleRules.h"
#include "game/battle/LevelDriver.h"
#include "game/battle/ZombieSpawner.h"
#include "game/battle/defense/SupportThrower.h"
#include "game/battle/player/Soldier.h"
#include "game/catalogue/SupportData.h"

namespace game {

BattleView::GAME_STATUS BattleView::status() const {
    return battle_.rules().status();
}

BattleView::INPUT_TYPE BattleView::inputMode() const {
    return battle_.rules().inputMode();
}

int BattleView::wave() const {
    const LevelDriver* level = battle_.level();
    // No driver in the context reads the same as a driver whose first wave has not begun.
    return level ? level->wave() : -1;
}

int BattleView::totalWaves() const {
    const LevelDriver* level = battle_.level();
    return level ? level->totalWaves() : 0;
}

int BattleView::zombiesLeftInWave() const {
    return battle_.spawner().zombiesLeftInWave();
}

std::optional<engine::Vec2> BattleView::startTarget() const {
    const LevelDriver* level = battle_.level();
    return level ? level->startTargetPosition() : std::nullopt;
}

// Both listings build their entries here, so a zombie is described alike in each. Speed is
// reported only in the moving status: a zombie with speed 2 that is attacking gives 0.
ZombieSight BattleView::SightOf(const Zombie& zombie) {
    ZombieSight sight;
    sight.kind = zombie.record().eZombie;
    sight.status = zombie.status();
    sight.hp = zombie.health().bodyHp();
    sight.at = zombie.position().xy();
    sight.centre = zombie.CenterPosition();
    sight.speed = zombie.status() == Kinds::ZOMBIE_STATUS::moving ? zombie.speed() : 0.0f;
    sight.boss = zombie.record().bIsBoss;
    return sight;
}

void BattleView::ListZombies(std::vector<ZombieSight>& out) const {
    auto note = [&out](const Zombie& zombie) {
        // Pools also hold zombies that are not in play, so being active in the hierarchy is what
        // counts as shown.
        if (zombie.gameObject().activeInHierarchy()) out.push_back(SightOf(zombie));
    };
    for (const ZombieSpawner::KindPool& pool : battle_.spawner().pools()) {
        for (const engine::Ref<Zombie>& zombie : pool.zombies()) {
            if (zombie) note(*zombie);
        }
    }
    // The boss is made from its own template, outside the pools, so it has to be added separately.
    if (const LevelDriver* level = battle_.level()) {
        if (const Zombie* boss = level->boss()) note(*boss);
    }
}

void BattleView::ListZombiesOnField(std::vector<ZombieSight>& out) const {
    for (const engine::Ref<Zombie>& known : battle_.spawner().arrivals()) {
        const Zombie* zombie = known.Get();
        // Stricter than ListZombies: a zombie that is still shown but no longer alive is left out
        // here. The reference may have emptied since the arrival was noted, so it is tested before
        // use.
        if (!zombie || !zombie->alive() || !zombie->gameObject().activeInHierarchy()) continue;
        if (zombie->OnBattlefield()) out.push_back(SightOf(*zombie));
    }
}

std::optional<LineSight> BattleView::line() const {
    const DefenseLine& line = battle_.soldier().line();
    if (!line.standing()) return std::nullopt;
    // Filled by position: the order must stay that of LineSight's fields, since three floats in
    // the wrong order would still compile.
    return LineSight{line.hp(), line.hpMax(), line.share()};
}

engine::Vec2 BattleView::soldierAt() const {
    return battle_.soldier().position();
}

std::optional<HandSight> BattleView::gunInHand() const {
    const SoldierGuns& guns = battle_.soldier().guns();
    const GunHand* hand = guns.currentHand();
    // Without a hand there are no rounds to read, so the whole answer is empty rather than zeroed.
    if (!hand) return std::nullopt;
    return HandSight{guns.currentRecord(), hand->rounds(), hand->capacity(), hand->reloading()};
}

void BattleView::ListGuns(std::vector<const GunData*>& out) const {
    for (const SoldierGuns::Gun& gun : battle_.soldier().guns().all())
        out.push_back(gun.record);
}

bool BattleView::throwing() const {
    return battle_.supports().throwing();
}

std::optional<SupportSight> BattleView::support(Kinds::SUPPORT kind) const {
    const SupportButtons::Slot* slot = battle_.supports().buttons().SlotOf(kind);
    if (!slot) return std::nullopt;
    const SupportData* record = slot->record();
    // A slot without a record still answers with its button and a stock of 0; only a missing slot
    // gives nothing.
    return SupportSight{record ? record->State().iCurrentValue : 0, slot->button().Get()};
}

bool BattleView::gunsPanelShown() const {
    const BattleHud& hud = battle_.hud();
    return hud.Shows(hud.widgets().gunsPanel);
}

bool BattleView::supportsPanelShown() const {
    const BattleHud& hud = battle_.hud();
    return hud.Shows(hud.widgets().supportsPanel);
}

const engine::Button* BattleView::pauseButton() const {
    return battle_.hud().widgets().pause.Get();
}

const engine::Button* BattleView::reloadButton() const {
    return battle_.hud().widgets().reload.Get();
}

const engine::Button* BattleView::panelButton() const {
    return battle_.hud().widgets().panels.Get();
}

const engine::Button* BattleView::gunButton(const GunData& gun) const {
    return battle_.hud().GunButton(gun);
}

}  // namespace game
