#include "game/battle/player/Soldier.h"

#include "engine/resources/Resources.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleSounds.h"
#include "game/battle/player/GunHand.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/GunData.h"
#include "game/catalogue/SpriteCatalogue.h"
#include "game/foundation/EventHub.h"
#include "game/progress/PlayerProgress.h"
#include "game/scenario/ScenarioLinks.h"

namespace game {
namespace {

constexpr const char* kAnimationState = "AnimationState";

}  // namespace

engine::Ref<Soldier> Soldier::Instance;

void Soldier::Awake() {
    if (!Instance) Instance = this;
}

void Soldier::Start() {
    if (ArmoryCatalogue* catalogue = ArmoryCatalogue::Instance.Get()) {
        WEAPON_MANAGER.Init(catalogue->equippedGuns);
    }
    DEFENSE_MANAGER.Init();
    if (engine::GameObject* hand = objHandToThrow.Get()) hand->SetActive(false);
    EventHub::OnWeaponNoBullet.Subscribe(this, &Soldier::HandleNoBullet);
    EventHub::OnZombieAttack.Subscribe(this, &Soldier::HandleZombieAttack);
    Link();
}

void Soldier::Update() {
    if (!IsMoving) return;
    if (engine::Animator* animator = m_Animator.Get()) animator->SetInteger(kAnimationState, MOVE);
}

void Soldier::OnDisable() {
    EventHub::OnWeaponNoBullet.Unsubscribe(this, &Soldier::HandleNoBullet);
    EventHub::OnZombieAttack.Unsubscribe(this, &Soldier::HandleZombieAttack);
}

void Soldier::OnDestroy() {
    Unlink();
}

void Soldier::PlayAnimator(SOLDIER_STATUS _status) {
    engine::Animator* animator = m_Animator.Get();
    if (!animator) return;
    switch (_status) {
        case SOLDIER_STATUS::walk:
            animator->SetInteger(kAnimationState, MOVE);
            break;
        case SOLDIER_STATUS::shooting:
            animator->Play(aniShake, 0.0f);
            animator->SetInteger(kAnimationState, SHAKE);
            break;
        case SOLDIER_STATUS::idie:
            animator->SetInteger(kAnimationState, IDIE);
            break;
    }
}

engine::Vec2 Soldier::GetCurrentPos() const {
    const engine::GameObject* root = _tranOfSoldier.Get();
    return root ? root->transform().position().xy() : transform().position().xy();
}

void Soldier::SetPosForHandGun(engine::GameObject& _handgun) {
    engine::GameObject* body = _tranOfBody.Get();
    _handgun.transform().SetParent(body ? &body->transform() : &transform(), false);
    _handgun.transform().SetLocalPosition({vGrip.x, vGrip.y, 0.0f});
}

void Soldier::PlayerAnimationThrow(SUPPORT _support) {
    SpriteCatalogue* sprites = SpriteCatalogue::Instance.Get();
    const SpriteCatalogue::SpriteOfSupport* item =
        sprites ? sprites->GetSpriteOfSupport(_support) : nullptr;
    if (engine::SpriteRenderer* renderer = sprSpriteOfItemsSupport.Get(); renderer && item) {
        renderer->SetSprite(engine::Resources::Load<engine::Sprite>(item->sprSprite));
    }
    StartRoutine(IeThrow());
}

void Soldier::HandleNoBullet(GunData& /*_gundata*/) {
    ArmoryCatalogue* catalogue = ArmoryCatalogue::Instance.Get();
    if (!catalogue || catalogue->equippedGuns.empty()) return;
    WEAPON_MANAGER.ChooseWeapon(catalogue->equippedGuns.front()->State().eWeapon);
}

void Soldier::HandleZombieAttack(float _damage) {
    DEFENSE_MANAGER.HandleZombieAttack(_damage);
}

engine::Routine Soldier::IeThrow() {
    BattleSounds::PlaySound(BattleSounds::SOUND::sfx_throw);
    if (engine::GameObject* hand = objHandToThrow.Get()) hand->SetActive(true);
    // The throwing arm shows only in the throw's own clip.
    if (engine::Animator* animator = m_Animator.Get()) animator->Play(aniThrow, 0.0f);
    ShowCurrentHand(false);
    co_await engine::WaitForSeconds{kThrowTime};
    if (engine::GameObject* hand = objHandToThrow.Get()) hand->SetActive(false);
    ShowCurrentHand(true);
}

void Soldier::ShowCurrentHand(bool shown) {
    if (GunHand* hand = WEAPON_MANAGER.CURRENT_WEAPON.Get()) {
        hand->gameObject().SetActive(shown);
    }
}

// ---- what others read of the soldier ----------------------------------------------------

void Soldier::Link() {
    engine::Ref<Soldier> self = this;
    if (BattleController* battle = BattleController::Instance.Get()) {
        battle->currentMagazine = [self]() -> std::optional<BattleController::Magazine> {
            GunHand* hand = self ? self->WEAPON_MANAGER.CURRENT_WEAPON.Get() : nullptr;
            if (!hand) return std::nullopt;
            return BattleController::Magazine{hand->iAmmoInMagazine, hand->magazineCapacity};
        };
    }
    if (PlayerProgress* manager = PlayerProgress::Instance.Get()) {
        manager->LINKS.defenseShare = [self]() -> std::optional<float> {
            if (!self) return std::nullopt;
            return self->DEFENSE_MANAGER.GetFactorDefense();
        };
    }
    if (ScenarioLinks* scenario = ScenarioLinks::Instance.Get()) {
        scenario->LINKS.line = [self](LineState& out) {
            if (!self) return false;
            out.hp = self->DEFENSE_MANAGER.fCurrentDefense;
            out.hpMax = self->DEFENSE_MANAGER.fTotalDefense;
            return true;
        };
    }
}

void Soldier::Unlink() {
    // A later battle's soldier keeps the links it made.
    if (Instance.Get() != this) return;
    if (BattleController* battle = BattleController::Instance.Get()) {
        battle->currentMagazine = nullptr;
    }
    if (PlayerProgress* manager = PlayerProgress::Instance.Get()) {
        manager->LINKS.defenseShare = nullptr;
    }
    if (ScenarioLinks* scenario = ScenarioLinks::Instance.Get()) {
        scenario->LINKS.line = nullptr;
    }
    Instance = nullptr;
}

}  // namespace game
