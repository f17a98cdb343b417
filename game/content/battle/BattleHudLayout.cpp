/*
 * Builds the battle's canvas from code and gathers pointers to the pieces that change in play into
 * one Widgets record, which the display receives when it is made. Each Build function adds its own
 * group to the canvas and fills its own fields of the record. The objects own their components, so
 * the record only borrows them. The rules, the keys and the display share a second object outside
 * the canvas; the keys are bound after the buttons exist, and the record is handed over last.
 */
#include "game/content/battle/BattleHudLayout.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattleHud.h"
#include "game/battle/BattleKeys.h"
#include "game/battle/BattleRules.h"
#include "game/battle/effects/FadingBanner.h"
#include "game/content/battle/BattleArt.h"
#include "game/content/battle/KeyLabel.h"
#include "game/screens/ui/UiNode.h"
#include "game/texts/TextTable.h"

namespace game::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Outlines all the words on this display, so that they stay readable over the battlefield.
constexpr Color kInk = Color::FromRgb(0x2b1d14);
constexpr Color kGold = Color::FromRgb(0xffcc33);
constexpr int kHudOrder = 10;

// The left strip (x below -648 on the canvas, -6 in the world) where a touch never fires.
constexpr float kStripX = -850.0f;

// The pivot is the spot of the picture that lies on `at`: the default is its middle, while {0,
// 0.5} pins the middle of its left edge, as the bars and the magazine gauge need.
engine::Image& Picture(engine::Transform& parent, std::string name, Vec2 at, const char* sprite,
                       Vec2 pivot = {0.5f, 0.5f}) {
    engine::Image& image = HudPicture(parent, std::move(name), at, sprite);
    image.SetPivot(pivot);
    return image;
}

// `size` is the box the text has to fit, and the shrink limit bounds how far it may shrink to do
// so, which matters for translated words and growing numbers.
engine::Text& Words(engine::Transform& parent, std::string name, Vec2 at, Vec2 size,
                    std::string text, float fontSize, Color color = Color::White()) {
    auto& words =
        HudNode(parent, std::move(name), at).AddComponent<engine::Text>(std::move(text), fontSize);
    words.SetSize(size);
    words.SetColor(color);
    words.SetOutline(3.0f, kInk);
    words.SetShrinkLimit(ui::kShrinkLimit);
    return words;
}

// A filled bar: the frame from its left end at `at`, the fill over it at the frame's fill point.
engine::Image& Bar(engine::Transform& parent, std::string name, Vec2 at, const char* frameSprite,
                   const char* fillSprite, float width) {
    // The frame is the named object and the fill is its child, but the fill is what comes back; a
    // caller that needs the frame goes through the fill's parent.
    engine::Image& frame = Picture(parent, std::move(name), at, frameSprite, {0.0f, 0.5f});
    frame.SetType(engine::ImageType::Sliced);
    // The frame sprite's "fill" point says how far in the fill begins; 14 serves when the sprite
    // or the point is missing. Without a sprite the frame also keeps the size it was made with.
    float inset = 14.0f;
    if (auto sprite = frame.sprite()) {
        inset = sprite->points().count("fill") ? sprite->points().at("fill").x : inset;
        frame.SetSize({width, sprite->rect().h});
    }
    engine::Image& fill =
        Picture(frame.transform(), "fill", {inset, 0.0f}, fillSprite, {0.0f, 0.5f});
    // The inset is taken off both ends: a width of 640 with an inset of 14 leaves 612. The height
    // stays that of the fill's own picture.
    fill.SetSize({width - 2.0f * inset, fill.size().y});
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillOrigin(engine::FillOrigin::Left);
    return fill;
}

// Unlike the display's plain pictures, a button has to catch the touch, so none of these may end
// up under a root given to LetTouchesThrough.
engine::Button& HudButton(engine::Transform& parent, std::string name, Vec2 at,
                          const char* sprite) {
    engine::Image& image = Picture(parent, std::move(name), at, sprite);
    image.SetRaycastTarget(true);
    return image.gameObject().AddComponent<engine::Button>();
}

// Pictures and words drawn over the battlefield are not in the way of a finger: a touch on
// them aims and fires (images and texts catch touches unless told not to).
void LetTouchesThrough(GameObject& root) {
    // Only the elements that exist at this moment are changed, so the call belongs after the last
    // child is added; a later one would catch touches again.
    std::vector<engine::UiElement*> elements;
    root.GetComponentsInChildren(elements, true);
    for (engine::UiElement* element : elements)
        element->SetRaycastTarget(false);
}

