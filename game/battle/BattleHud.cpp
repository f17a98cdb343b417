/*
 * Turns hub events, direct calls and button presses into changes of the battle's widgets. The
 * constructor refuses a layout that lacks a widget it checks for, so later code uses those
 * references without testing them. Awake puts the bars at their starting fill, and Start writes
 * the first wave text before it binds the buttons. From then on the hub's events drive the wave
 * text, the magazine gauge and the boss bar, while LateUpdate polls the level driver for the wave
 * progress. Button presses all go through Pressed, where the tutorial gate is asked before
 * anything happens.
 */
#include "game/battle/BattleHud.h"

#include <string>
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

// Does not test the reference: callers pass widgets the constructor has already required.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    object->SetActive(shown);
}

// The layout builds every widget; a display handed one short is put together wrong.
template <class T>
void Require(const engine::Ref<T>& widget, const char* which) {
    if (!widget) throw MissingBattlePart(std::string("head-up display's ") + which);
}

}  // namespace

// The battle must already be owned by a shared_ptr, or shared_from_this throws. The checks read
// widgets_ because the parameter has been moved from by then; the first widget found missing ends
// the construction.
BattleHud::BattleHud(BattleContext& battle, Widgets widgets)
    : battle_(battle.shared_from_this()), widgets_(std::move(widgets)) {
    Require(widgets_.pause, "pause button");
    Require(widgets_.reload, "reload button");
    Require(widgets_.panels, "panel switch");
    Require(widgets_.gunsPanel, "guns panel");
    Require(widgets_.supportsPanel, "supports panel");
    Require(widgets_.wave, "wave counter");
    Require(widgets_.lastWaveBanner, "last wave banner");
    Require(widgets_.testMode, "test-mode marker");
    Require(widgets_.lineBar, "line bar");
    Require(widgets_.lineText, "line text");
    Require(widgets_.waveProgress, "wave progress");
    Require(widgets_.bossBar, "boss bar");
    Require(widgets_.bossFill, "boss bar's fill");
    Require(widgets_.magazineDark, "magazine picture");
    Require(widgets_.magazineFill, "magazine fill");
}

void BattleHud::Awake() {
    widgets_.bossFill->SetFillAmount(1.0f);
    ShowBossBar(false);
    widgets_.waveProgress->SetValue(0.0f);
    bool debug = battle_->services().gameCatalogue().eMode == GameCatalogue::MODE::Debug;
    // The marker is only ever switched off here; in debug mode it stays as the layout made it.
    if (!debug) widgets_.testMode->gameObject().SetActive(false);
}

void BattleHud::Start() {
    // Hidden before the wave text is written, because HandleNewWave may show the banner itself
    // when the level is already at its last wave.
    Show(widgets_.lastWaveBanner, false);
    HandleNewWave();
    Bind(widgets_.pause);
    Bind(widgets_.reload);
    Bind(widgets_.panels);
}

void BattleHud::LateUpdate() {
    const LevelDriver* level = battle_->level();
    // shownReleases_ starts at 0, matching the empty bar Awake sets, so the slider is written only
    // when the count moves. With 5 of 20 zombies released it goes to 0.25.
    if (!level || level->released() == shownReleases_) return;
    shownReleases_ = level->released();
    widgets_.waveProgress->SetValue(static_cast<float>(shownReleases_) /
                                    static_cast<float>(level->zombiesInLevel()));
}

void BattleHud::OnEnable() {
    EventHub::OnStartNewWave.Subscribe(this, &BattleHud::HandleNewWave);
    EventHub::OnChangedWeapon.Subscribe(this, &BattleHud::HandleChangedWeapon);
    EventHub::OnZombieBorn.Subscribe(this, &BattleHud::HandleZombieBorn);
    EventHub::OnZombieDie.Subscribe(this, &BattleHud::HandleZombieDie);
}

// Mirrors OnEnable pair for pair; a handler added there needs its line here too, or it stays
// subscribed while the display is disabled.
void BattleHud::OnDisable() {
    EventHub::OnStartNewWave.Unsubscribe(this, &BattleHud::HandleNewWave);
    EventHub::OnChangedWeapon.Unsubscribe(this, &BattleHud::HandleChangedWeapon);
    EventHub::OnZombieBorn.Unsubscribe(this, &BattleHud::HandleZombieBorn);
    EventHub::OnZombieDie.Unsubscribe(this, &BattleHud::HandleZombieDie);
}

// ---- what the battle shows ----------------------------------------------------------------

void BattleHud::ShowLine(float share, const std::string& text) {
    // Fill and text are shown as given, so the caller must keep the two in agreement.
    widgets_.lineBar->SetFillAmount(share);
    widgets_.lineText->SetText(text);
}

void BattleHud::ShowBossHp(float share) {
    widgets_.bossFill->SetFillAmount(share);
}

void BattleHud::ShowMagazine(int rounds, int capacity) {
    // Both counts are cast first, since whole-number division would show 7 rounds of 30 as 0
    // instead of about 0.23. A capacity of zero or less never reaches the division.
    ShowMagazineFill(capacity > 0 ? static_cast<float>(rounds) / static_cast<float>(capacity)
                                  : 0.0f);
}

