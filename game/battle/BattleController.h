#pragma once
// The controller of the battle scene. It places the level's battlefield, owns the battle status
// and the input mode that the soldier's hand, the guns, the zombies and the supports consult,
// turns victory and defeat into their popups, and drives the head-up display: the wave counter,
// the line's hit-point bar, the boss bar, the wave progress bar, the magazine gauge of the gun
// in hand and the pause, reload and panel buttons.
//
// Every popup shown pauses the battle (time scale 0) and the last one hidden resumes it. The
// first end of a battle stands: a shot landing after a victory cannot turn it into a defeat,
// nor a late kill turn a defeat into a victory. Losing the player (the window loses focus or
// is minimised, the page is hidden) pauses the battle as its pause button does.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/ClassEnums.h"

namespace game {

struct BattleState;
class GunData;
class Zombie;

class BattleController : public engine::Component {
public:
    using GAME_STATUS = vocab::BattleController::GAME_STATUS;
    using INPUT_TYPE = vocab::BattleController::INPUT_TYPE;
    using POP_UP = vocab::ScreenManager::POP_UP;

    // Progress of the released zombies over the whole level.
    struct WaveProgressBar {
        void Init();
        void UpdateBar(float _factor);

        engine::Ref<engine::Slider> slider;
    };

    // The boss's hit points, shown only while a boss is on the field.
    struct BossHpBar {
        void Init();
        void SetActive(bool _active);
        void ShowBar(float _factor);

        engine::Ref<engine::GameObject> objBarObject;
        engine::Ref<engine::Image> imaBar;
    };

    // The magazine of the gun in hand: the gun's picture drawn dark, and filled over it.
    struct MagazineGauge {
        void ChangeShell(std::shared_ptr<const engine::Sprite> _spr);
        // Kept within 0..1; a fill that is no number (rounds over an unknown capacity) is empty.
        void ShowBar(float _factor);
        // Rounds over capacity, empty while the capacity is not known.
        void ShowMagazine(int rounds, int capacity);

        engine::Ref<engine::Image> imaShellBlack;
        engine::Ref<engine::Image> imaBar;
    };

    // Rounds in the magazine of the gun in the soldier's hand, and the magazine's capacity
    // (0 while the gun has not loaded yet).
    struct Magazine {
        int rounds = 0;
        int capacity = 0;
    };

    // Sets the frame cap, takes Instance, starts a battle track, readies the bars.
    void Awake() override;
    // Places the level, shows the wave counter, binds the buttons, and the battle is on.
    void Start() override;
    // The debug freeze on the space key.
    void Update() override;
    void OnEnable() override;
    // Saves the player's progress, then lets go of the hub.
    void OnDisable() override;
    void OnDestroy() override;

    // Places one copy of "Levels/Level_<n>" (or "Levels/Level_1" when there is none).
    void LoadLevel(int _level);
    void HandleShowTextWave();
    // The only status change with side effects: victory and game over announce themselves
    // and ask for their popup.
    void SetGameStatus(GAME_STATUS _gameStatus);
    // The line's hit points: bar fill and "current/total".
    void ShowHpBar(float _factor, const std::string& _string);
    // The pause, reload and panel buttons.
    void SetButtonUI(engine::Button& _bu);
    void HandlePauseGame(POP_UP _popup);
    void HandleResumeGame(POP_UP _popup);
    void HandleChangedWeapon(GunData& _gundata);
    void HandleZombieBorn(Zombie& _zombie);
    void HandleZombieDie(Zombie& _zombie);
    // The game lost the player (false) or has them back (true). Lost, the battle pauses as
    // the pause button pauses it; it resumes only when the player resumes it.
    void HandleFocus(bool _focus);

    static engine::Ref<BattleController> Instance;

    MagazineGauge m_WeaponShell;
    GAME_STATUS eGameStatus = GAME_STATUS::loading;
    INPUT_TYPE eInputType = INPUT_TYPE::shooting;
    engine::Ref<engine::Button> buPause;
    engine::Ref<engine::Button> buResetGun;
    engine::Ref<engine::Button> buCallSupport;
    engine::Ref<engine::GameObject> PANEL_SUPPORT;
    engine::Ref<engine::GameObject> PANEL_WEAPON;
    engine::Ref<engine::Text> txtWave;
    engine::Ref<engine::Text> txtTestMode;
    engine::Ref<engine::Text> txtHp;
    engine::Ref<engine::Image> imaHpBar;
    engine::Ref<engine::GameObject> objLastWave;
    BossHpBar m_BossHpBar;
    WaveProgressBar m_ZombieWaveBar;
    float fTimeScale = 0.0f;

    // The soldier fills it while it is on the field: the magazine of the gun in its hand.
    std::function<std::optional<Magazine>()> currentMagazine;

private:
    static constexpr int kFrameCap = 60;
    static constexpr float kVictoryPopupDelay = 1.5f;
    static constexpr float kGameoverPopupDelay = 1.0f;

    void Bind(engine::Ref<engine::Button>& button);
    // What the battle holds, for the scenario runner's state log.
    bool ShowState(BattleState& out) const;
    void Pause();
    void TogglePanels(engine::Button& _bu);

    // The end the battle came to first (victory or game over), if it has ended.
    std::optional<GAME_STATUS> end_;
};

}  // namespace game