// All three share one x, -850, well to the left of the strip's edge at -648; only the height
// differs.
void BuildButtons(engine::Transform& canvas, BattleHud::Widgets& hud) {
    hud.pause = &HudButton(canvas, "buPause", {kStripX, 440.0f}, "ui/battle_pause");
    hud.reload = &HudButton(canvas, "buResetGun", {kStripX, -220.0f}, "ui/battle_reload");
    engine::Button& panels =
        HudButton(canvas, "buCallSupport", {kStripX, -390.0f}, "ui/battle_panel_switch");
    Words(panels.transform(), "page", {0.0f, -88.0f}, {110.0f, 44.0f}, "1/2", 34.0f, kGold);
    hud.panels = &panels;
}

// P pauses, R reloads, Tab (or Q, or E) switches the panels.
void BindButtonKeys(BattleKeys& keys, const BattleHud::Widgets& hud) {
    // Up and to the left of the button's centre, where the key's label goes.
    constexpr Vec2 kCorner{-60.0f, 60.0f};
    BindKey(keys, *hud.pause, engine::Key::P, kCorner);
    BindKey(keys, *hud.reload, engine::Key::R, kCorner);
    BindKey(keys, *hud.panels, engine::Key::Tab, kCorner);
    // Q and E press the same button as Tab but are added directly, without BindKey.
    keys.Add({engine::Key::Q, hud.panels, {}});
    keys.Add({engine::Key::E, hud.panels, {}});
}

void BuildTopBar(engine::Transform& canvas, BattleHud::Widgets& hud) {
    engine::Image& counter = Picture(canvas, "WaveCounter", {-580.0f, 470.0f}, "ui/wave_counter");
    counter.SetType(engine::ImageType::Sliced);
    Picture(counter.transform(), "flag", {-150.0f, 0.0f}, "ui/hud_flag");
    hud.wave =
        &Words(counter.transform(), "txtWave", {25.0f, 0.0f}, {300.0f, 80.0f}, "WAVE: 0/0", 40.0f);

    Picture(canvas, "heart", {-330.0f, 470.0f}, "ui/hud_heart");
    engine::Image& hp =
        Bar(canvas, "HpBar", {-290.0f, 470.0f}, "ui/bar_hp_frame", "ui/bar_hp_fill", 640.0f);
    // The display changes the fill, while the text hangs on the frame one level up. Its x of 320
    // is half the bar's width of 640, counted from the frame's left end.
    hud.lineBar = &hp;
    hud.lineText = &Words(hp.transform().parent()->gameObject().transform(), "txtHp",
                          {320.0f, 0.0f}, {600.0f, 60.0f}, "", 34.0f, kGold);

    engine::Image& waves = Bar(canvas, "ZombieWaveBar", {410.0f, 470.0f}, "ui/bar_wave_frame",
                               "ui/bar_wave_fill", 420.0f);
    GameObject& waveFrame = waves.transform().parent()->gameObject();
    // The slider sits on the frame and drives the fill. It only shows progress, so it is made deaf
    // to the player's finger.
    auto& slider = waveFrame.AddComponent<engine::Slider>();
    slider.SetInteractable(false);
    slider.SetFill(&waves);
    hud.waveProgress = &slider;
    Picture(canvas, "skull", {870.0f, 470.0f}, "ui/hud_skull");

    // The skull and the bar hang on one plain object, so showing or hiding that object treats them
    // as one.
    GameObject& boss = HudNode(canvas, "BossHpBar", {-360.0f, 385.0f});
    Picture(boss.transform(), "skull", {-40.0f, 0.0f}, "ui/hud_skull");
    hud.bossBar = &boss;
    hud.bossFill = &Bar(boss.transform(), "bar", {0.0f, 0.0f}, "ui/bar_boss_frame",
                        "ui/bar_boss_fill", 720.0f);
    LetTouchesThrough(boss);
}

GameObject& Panel(engine::Transform& canvas, const char* name) {
    // Both panels get the same place and plate, so only one may be active at a time. The plate
    // catches touches: a finger between two of the panel's items must not reach the battlefield
    // behind.
    engine::Image& plate = Picture(canvas, name, {-130.0f, -460.0f}, "ui/panel_bottom");
    plate.SetType(engine::ImageType::Sliced);
    plate.SetRaycastTarget(true);
    return plate.gameObject();
}

