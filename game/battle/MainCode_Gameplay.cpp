/*
 * Runs the battle scene from level placement to its end. Start instantiates the battlefield first,
 * then writes the wave counter, which reads TheLevel, and finally sets the status to playing. From
 * there control arrives through events and button clicks: popups stop and restart the clock, waves
 * update the counter, and weapon and boss events update their displays. eGameStatus holds the
 * current status, while end_ separately remembers the first victory or defeat, because later
 * popups overwrite the status.
 */
#include "game/battle/MainCode_Gameplay.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/battle/BattleSounds.h"
#include "game/battle/TheLevel.h"
#include "game/battle/TheZombieManager.h"
#include "game/battle/zombies/Zombie.h"
#include "game/catalogue/GunData.h"
#include "game/foundation/EnumNames.h"
#include "game/foundation/TheEventManager.h"
#include "game/progress/TheDataManager.h"
#include "game/scenario/TheScenarioManager.h"
#include "game/screens/TheUiManager.h"
#include "game/screens/TutorialGate.h"

namespace game {
namespace {

using SOUND = BattleSounds::SOUND;

constexpr const char* kLevelTemplate = "Levels/Level_";

// Only a positive delay takes the timed overload; without a screen manager the request is dropped.
void ShowPopup(MainCode_Gameplay::POP_UP popup, float delay = 0.0f) {
    TheUiManager* screens = TheUiManager::Instance.Get();
    if (!screens) return;
    if (delay > 0.0f) {
        screens->ShowPopup(popup, delay);
    } else {
        screens->ShowPopup(popup);
    }
}

void Show(engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// The first controller to awake takes this, and a later one leaves it alone while it still refers
// to a live object.
engine::Ref<MainCode_Gameplay> MainCode_Gameplay::Instance;

// ---- head-up display records ----------------------------------------------------------

void MainCode_Gameplay::ZombieWaveBar::Init() {
    if (engine::Slider* slider = m_Sldier.Get()) slider->SetValue(0.0f);
}

void MainCode_Gameplay::ZombieWaveBar::UpdateBar(float _factor) {
    if (engine::Slider* slider = m_Sldier.Get()) slider->SetValue(_factor);
}

// The bar is filled before it is hidden, so the first boss appears with a full one.
void MainCode_Gameplay::BossHpBar::Init() {
    if (engine::Image* bar = imaBar.Get()) bar->SetFillAmount(1.0f);
    SetActive(false);
}

void MainCode_Gameplay::BossHpBar::SetActive(bool _active) {
    Show(objBarObject, _active);
}

void MainCode_Gameplay::BossHpBar::ShowBar(float _factor) {
    if (engine::Image* bar = imaBar.Get()) bar->SetFillAmount(_factor);
}

void MainCode_Gameplay::WeaponShell::ChangeShell(std::shared_ptr<const engine::Sprite> _spr) {
    // A gauge without a picture would be a plain block: it shows only with one.
    for (engine::Image* image : {imaShellBlack.Get(), imaBar.Get()}) {
        if (!image) continue;
        image->SetSprite(_spr);
        image->gameObject().SetActive(_spr != nullptr);
    }
}

void MainCode_Gameplay::WeaponShell::ShowBar(float _factor) {
    if (engine::Image* bar = imaBar.Get()) {
        bar->SetFillAmount(std::isfinite(_factor) ? engine::Clamp01(_factor) : 0.0f);
    }
}

void MainCode_Gameplay::WeaponShell::ShowMagazine(int rounds, int capacity) {
    // The casts keep the fraction: 7 rounds of 28 give 0.25, where integer division would give 0.
    // A capacity of 0 is caught before the division.
    ShowBar(capacity > 0 ? static_cast<float>(rounds) / static_cast<float>(capacity) : 0.0f);
}

// ---- life -----------------------------------------------------------------------------

void MainCode_Gameplay::Awake() {
    engine::Time::SetTargetFrameRate(kFrameCap);
    if (!Instance) Instance = this;
    BattleSounds::RestartMusic();
    m_BossHpBar.Init();
    m_ZombieWaveBar.Init();
    TheDataManager* manager = TheDataManager::Instance.Get();
    // A missing data manager counts as not debugging, so the test marker is hidden then too.
    bool debug = manager && manager->eMode == TheDataManager::MODE::Debug;
    if (engine::Text* marker = txtTestMode.Get(); marker && !debug) {
        marker->gameObject().SetActive(false);
    }
}

void MainCode_Gameplay::Start() {
    TheDataManager* manager = TheDataManager::Instance.Get();
    // iCurrentLevel counts from 0 and the templates from 1, so index 0 loads "Levels/Level_1",
    // which is also the choice without a data manager.
    LoadLevel(manager ? manager->THE_DATA_PLAYER().iCurrentLevel + 1 : 1);
    Show(objLastWave, false);
    HandleShowTextWave();
    Bind(buPause);
    Bind(buResetGun);
    Bind(buCallSupport);
    SetGameStartus(GAME_STATUS::playing);
    if (TheScenarioManager* scenario = TheScenarioManager::Instance.Get()) {
        // The callback holds a Ref rather than a bare pointer, so a call after this component is
        // gone returns false. OnDestroy also clears the link.
        scenario->LINKS.battle = [self = engine::Ref<MainCode_Gameplay>(this)](BattleState& out) {
            return self && self->ShowState(out);
        };
    }
}

void MainCode_Gameplay::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Space)) return;
    // Space toggles between frozen and running. The running scale is stored before freezing, so a
    // battle at scale 2 comes back at 2.
    if (engine::Time::timeScale() == 0.0f) {
        engine::Time::SetTimeScale(fTimeScale);
    } else {
        fTimeScale = engine::Time::timeScale();
        engine::Time::SetTimeScale(0.0f);
    }
}

