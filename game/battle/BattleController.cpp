/*
 * Runs the battle on the screen: it places the battlefield, keeps the battle's status, and turns
 * events and button presses into display changes, pauses and popups. Start loads the level first,
 * since the wave text and the state report both read the level driver. Status changes pass through
 * SetGameStatus, which lets a battle end only once, except that Pause sets the field itself.
 * Popups opening and closing stop and restart time through the event hub. Display references are
 * tested before use, so a missing widget is passed over.
 */
#include "game/battle/BattleController.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/battle/BattleSounds.h"
#include "game/battle/LevelDriver.h"
#include "game/battle/ZombieSpawner.h"
#include "game/battle/zombies/Zombie.h"
#include "game/catalogue/GunData.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/EventHub.h"
#include "game/progress/PlayerProgress.h"
#include "game/scenario/ScenarioLinks.h"
#include "game/screens/PopupStack.h"
#include "game/screens/SceneChanger.h"
#include "game/screens/TutorialGate.h"

namespace game {
namespace {

using SOUND = BattleSounds::SOUND;

// The level number is appended: level 3 is looked up as "Levels/Level_3".
constexpr const char* kLevelTemplate = "Levels/Level_";

// Without a popup stack the request is dropped; a delay of 0 or less shows the popup at once.
void ShowPopup(BattleController::POP_UP popup, float delay = 0.0f) {
    PopupStack* screens = PopupStack::Instance.Get();
    if (!screens) return;
    if (delay > 0.0f) {
        screens->ShowLater(popup, delay);
    } else {
        screens->Show(popup);
    }
}

void Show(engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

engine::Ref<BattleController> BattleController::Instance;

// ---- head-up display records ----------------------------------------------------------

void BattleController::WaveProgressBar::Init() {
    if (engine::Slider* bar = slider.Get()) bar->SetValue(0.0f);
}

void BattleController::WaveProgressBar::UpdateBar(float _factor) {
    if (engine::Slider* bar = slider.Get()) bar->SetValue(_factor);
}

void BattleController::BossHpBar::Init() {
    if (engine::Image* bar = imaBar.Get()) bar->SetFillAmount(1.0f);
    // Stays hidden until HandleZombieBorn meets a boss.
    SetActive(false);
}

void BattleController::BossHpBar::SetActive(bool _active) {
    Show(objBarObject, _active);
}

void BattleController::BossHpBar::ShowBar(float _factor) {
    if (engine::Image* bar = imaBar.Get()) bar->SetFillAmount(_factor);
}

void BattleController::MagazineGauge::ChangeShell(std::shared_ptr<const engine::Sprite> _spr) {
    // A gauge without a picture would be a plain block: it shows only with one.
    for (engine::Image* image : {imaShellBlack.Get(), imaBar.Get()}) {
        // Either image may be missing; the other still gets its sprite.
        if (!image) continue;
        image->SetSprite(_spr);
        image->gameObject().SetActive(_spr != nullptr);
    }
}

void BattleController::MagazineGauge::ShowBar(float _factor) {
    if (engine::Image* bar = imaBar.Get()) {
        // A NaN or infinite share empties the gauge, and a finite one such as 1.2 is held to the
        // full bar.
        bar->SetFillAmount(std::isfinite(_factor) ? engine::Clamp01(_factor) : 0.0f);
    }
}

void BattleController::MagazineGauge::ShowMagazine(int rounds, int capacity) {
    // The casts keep the fraction: 15 rounds of 30 give 0.5, where whole numbers would give 0. A
    // capacity of 0 shows an empty gauge instead of dividing by it.
    ShowBar(capacity > 0 ? static_cast<float>(rounds) / static_cast<float>(capacity) : 0.0f);
}

// ---- life -----------------------------------------------------------------------------

void BattleController::Awake() {
    engine::Time::SetTargetFrameRate(kFrameCap);
    // A controller that is already registered keeps its place.
    if (!Instance) Instance = this;
    BattleSounds::RestartMusic();
    m_BossHpBar.Init();
    m_ZombieWaveBar.Init();
    PlayerProgress* manager = PlayerProgress::Instance.Get();
    bool debug = manager && manager->eMode == PlayerProgress::MODE::Debug;
    // The marker is only ever switched off here; in debug mode it keeps the state the scene gave
    // it. No progress manager counts as not debug.
    if (engine::Text* marker = txtTestMode.Get(); marker && !debug) {
        marker->gameObject().SetActive(false);
    }
}

void BattleController::Start() {
    PlayerProgress* manager = PlayerProgress::Instance.Get();
    // Must come before HandleShowTextWave, which does nothing without a level driver. The record
    // counts from 0, so index 4 loads level 5; without a manager it is level 1.
    LoadLevel(manager ? manager->Record().iCurrentLevel + 1 : 1);
    Show(objLastWave, false);
    HandleShowTextWave();
    Bind(buPause);
    Bind(buResetGun);
    Bind(buCallSupport);
    SetGameStatus(GAME_STATUS::playing);
    if (ScenarioLinks* scenario = ScenarioLinks::Instance.Get()) {
        // The link holds a Ref, not a bare this, so a call made after the controller has gone
        // answers false.
        scenario->LINKS.battle = [self = engine::Ref<BattleController>(this)](BattleState& out) {
            return self && self->ShowState(out);
        };
    }
}

void BattleController::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Space)) return;
    // Space stops and restarts time without touching eGameStatus or opening a popup. The scale in
    // force is kept in fTimeScale, so a battle running at 1.5 comes back at 1.5.
    if (engine::Time::timeScale() == 0.0f) {
        engine::Time::SetTimeScale(fTimeScale);
    } else {
        fTimeScale = engine::Time::timeScale();
        engine::Time::SetTimeScale(0.0f);
    }
}