void BuildBottom(engine::Transform& canvas, BattleHud::Widgets& hud) {
    hud.gunsPanel = &Panel(canvas, "PANEL_WEAPON");
    GameObject& supports = Panel(canvas, "PANEL_SUPPORT");
    hud.supportsPanel = &supports;
    // The guns panel is the one open at the start, which agrees with the "1/2" on the switch
    // button.
    supports.SetActive(false);

    GameObject& shell = HudNode(canvas, "WeaponShell", {380.0f, -460.0f});
    // The gauge is two pictures of the same place and size: the dark one shows the whole magazine,
    // and the other is cut from its right end as its fill falls, uncovering the dark one. Neither
    // has a sprite yet, so the size is set by hand here.
    engine::Image& dark = Picture(shell.transform(), "imaShellBlack", {}, nullptr, {0.0f, 0.5f});
    dark.SetSize({320.0f, 80.0f});
    dark.SetColor(Color{0.22f, 0.18f, 0.16f, 0.9f});
    engine::Image& full = Picture(shell.transform(), "imaBar", {}, nullptr, {0.0f, 0.5f});
    full.SetSize({320.0f, 80.0f});
    full.SetType(engine::ImageType::Filled);
    full.SetFillMethod(engine::FillMethod::Horizontal);
    full.SetFillOrigin(engine::FillOrigin::Left);
    hud.magazineDark = &dark;
    hud.magazineFill = &full;
    // The rounds counted, to the gauge's right: its picture draws fewer bullets than some
    // magazines hold.
    engine::Text& count =
        Words(shell.transform(), "txtRounds", {420.0f, 0.0f}, {180.0f, 70.0f}, "", 44.0f, kGold);
    // Its x of 420 is 100 past the gauge's right end, which is at 320.
    hud.magazineCount = &count;
    LetTouchesThrough(shell);
    // Nothing shows until the first gun is chosen.
    dark.gameObject().SetActive(false);
    full.gameObject().SetActive(false);
}

// The words are read from the table once, as the display is built. The banner's text is a child of
// its picture and so comes and goes with it, while the test mode words stand alone on the canvas
// and need their own LetTouchesThrough.
void BuildBanners(engine::Transform& canvas, const TextTable& texts, BattleHud::Widgets& hud) {
    engine::Image& banner = Picture(canvas, "objLastWave", {0.0f, 250.0f}, "ui/last_wave_banner");
    Words(banner.transform(), "text", {0.0f, 6.0f}, {800.0f, 120.0f}, texts.Get("hud.last_wave"),
          72.0f, kGold);
    banner.gameObject().AddComponent<FadingBanner>();
    hud.lastWaveBanner = &banner.gameObject();
    engine::Text& testMode = Words(canvas, "txtTestMode", {0.0f, 320.0f}, {400.0f, 60.0f},
                                   texts.Get("hud.test_mode"), 40.0f, Color::FromRgb(0xe0402a));
    hud.testMode = &testMode;
    LetTouchesThrough(banner.gameObject());
    LetTouchesThrough(testMode.gameObject());
}

}  // namespace

BattleHud& BuildBattleHud(BattleContext& battle) {
    GameObject& canvas = engine::CreateGameObject("Canvas");
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(kHudOrder);
    GameObject& holder = engine::CreateGameObject("MainCode_Gameplay");
    // The rules are made and joined before the display is.
    battle.Join(holder.AddComponent<BattleRules>(battle));
    BattleHud::Widgets widgets;
    BuildTopBar(canvas.transform(), widgets);
    BuildBottom(canvas.transform(), widgets);
    BuildButtons(canvas.transform(), widgets);
    BuildBanners(canvas.transform(), battle.services().texts(), widgets);
    // BindButtonKeys dereferences the three button pointers, so BuildButtons must have run before
    // it.
    BindButtonKeys(holder.AddComponent<BattleKeys>(battle), widgets);
    // The record is moved away here, so whatever fills or reads it has to come earlier.
    auto& hud = holder.AddComponent<BattleHud>(battle, std::move(widgets));
    battle.Join(hud);
    return hud;
}

}  // namespace game::content