void BattleHud::HandleNewWave() {
    const LevelDriver* level = battle_->level();
    if (!level) return;
    int total = level->totalWaves();
    engine::Text& text = *widgets_.wave;
    // wave() counts from 0 and is -1 before the first wave. This test comes first, so a level with
    // no waves, where total - 1 is also -1, does not set off the last-wave banner and music.
    if (level->wave() == -1) {
        text.SetText("WAVE: 0/" + std::to_string(total));
        return;
    }
    // In a level of 5 waves this holds at wave() 4, and the text below then reads "WAVE: 5/5".
    if (level->wave() == total - 1) {
        battle_->sounds().Play(SOUND::sfx_drum);
        Show(widgets_.lastWaveBanner, true);
        battle_->sounds().RaiseTension(battle_->rules());
        battle_->sounds().RestartMusic();
    }
    text.SetText("WAVE: " + std::to_string(level->wave() + 1) + "/" + std::to_string(total));
}

void BattleHud::HandleChangedWeapon(GunData& gun) {
    ShowMagazinePicture(engine::Resources::Load<engine::Sprite>(gun.spriteOfWeaponShell));
    // The event's gun supplies the picture and says whether any ammo is left, but the rounds and
    // capacity come from the soldier's hand. With no ammo, or no magazine in hand, the gauge is
    // emptied.
    std::optional<Soldier::Magazine> magazine = battle_->soldier().MagazineInHand();
    if (gun.State().iCurrentAmmo > 0 && magazine) {
        ShowMagazine(magazine->rounds, magazine->capacity);
    } else {
        ShowMagazineFill(0.0f);
    }
}

void BattleHud::HandleZombieBorn(Zombie& zombie) {
    // Only bosses touch the bar. Showing it leaves the fill as it was; ShowBossHp is what changes
    // that.
    if (zombie.record().bIsBoss) ShowBossBar(true);
}

void BattleHud::HandleZombieDie(Zombie& zombie) {
    if (zombie.record().bIsBoss) ShowBossBar(false);
}

// ---- what the tools see -------------------------------------------------------------------

bool BattleHud::Shows(const engine::Ref<engine::GameObject>& panel) const {
    // Reads the panel's own flag, so a panel switched on under a hidden parent still counts as
    // shown. A null panel counts as hidden.
    return panel && panel->activeSelf();
}

const engine::Button* BattleHud::GunButton(const GunData& gun) const {
    std::vector<GunSlotButton*> slots;
    widgets_.gunsPanel->GetComponentsInChildren(slots, true);
    for (const GunSlotButton* slot : slots) {
        // Matched by address: an equal copy of the gun's data finds no slot.
        if (slot->gun() == &gun) return slot->button();
    }
    return nullptr;
}

// ---- the buttons ------------------------------------------------------------------------------

void BattleHud::Bind(const engine::Ref<engine::Button>& button) {
    // The listener checks both references at the time of the press and does nothing if either is
    // gone. Bind each button once: a second listener would make one press switch the panels twice,
    // back to where they were.
    button->onClick.AddListener([self = engine::Ref<BattleHud>(this), button] {
        if (self && button) self->Pressed(*button);
    });
}

void BattleHud::Pressed(engine::Button& button) {
    // A tutorial step that asks for something else lets the press go without a word.
    if (!battle_->services().tutorialGate().Allows()) return;
    if (&button == widgets_.pause.Get()) {
        BattleRules& rules = battle_->rules();
        // Tested before the click sound, so a pause press outside play is silent as well as
        // without effect.
        if (!rules.playing()) return;
        battle_->sounds().Play(SOUND::ui_click_next);
        rules.Pause();
    } else if (&button == widgets_.reload.Get()) {
        // Reload is only announced on the hub; the display changes nothing itself.
        EventHub::PostMagazineReset();
    } else if (&button == widgets_.panels.Get()) {
        battle_->sounds().Play(SOUND::ui_click_next);
        SwitchPanels(button);
    }
}

void BattleHud::SwitchPanels(engine::Button& button) {
    // The supports panel alone decides the direction, and the guns panel is set to its opposite,
    // so exactly one is switched on afterwards even if both were on or off before. The page text
    // is optional: "2/2" for supports, "1/2" for guns.
    bool showSupports = !Shows(widgets_.supportsPanel);
    Show(widgets_.supportsPanel, showSupports);
    Show(widgets_.gunsPanel, !showSupports);
    if (auto* page = button.gameObject().GetComponentInChildren<engine::Text>()) {
        page->SetText(showSupports ? "2/2" : "1/2");
    }
}

// ---- the gauges -------------------------------------------------------------------------------

void BattleHud::ShowMagazineFill(float share) {
    widgets_.magazineFill->SetFillAmount(engine::Clamp01(share));
}

void BattleHud::ShowMagazinePicture(std::shared_ptr<const engine::Sprite> picture) {
    // Both images get the same sprite, so the fill lies exactly over the dark copy, and both are
    // hidden when the sprite is null.
    for (engine::Image* image : {widgets_.magazineDark.Get(), widgets_.magazineFill.Get()}) {
        image->SetSprite(picture);
        image->gameObject().SetActive(picture != nullptr);
    }
}

void BattleHud::ShowBossBar(bool shown) {
    Show(widgets_.bossBar, shown);
}

}  // namespace game