void BattleController::OnEnable() {
    // Every subscription here has its twin in OnDisable; add or remove them in pairs, or the hub
    // goes on calling a disabled controller.
    EventHub::OnStartNewWave.Subscribe(this, &BattleController::HandleShowTextWave);
    EventHub::OnShowPopup.Subscribe(this, &BattleController::HandlePauseGame);
    EventHub::OnHidePopup.Subscribe(this, &BattleController::HandleResumeGame);
    EventHub::OnChangedWeapon.Subscribe(this, &BattleController::HandleChangedWeapon);
    EventHub::OnZombieBorn.Subscribe(this, &BattleController::HandleZombieBorn);
    EventHub::OnZombieDie.Subscribe(this, &BattleController::HandleZombieDie);
    if (engine::InputSystem* input = engine::InputSystem::Current()) {
        input->onFocusChanged.AddListener(this, &BattleController::HandleFocus);
    }
}

void BattleController::OnDisable() {
    // Runs at every disable, so a battle left halfway reports progress as a finished one does.
    if (PlayerProgress* manager = PlayerProgress::Instance.Get()) manager->ProgressChanged();
    EventHub::OnStartNewWave.Unsubscribe(this, &BattleController::HandleShowTextWave);
    EventHub::OnShowPopup.Unsubscribe(this, &BattleController::HandlePauseGame);
    EventHub::OnHidePopup.Unsubscribe(this, &BattleController::HandleResumeGame);
    EventHub::OnChangedWeapon.Unsubscribe(this, &BattleController::HandleChangedWeapon);
    EventHub::OnZombieBorn.Unsubscribe(this, &BattleController::HandleZombieBorn);
    EventHub::OnZombieDie.Unsubscribe(this, &BattleController::HandleZombieDie);
    if (engine::InputSystem* input = engine::InputSystem::Current()) {
        input->onFocusChanged.RemoveListener(this, &BattleController::HandleFocus);
    }
}

void BattleController::OnDestroy() {
    if (ScenarioLinks* scenario = ScenarioLinks::Instance.Get()) {
        scenario->LINKS.battle = nullptr;
    }
}

// ---- the battle -----------------------------------------------------------------------

void BattleController::LoadLevel(int _level) {
    const engine::Prefab* level =
        engine::Resources::LoadPrefab(kLevelTemplate + std::to_string(_level));
    // A level without a template is played on level 1's battlefield; the player's record is not
    // changed. The prefix becomes a std::string first because two plain character arrays cannot be
    // joined with +.
    if (!level) level = engine::Resources::LoadPrefab(std::string(kLevelTemplate) + "1");
    if (!level) {
        engine::Log::Error("no battlefield template for level ", _level, " nor for level 1");
        return;
    }
    engine::Instantiate(*level);
}