// Each subscription here has its counterpart in OnDisable; an event added to one must be added to
// the other, or a disabled controller would go on receiving it.
void MainCode_Gameplay::OnEnable() {
    TheEventManager::OnStartNewWave.Subscribe(this, &MainCode_Gameplay::HandleShowTextWave);
    TheEventManager::OnShowPopup.Subscribe(this, &MainCode_Gameplay::HandlePauseGame);
    TheEventManager::OnHidePopup.Subscribe(this, &MainCode_Gameplay::HandleResumeGame);
    TheEventManager::OnChangedWeapon.Subscribe(this, &MainCode_Gameplay::HandleChangedWeapon);
    TheEventManager::OnZombieBorn.Subscribe(this, &MainCode_Gameplay::HandleZombieBorn);
    TheEventManager::OnZombieDie.Subscribe(this, &MainCode_Gameplay::HandleZombieDie);
    if (engine::InputSystem* input = engine::InputSystem::Current()) {
        input->onFocusChanged.AddListener(this, &MainCode_Gameplay::HandleFocus);
    }
}

void MainCode_Gameplay::OnDisable() {
    if (TheDataManager* manager = TheDataManager::Instance.Get()) manager->SaveDataPlayer();
    TheEventManager::OnStartNewWave.Unsubscribe(this, &MainCode_Gameplay::HandleShowTextWave);
    TheEventManager::OnShowPopup.Unsubscribe(this, &MainCode_Gameplay::HandlePauseGame);
    TheEventManager::OnHidePopup.Unsubscribe(this, &MainCode_Gameplay::HandleResumeGame);
    TheEventManager::OnChangedWeapon.Unsubscribe(this, &MainCode_Gameplay::HandleChangedWeapon);
    TheEventManager::OnZombieBorn.Unsubscribe(this, &MainCode_Gameplay::HandleZombieBorn);
    TheEventManager::OnZombieDie.Unsubscribe(this, &MainCode_Gameplay::HandleZombieDie);
    if (engine::InputSystem* input = engine::InputSystem::Current()) {
        input->onFocusChanged.RemoveListener(this, &MainCode_Gameplay::HandleFocus);
    }
}

void MainCode_Gameplay::OnDestroy() {
    if (TheScenarioManager* scenario = TheScenarioManager::Instance.Get()) {
        scenario->LINKS.battle = nullptr;
    }
}

// ---- the battle -----------------------------------------------------------------------

void MainCode_Gameplay::LoadLevel(int _level) {
    const engine::Prefab* level =
        engine::Resources::LoadPrefab(kLevelTemplate + std::to_string(_level));
    if (!level) level = engine::Resources::LoadPrefab(std::string(kLevelTemplate) + "1");
    if (!level) {
        // With neither template found no battlefield is placed, and Start carries on with the
        // remaining setup.
        engine::Log::Error("no battlefield template for level ", _level, " nor for level 1");
        return;
    }
    engine::Instantiate(*level);
}

