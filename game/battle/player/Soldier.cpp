/*
 * Ties the soldier's animation, guns and defence line to the battle's events. Start arms guns_,
 * builds line_ and subscribes; after that an empty gun leads to a new choice and a zombie's blow
 * to line_.Reduce. Play and Throw drive the body's animator, and a throw runs as a routine that
 * swaps the gun's hand for the throwing hand.
 */
#include "game/battle/player/Soldier.h"

#include "engine/resources/Resources.h"
#include "game/battle/BattleContext.h"
#include "game/battle/player/GunHand.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/GunData.h"
#include "game/catalogue/SpriteCatalogue.h"
#include "game/foundation/EventHub.h"

namespace game {
namespace {

constexpr const char* kAnimationState = "AnimationState";

}  // namespace

Soldier::Soldier(BattleContext& battle)
    : battle_(battle.shared_from_this()), guns_(battle), line_(battle) {}

void Soldier::Start() {
    // Arm calls back into Grip for each hand it makes, so the body must already be set.
    guns_.Arm(battle_->services().armory().equippedGuns, *this);
    line_.Build();
    if (engine::GameObject* hand = throwingHand.Get()) hand->SetActive(false);
    EventHub::OnWeaponNoBullet.Subscribe(this, &Soldier::HandleGunEmpty);
    EventHub::OnZombieAttack.Subscribe(this, &Soldier::HandleZombieAttack);
}

void Soldier::Update() {
    if (!walking_) return;
    // Written every frame while he walks, so it replaces a shot or idle state that Play has set
    // meanwhile.
    if (engine::Animator* a = animator.Get()) a->SetInteger(kAnimationState, kWalkState);
}

void Soldier::OnDisable() {
    EventHub::OnWeaponNoBullet.Unsubscribe(this, &Soldier::HandleGunEmpty);
    EventHub::OnZombieAttack.Unsubscribe(this, &Soldier::HandleZombieAttack);
}

void Soldier::Play(SOLDIER_STATUS status) {
    engine::Animator* a = animator.Get();
    if (!a) return;
    switch (status) {
        case SOLDIER_STATUS::walk:
            a->SetInteger(kAnimationState, kWalkState);
            break;
        case SOLDIER_STATUS::shooting:
            // The clip is started from its beginning, so a quick second shot does not wait for the
            // first to play out.
            a->Play(shotClip, 0.0f);
            a->SetInteger(kAnimationState, kShotState);
            break;
        case SOLDIER_STATUS::idie:
            a->SetInteger(kAnimationState, kIdleState);
            break;
    }
}

engine::Vec2 Soldier::position() const {
    return transform().position().xy();
}

void Soldier::Grip(engine::GameObject& hand) {
    engine::GameObject* part = body.Get();
    // Without a body part the hand hangs on the soldier's own transform, and the grip is then
    // measured from there.
    hand.transform().SetParent(part ? &part->transform() : &transform(), false);
    hand.transform().SetLocalPosition({grip.x, grip.y, 0.0f});
}

void Soldier::Throw(SUPPORT support) {
    const SpriteCatalogue::SpriteOfSupport* item =
        battle_->services().sprites().GetSpriteOfSupport(support);
    // A support with no picture entry leaves the earlier sprite in the hand, and the gesture still
    // plays.
    if (engine::SpriteRenderer* renderer = heldItem.Get(); renderer && item) {
        renderer->SetSprite(engine::Resources::Load<engine::Sprite>(item->sprSprite));
    }
    StartRoutine(ThrowRoutine());
}

void Soldier::HandleGunEmpty(GunData& /*gun*/) {
    const auto& equipped = battle_->services().armory().equippedGuns;
    // front() on an empty list is undefined, so this check has to come first.
    if (equipped.empty()) return;
    guns_.Choose(equipped.front()->State().eWeapon);
}

void Soldier::HandleZombieAttack(float damage) {
    line_.Reduce(damage);
}

std::optional<Soldier::Magazine> Soldier::MagazineInHand() const {
    const GunHand* hand = guns_.currentHand();
    if (!hand) return std::nullopt;
    return Magazine{hand->rounds(), hand->capacity()};
}

engine::Routine Soldier::ThrowRoutine() {
    battle_->sounds().Play(BattleSounds::SOUND::sfx_throw);
    if (engine::GameObject* hand = throwingHand.Get()) hand->SetActive(true);
    // The throwing arm shows only in the throw's own clip.
    if (engine::Animator* a = animator.Get()) a->Play(throwClip, 0.0f);
    ShowCurrentHand(false);
    co_await engine::WaitForSeconds{kThrowTime};
    if (engine::GameObject* hand = throwingHand.Get()) hand->SetActive(false);
    // The current hand is looked up again after the wait, so a gun chosen during the throw is the
    // one shown.
    ShowCurrentHand(true);
}

void Soldier::ShowCurrentHand(bool shown) {
    if (GunHand* hand = guns_.currentHand()) hand->gameObject().SetActive(shown);
}

}  // namespace game
