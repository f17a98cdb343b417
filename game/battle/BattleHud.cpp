#include "game/battle/BattleHud.h"

#include <vector>

#include "engine/resources/Resources.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattleRules.h"
#include "game/battle/LevelDriver.h"
#include "game/battle/player/GunSlotButton.h"
#include "game/battle/player/Soldier.h"
#include "game/battle/zombies/Zombie.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/catalogue/GunData.h"
#include "game/foundation/EventHub.h"
#include "game/services/TutorialGate.h"

namespace game {
namespace {

using SOUND = BattleSounds::SOUND;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

BattleHud::BattleHud(BattleContext& battle, Widgets widgets)
    : battle_(battle.shared_from_this()), widgets_(std::move(widgets)) {}

void BattleHud::Awake() {
    if (engine::Image* fill = widgets_.bossFill.Get()) fill->SetFillAmount(1.0f);
    ShowBossBar(false);
    if (engine::Slider* progress = widgets_.waveProgress.Get()) progress->SetValue(0.0f);
    bool debug = battle_->services().gameCatalogue().eMode == GameCatalogue::MODE::Debug;
    if (engine::Text* marker = widgets_.testMode.Get(); marker && !debug) {
        marker->gameObject().SetActive(false);
    }
}

void BattleHud::Start() {
    Show(widgets_.lastWaveBanner, false);
    HandleNewWave();
    Bind(widgets_.pause);
    Bind(widgets_.reload);
    Bind(widgets_.panels);
}

void BattleHud::LateUpdate() {
    const LevelDriver* level = battle_->level();
    if (!level || level->released() == shownReleases_) return;
    shownReleases_ = level->released();
    if (engine::Slider* progress = widgets_.waveProgress.Get()) {
        progress->SetValue(static_cast<float>(shownReleases_) /
                           static_cast<float>(level->zombiesInLevel()));
    }
}

void BattleHud::OnEnable() {
    EventHub::OnStartNewWave.Subscribe(this, &BattleHud::HandleNewWave);
    EventHub::OnChangedWeapon.Subscribe(this, &BattleHud::HandleChangedWeapon);
    EventHub::OnZombieBorn.Subscribe(this, &BattleHud::HandleZombieBorn);
    EventHub::OnZombieDie.Subscribe(this, &BattleHud::HandleZombieDie);
}

void BattleHud::OnDisable() {
    EventHub::OnStartNewWave.Unsubscribe(this, &BattleHud::HandleNewWave);
    EventHub::OnChangedWeapon.Unsubscribe(this, &BattleHud::HandleChangedWeapon);
    EventHub::OnZombieBorn.Unsubscribe(this, &BattleHud::HandleZombieBorn);
    EventHub::OnZombieDie.Unsubscribe(this, &BattleHud::HandleZombieDie);
}

// ---- what the battle shows ----------------------------------------------------------------

void BattleHud::ShowLine(float share, const std::string& text) {
    if (engine::Image* bar = widgets_.lineBar.Get()) bar->SetFillAmount(share);
    if (engine::Text* words = widgets_.lineText.Get()) words->SetText(text);
}

void BattleHud::ShowBossHp(float share) {
    if (engine::Image* fill = widgets_.bossFill.Get()) fill->SetFillAmount(share);
}

void BattleHud::ShowMagazine(int rounds, int capacity) {
    ShowMagazineFill(capacity > 0 ? static_cast<float>(rounds) / static_cast<float>(capacity)
                                  : 0.0f);
}

void BattleHud::HandleNewWave() {
    const LevelDriver* level = battle_->level();
    if (!level) return;
    int total = level->totalWaves();
    engine::Text* text = widgets_.wave.Get();
    if (level->wave() == -1) {
        if (text) text->SetText("WAVE: 0/" + std::to_string(total));
        return;
    }
    if (level->wave() == total - 1) {
        battle_->sounds().Play(SOUND::sfx_drum);
        Show(widgets_.lastWaveBanner, true);
        battle_->sounds().RaiseTension(battle_->rules());
        battle_->sounds().RestartMusic();
    }
    if (text)
        text->SetText("WAVE: " + std::to_string(level->wave() + 1) + "/" + std::to_string(total));
}

void BattleHud::HandleChangedWeapon(GunData& gun) {
    ShowMagazinePicture(engine::Resources::Load<engine::Sprite>(gun.spriteOfWeaponShell));
    std::optional<Soldier::Magazine> magazine = battle_->soldier().MagazineInHand();
    if (gun.State().iCurrentAmmo > 0 && magazine) {
        ShowMagazine(magazine->rounds, magazine->capacity);
    } else {
        ShowMagazineFill(0.0f);
    }
}

void BattleHud::HandleZombieBorn(Zombie& zombie) {
    if (zombie.record().bIsBoss) ShowBossBar(true);
}

void BattleHud::HandleZombieDie(Zombie& zombie) {
    if (zombie.record().bIsBoss) ShowBossBar(false);
}

// ---- what the tools see -------------------------------------------------------------------

bool BattleHud::Shows(const engine::Ref<engine::GameObject>& panel) const {
    return panel && panel->activeSelf();
}

const engine::Button* BattleHud::GunButton(const GunData& gun) const {
    engine::GameObject* panel = widgets_.gunsPanel.Get();
    if (!panel) return nullptr;
    std::vector<GunSlotButton*> slots;
    panel->GetComponentsInChildren(slots, true);
    for (const GunSlotButton* slot : slots) {
        if (slot->gun() == &gun) return slot->button();
    }
    return nullptr;
}

// ---- the buttons ------------------------------------------------------------------------------

void BattleHud::Bind(const engine::Ref<engine::Button>& button) {
    if (engine::Button* b = button.Get()) {
        b->onClick.AddListener([self = engine::Ref<BattleHud>(this), button] {
            if (self && button) self->Pressed(*button);
        });
    }
}

void BattleHud::Pressed(engine::Button& button) {
    // A tutorial step that asks for something else lets the press go without a word.
    if (!battle_->services().tutorialGate().Allows()) return;
    if (&button == widgets_.pause.Get()) {
        BattleRules& rules = battle_->rules();
        if (!rules.playing()) return;
        battle_->sounds().Play(SOUND::ui_click_next);
        rules.Pause();
    } else if (&button == widgets_.reload.Get()) {
        EventHub::PostMagazineReset();
    } else if (&button == widgets_.panels.Get()) {
        battle_->sounds().Play(SOUND::ui_click_next);
        SwitchPanels(button);
    }
}

void BattleHud::SwitchPanels(engine::Button& button) {
    bool showSupports = !Shows(widgets_.supportsPanel);
    Show(widgets_.supportsPanel, showSupports);
    Show(widgets_.gunsPanel, !showSupports);
    if (auto* page = button.gameObject().GetComponentInChildren<engine::Text>()) {
        page->SetText(showSupports ? "2/2" : "1/2");
    }
}

// ---- the gauges -------------------------------------------------------------------------------

void BattleHud::ShowMagazineFill(float share) {
    if (engine::Image* fill = widgets_.magazineFill.Get())
        fill->SetFillAmount(engine::Clamp01(share));
}

void BattleHud::ShowMagazinePicture(std::shared_ptr<const engine::Sprite> picture) {
    for (engine::Image* image : {widgets_.magazineDark.Get(), widgets_.magazineFill.Get()}) {
        if (!image) continue;
        image->SetSprite(picture);
        image->gameObject().SetActive(picture != nullptr);
    }
}

void BattleHud::ShowBossBar(bool shown) {
    Show(widgets_.bossBar, shown);
}

}  // namespace game