void MainCode_Gameplay::HandleShowTextWave() {
    TheLevel* level = TheLevel::Instance.Get();
    engine::Text* text = txtWave.Get();
    if (!level) return;
    int total = level->LEVEL_DATA->iTotalWave;
    // The index is -1 until the first wave starts. Returning here also keeps a level with 0 waves
    // from matching the last-wave test below, since total - 1 would be -1 as well.
    if (level->iCurrentWave == -1) {
        if (text) text->SetText("WAVE: 0/" + std::to_string(total));
        return;
    }
    // Waves are indexed from 0: of 5 waves, index 4 is the last and is shown as "WAVE: 5/5". In a
    // level with one wave, the first already counts as the last.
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

void MainCode_Gameplay::SetGameStartus(GAME_STATUS _gameStatus) {
    // Repeating the current status does nothing. Pause relies on this: it sets pause directly, and
    // the popup event that follows asks for the same status again.
    if (_gameStatus == eGameStatus) return;
    bool ending = _gameStatus == GAME_STATUS::victory || _gameStatus == GAME_STATUS::gameover;
    // eGameStatus alone cannot guard the ending. After a victory its popup changes the status to
    // pause, so a late gameover would pass the check above; end_ still holds victory and stops it.
    if (ending && end_) return;
    eGameStatus = _gameStatus;
    switch (_gameStatus) {
        case GAME_STATUS::victory:
            end_ = _gameStatus;
            engine::Log::Info("VICTORY");
            TheEventManager::PostEvent_OnGameWin();
            // The clock is not stopped here, so the battle keeps moving during the delay until the
            // popup's own event sets the time scale to 0.
            ShowPopup(POP_UP::victory, kVictoryPopupDelay);
            break;
        case GAME_STATUS::gameover:
            end_ = _gameStatus;
            engine::Log::Info("GAME OVER");
            TheEventManager::PostEvent_OnGameover();
            ShowPopup(POP_UP::gameover, kGameoverPopupDelay);
            break;
        case GAME_STATUS::resume:
            // Resume is a request, not a lasting state: it is stored as playing, which is what the
            // pause button and the focus handler test for.
            eGameStatus = GAME_STATUS::playing;
            break;
        default:
            break;
    }
    engine::Log::Info("TIME SCALE: ", engine::Time::timeScale());
}

void MainCode_Gameplay::ShowHpBar(float _factor, const std::string& _string) {
    if (engine::Image* bar = imaHpBar.Get()) bar->SetFillAmount(_factor);
    if (engine::Text* text = txtHp.Get()) text->SetText(_string);
}

void MainCode_Gameplay::SetButtonUI(engine::Button& _bu) {
    // A tutorial step that asks for something else lets the press go without a word.
    if (!TutorialGate::Allows()) return;
    // The button is recognised by its address, so one handler serves all three; a button that
    // matches none is ignored.
    if (&_bu == buPause.Get()) {
        // Once the battle is paused or has ended, a press on pause makes no sound and opens no
        // popup.
        if (eGameStatus != GAME_STATUS::playing) return;
        BattleSounds::PlaySound(SOUND::ui_click_next);
        Pause();
    } else if (&_bu == buResetGun.Get()) {
        TheEventManager::PostEvent_OnResetMagazinBullet();
    } else if (&_bu == buCallSupport.Get()) {
        BattleSounds::PlaySound(SOUND::ui_click_next);
        TogglePanels(_bu);
    }
}

void MainCode_Gameplay::HandlePauseGame(POP_UP /*_popup*/) {
    engine::Time::SetTimeScale(0.0f);
    SetGameStartus(GAME_STATUS::pause);
}

void MainCode_Gameplay::HandleResumeGame(POP_UP /*_popup*/) {
    // A scene change hides the pause popup on its way out: the battle it leaves stays still.
    TheUiManager* screens = TheUiManager::Instance.Get();
    // Hiding one popup while another is still showing must not restart the clock.
    if (screens && (screens->isShowing() || screens->bLoadingScene)) return;
    engine::Time::SetTimeScale(1.0f);
    SetGameStartus(GAME_STATUS::resume);
}

void MainCode_Gameplay::HandleChangedWeapon(GunData& _gundata) {
    m_WeaponShell.ChangeShell(
        engine::Resources::Load<engine::Sprite>(_gundata.spriteOfWeaponShell));
    // The function is empty until someone fills it, and calling an empty std::function throws,
    // hence the test. No function and no magazine are treated alike, and both leave the gauge
    // empty.
    std::optional<Magazine> magazine = currentMagazine ? currentMagazine() : std::nullopt;
    if (_gundata.DATA().iCurrentAmmo > 0 && magazine) {
        m_WeaponShell.ShowMagazine(magazine->rounds, magazine->capacity);
    } else {
        m_WeaponShell.ShowBar(0.0f);
    }
}

void MainCode_Gameplay::HandleZombieBorn(Zombie& _zombie) {
    if (_zombie.DATA && _zombie.DATA->bIsBoss) m_BossHpBar.SetActive(true);
}

void MainCode_Gameplay::HandleZombieDie(Zombie& _zombie) {
    if (_zombie.DATA && _zombie.DATA->bIsBoss) m_BossHpBar.SetActive(false);
}

void MainCode_Gameplay::HandleFocus(bool _focus) {
    // Losing focus matters only while playing, so a battle already paused or ended gets no second
    // pause popup. Regaining focus does nothing.
    if (!_focus && eGameStatus == GAME_STATUS::playing) Pause();
}

// Returns false and leaves out untouched when the level or the spawner is absent. Otherwise it
// overwrites the single values but appends to out.zombies, so entries already in that list remain.
bool MainCode_Gameplay::ShowState(BattleState& out) const {
    TheLevel* level = TheLevel::Instance.Get();
    TheZombieManager* spawner = TheZombieManager::Instance.Get();
    if (!level || !spawner) return false;
    out.status = EnumName(eGameStatus);
    out.wave = level->iCurrentWave;
    out.totalWaves = level->LEVEL_DATA->iTotalWave;
    out.alive = spawner->iTotalZombieInWave;
    out.startTarget = level->StartTargetPosition();
    auto note = [&out](const Zombie& zombie) {
        // The pool lists also hold zombies that are not on the field; only those active in the
        // hierarchy are reported.
        if (!zombie.gameObject().activeInHierarchy()) return;
        out.zombies.push_back({EnumName(zombie.DATA->eZombie), zombie.HEALTH.iHP,
                               zombie.vCURRENT_POS().x, zombie.vCURRENT_POS().y,
                               EnumName(zombie.eStatus)});
    };
    for (const TheZombieManager::UnitZombie& unit : spawner->LIST_POOL_OF_ZOMBIE) {
        for (const engine::Ref<Zombie>& zombie : unit.LIST) {
            if (zombie) note(*zombie);
        }
    }
    // The boss is read from the level's own reference, separately from the pool lists.
    if (const Zombie* boss = level->_boss.Get()) note(*boss);
    return true;
}

void MainCode_Gameplay::Bind(engine::Ref<engine::Button>& button) {
    if (engine::Button* b = button.Get()) {
        // The listener captures Refs by value, since a click may come after the controller or the
        // button has been destroyed; either being gone makes it do nothing.
        b->onClick.AddListener([self = engine::Ref<MainCode_Gameplay>(this), button] {
            if (self && button) self->SetButtonUI(*button);
        });
    }
}

void MainCode_Gameplay::Pause() {
    // The status changes at once, so a second press or a focus loss before the popup appears is
    // ignored. The time scale is left to HandlePauseGame, which runs when the popup is announced.
    eGameStatus = GAME_STATUS::pause;
    ShowPopup(POP_UP::pause);
}

void MainCode_Gameplay::TogglePanels(engine::Button& _bu) {
    engine::GameObject* supports = PANEL_SUPPORT.Get();
    // A missing support panel counts as hidden. If supports are hidden, they are shown, the
    // weapons are hidden and the label reads "2/2"; the next press reverses this and writes "1/2".
    bool showSupports = !(supports && supports->activeSelf());
    Show(PANEL_SUPPORT, showSupports);
    Show(PANEL_WEAPON, !showSupports);
    if (auto* page = _bu.gameObject().GetComponentInChildren<engine::Text>()) {
        page->SetText(showSupports ? "2/2" : "1/2");
    }
}

}  // namespace game
