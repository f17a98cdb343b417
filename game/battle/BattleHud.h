#pragma once
// The battle's head-up display: the wave counter and its last-wave banner, the line's hit-point
// bar, the boss's bar while a boss is on the field, the wave progress bar, the magazine gauge of
// the gun in hand, the pause, reload and panel buttons, and the two bottom panels (guns,
// supports) the panel button switches between. It holds what its layout built by reference
// (BattleHudLayout), and shows what the battle's parts tell it and what it hears on the hub; the
// wave progress it reads from the level driver as the zombies come.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class BattleContext;
class GunData;
class Zombie;

class BattleHud : public engine::Component {
public:
    // What the layout built.
    struct Widgets {
        engine::Ref<engine::Button> pause;
        engine::Ref<engine::Button> reload;
        engine::Ref<engine::Button> panels;  // switches between the two panels
        engine::Ref<engine::GameObject> gunsPanel;
        engine::Ref<engine::GameObject> supportsPanel;
        engine::Ref<engine::Text> wave;
        engine::Ref<engine::GameObject> lastWaveBanner;
        engine::Ref<engine::Text> testMode;  // the debug build's marker
        engine::Ref<engine::Image> lineBar;
        engine::Ref<engine::Text> lineText;
        engine::Ref<engine::Slider> waveProgress;
        engine::Ref<engine::GameObject> bossBar;
        engine::Ref<engine::Image> bossFill;
        // The magazine: the gun's picture drawn dark, and filled over it; beside it the rounds
        // counted, or the word of a reload under way.
        engine::Ref<engine::Image> magazineDark;
        engine::Ref<engine::Image> magazineFill;
        engine::Ref<engine::Text> magazineCount;
    };

    BattleHud(BattleContext& battle, Widgets widgets);

    // The bars empty or full; the test-mode marker only in a debug build.
    void Awake() override;
    // The wave counter; the buttons answer from now on.
    void Start() override;
    // The wave progress follows the zombies the waves have released.
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    // What the battle's parts show on it.
    // The line's hit points: the bar's fill and "left/total".
    void ShowLine(float share, const std::string& text);
    void ShowBossHp(float share);
    // The text key of the word beside the gauge while a reload runs.
    static constexpr const char* kReloading = "hud.reloading";
    // The gauge's tint while a reload fills it: cool beside the bullets' gold.
    static constexpr engine::Color kReloadTint = engine::Color::FromRgb(0x9fd8ff);

    // Rounds over capacity, empty while the capacity is not known; the count beside it.
    void ShowMagazine(int rounds, int capacity);
    // A reload under way, `progress` of its time gone (from 0, again at each press of reload):
    // the gauge fills with it.
    void ShowReload(float progress);

    void HandleNewWave();
    void HandleChangedWeapon(GunData& gun);
    void HandleZombieBorn(Zombie& zombie);
    void HandleZombieDie(Zombie& zombie);

    [[nodiscard]] const Widgets& widgets() const { return widgets_; }
    [[nodiscard]] bool Shows(const engine::Ref<engine::GameObject>& panel) const;
    // The slot of the guns panel that takes `gun`, or nullptr.
    [[nodiscard]] const engine::Button* GunButton(const GunData& gun) const;

private:
    void Bind(const engine::Ref<engine::Button>& button);
    void Pressed(engine::Button& button);
    void SwitchPanels(engine::Button& button);
    // Kept within 0..1; a fill that is no number is empty.
    void ShowMagazineFill(float share);
    // A gauge without a picture would be a plain block: it shows only with one.
    void ShowMagazinePicture(std::shared_ptr<const engine::Sprite> picture);
    void ShowBossBar(bool shown);

private:
    std::shared_ptr<BattleContext> battle_;
    Widgets widgets_;
    int shownReleases_ = 0;  // the releases the wave progress bar shows
};

}  // namespace game