void BattleController::HandleShowTextWave() {
    LevelDriver* level = LevelDriver::Instance.Get();
    engine::Text* text = txtWave.Get();
    if (!level) return;
    int total = level->LEVEL_DATA->iTotalWave;
    // iCurrentWave counts from 0 and is -1 before the first wave. With 5 waves, -1 shows 0/5, 0
    // shows 1/5 and 4 shows 5/5.
    if (level->iCurrentWave == -1) {
        if (text) text->SetText("WAVE: 0/" + std::to_string(total));
        return;
    }
    // With 5 waves this is index 4; a level of one wave comes here at index 0. The text is tested
    // only afterwards, so the last wave is announced even without it.
    if (level->iCurrentWave == total - 1) {
        BattleSounds::PlaySound(SOUND::sfx_drum);
        Show(objLastWave, true);
        BattleSounds::RaiseTension(*this);
        BattleSounds::RestartMusic();
    }
    if (text) {
        text->SetText("WAVE: " + std::to_string(level->iCurrentWave + 1) + "/" +
                      std::to_string(total));
    }
}

void BattleController::SetGameStatus(GAME_STATUS _gameStatus) {
    // Setting the same status again does nothing. So when Pause has already set it, the call from
    // HandlePauseGame has no further effect.
    if (_gameStatus == eGameStatus) return;
    bool ending = _gameStatus == GAME_STATUS::victory || _gameStatus == GAME_STATUS::gameover;
    // eGameStatus alone could not tell, since a popup opening or closing moves it to pause or
    // playing. end_ keeps the first ending, so a gameover after a victory is dropped.
    if (ending && end_) return;
    eGameStatus = _gameStatus;
    switch (_gameStatus) {
        case GAME_STATUS::victory:
            // Set before the event is posted, so a listener that reports another ending during the
            // post is turned away.
            end_ = _gameStatus;
            engine::Log::Info("VICTORY");
            EventHub::PostGameWin();
            ShowPopup(POP_UP::victory, kVictoryPopupDelay);
            break;
        case GAME_STATUS::gameover:
            end_ = _gameStatus;
            engine::Log::Info("GAME OVER");
            EventHub::PostGameOver();
            ShowPopup(POP_UP::gameover, kGameoverPopupDelay);
            break;
        case GAME_STATUS::resume:
            // resume is a request, not a status that lasts: it becomes playing at once, which the
            // pause button and HandleFocus test for.
            eGameStatus = GAME_STATUS::playing;
            break;
        default:
            break;
    }
    engine::Log::Info("TIME SCALE: ", engine::Time::timeScale());
}

void BattleController::ShowHpBar(float _factor, const std::string& _string) {
    if (engine::Image* bar = imaHpBar.Get()) bar->SetFillAmount(_factor);
    if (engine::Text* text = txtHp.Get()) text->SetText(_string);
}

void BattleController::SetButtonUI(engine::Button& _bu) {
    // A tutorial step that asks for something else lets the press go without a word.
    if (!TutorialGate::Allows()) return;
    // Buttons are told apart by address, so one handler serves all three.
    if (&_bu == buPause.Get()) {
        if (eGameStatus != GAME_STATUS::playing) return;
        BattleSounds::PlaySound(SOUND::ui_click_next);
        Pause();
    } else if (&_bu == buResetGun.Get()) {
        // Only passes the request on; the magazine itself is left to the hub's listeners.
        EventHub::PostMagazineReset();
    } else if (&_bu == buCallSupport.Get()) {
        BattleSounds::PlaySound(SOUND::ui_click_next);
        TogglePanels(_bu);
    }
}

void BattleController::HandlePauseGame(POP_UP /*_popup*/) {
    // Any popup stops the battle, whichever kind it is.
    engine::Time::SetTimeScale(0.0f);
    SetGameStatus(GAME_STATUS::pause);
}

void BattleController::HandleResumeGame(POP_UP /*_popup*/) {
    // A scene change hides the pause popup on its way out: the battle it leaves stays still.
    PopupStack* screens = PopupStack::Instance.Get();
    SceneChanger* scenes = SceneChanger::Instance.Get();
    // While another popup is still showing, closing one leaves time stopped; the battle goes on
    // when the last has closed.
    if ((screens && screens->AnyShowing()) || (scenes && scenes->IsChanging())) return;
    engine::Time::SetTimeScale(1.0f);
    SetGameStatus(GAME_STATUS::resume);
}

void BattleController::HandleChangedWeapon(GunData& _gundata) {
    m_WeaponShell.ChangeShell(
        engine::Resources::Load<engine::Sprite>(_gundata.spriteOfWeaponShell));
    // currentMagazine may be unset or return nothing; either way the gauge shows empty.
    std::optional<Magazine> magazine = currentMagazine ? currentMagazine() : std::nullopt;
    // Both are needed: a gun with no ammunition left shows an empty gauge whatever the magazine
    // says.
    if (_gundata.State().iCurrentAmmo > 0 && magazine) {
        m_WeaponShell.ShowMagazine(magazine->rounds, magazine->capacity);
    } else {
        m_WeaponShell.ShowBar(0.0f);
    }
}

void BattleController::HandleZombieBorn(Zombie& _zombie) {
    if (_zombie.DATA && _zombie.DATA->bIsBoss) m_BossHpBar.SetActive(true);
}

void BattleController::HandleZombieDie(Zombie& _zombie) {
    if (_zombie.DATA && _zombie.DATA->bIsBoss) m_BossHpBar.SetActive(false);
}

void BattleController::HandleFocus(bool _focus) {
    // Losing focus pauses only a running battle, so it puts no pause popup over an ending. Getting
    // focus back resumes nothing; that waits for the popup to close.
    if (!_focus && eGameStatus == GAME_STATUS::playing) Pause();
}

bool BattleController::ShowState(BattleState& out) const {
    LevelDriver* level = LevelDriver::Instance.Get();
    ZombieSpawner* spawner = ZombieSpawner::Instance.Get();
    // Returns before anything is written, so on false the caller's state is as it was.
    if (!level || !spawner) return false;
    out.status = EnumName(eGameStatus);
    out.wave = level->iCurrentWave;
    out.totalWaves = level->LEVEL_DATA->iTotalWave;
    out.alive = spawner->iTotalZombieInWave;
    out.startTarget = level->StartTargetPosition();
    auto note = [&out](const Zombie& zombie) {
        // The pools also hold zombies that are not on the field; inactive ones are left out.
        if (!zombie.gameObject().activeInHierarchy()) return;
        // Adds to the list without clearing it, so the caller should pass a fresh state.
        out.zombies.push_back({EnumName(zombie.DATA->eZombie), zombie.HEALTH.iHP,
                               zombie.vCURRENT_POS().x, zombie.vCURRENT_POS().y,
                               EnumName(zombie.eStatus)});
    };
    for (const ZombieSpawner::KindPool& unit : spawner->LIST_POOL_OF_ZOMBIE) {
        for (const engine::Ref<Zombie>& zombie : unit.LIST) {
            if (zombie) note(*zombie);
        }
    }
    // The boss is reached through the level driver, apart from the pool lists; one held in both
    // would be listed twice.
    if (const Zombie* boss = level->_boss.Get()) note(*boss);
    return true;
}

void BattleController::Bind(engine::Ref<engine::Button>& button) {
    if (engine::Button* b = button.Get()) {
        // Both references are captured by value and tested at the press, so the listener may
        // outlive the controller or the button.
        b->onClick.AddListener([self = engine::Ref<BattleController>(this), button] {
            if (self && button) self->SetButtonUI(*button);
        });
    }
}

void BattleController::Pause() {
    // Set before the popup is asked for, so a second press or a loss of focus right after finds
    // the battle no longer playing and opens no second one. Time is stopped in HandlePauseGame,
    // not here.
    eGameStatus = GAME_STATUS::pause;
    ShowPopup(POP_UP::pause);
}

void BattleController::TogglePanels(engine::Button& _bu) {
    engine::GameObject* supports = PANEL_SUPPORT.Get();
    // The panel's own state decides, with no separate flag to keep in step; a missing panel counts
    // as hidden.
    bool showSupports = !(supports && supports->activeSelf());
    Show(PANEL_SUPPORT, showSupports);
    // Always the opposite of the support panel, so the two never show together.
    Show(PANEL_WEAPON, !showSupports);
    if (auto* page = _bu.gameObject().GetComponentInChildren<engine::Text>()) {
        // Page 1 is the weapons and page 2 the supports.
        page->SetText(showSupports ? "2/2" : "1/2");
    }
}

}  // namespace game
