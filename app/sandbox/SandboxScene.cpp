/*
 * Builds the showcase scene in code from small factory helpers that create an object, place it and
 * return it for further components. Build lays down the world, then the optional crowd, then a
 * canvas with controls and a list. The controls come before the list because the list rows write
 * on the label that BuildControls returns. After that the scene runs by itself: the sandbox
 * components move things each frame, and listeners on the button, slider and rows change the texts
 * and the walker's speed.
 */
#include "app/sandbox/SandboxScene.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/sandbox/Drift.h"
#include "app/sandbox/FillCycle.h"
#include "app/sandbox/FloatingNumber.h"
#include "app/sandbox/Orbit.h"
#include "app/sandbox/Patrol.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace sandbox {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr Color kInk = Color::FromRgb(0x2b1d14);
constexpr int kRows = 20;

// The sprite, or a plain rectangle of the given size when the sheet is not there.
std::shared_ptr<const engine::Sprite> Art(const char* name, float w = 72, float h = 72) {
    // The scene still builds without its art. The size counts only in the fallback, so a missing
    // world sprite becomes a 72 x 72 rectangle.
    if (auto sprite = engine::Resources::Load<engine::Sprite>(name)) return sprite;
    return engine::Sprite::Plain(w, h);
}

// The name serves twice, as the object's name and as the sprite to load.
GameObject& WorldSprite(const char* name, Vec3 at, Color tint, int order = 0, float scale = 1.0f,
                        float degrees = 0.0f) {
    GameObject& go = engine::CreateGameObject(name);
    go.transform().SetLocalPosition(at);
    go.transform().SetLocalScale({scale, scale});
    go.transform().SetLocalRotation(degrees);
    auto& r = go.AddComponent<engine::SpriteRenderer>(Art(name));
    r.SetColor(tint);
    r.SetSortingOrder(order);
    return go;
}

// Takes its size in pixels and never asks for a sheet sprite, so the backdrop does not depend on
// the art.
GameObject& Plain(const char* name, Vec3 at, Vec2 sizePx, Color color, int order) {
    GameObject& go = engine::CreateGameObject(name);
    go.transform().SetLocalPosition(at);
    auto& r = go.AddComponent<engine::SpriteRenderer>(engine::Sprite::Plain(sizePx.x, sizePx.y));
    r.SetColor(color);
    r.SetSortingOrder(order);
    return go;
}

GameObject& WorldText(const char* name, Vec3 at, std::string text, float size, Color color) {
    GameObject& go = engine::CreateGameObject(name);
    go.transform().SetLocalPosition(at);
    auto& t = go.AddComponent<engine::TextMesh>();
    t.SetText(std::move(text));
    t.SetFontSize(size);
    t.SetColor(color);
    t.SetOutline(4.0f, kInk);
    // The highest order in this scene: the beam has 10 and the sprites at most 5.
    t.SetSortingOrder(20);
    return go;
}

// The position is relative to the parent. Callers pass a null sprite where a size and a colour are
// enough, as for the gauges.
GameObject& UiImage(engine::Transform& parent, const char* name, Vec2 at, Vec2 size,
                    std::shared_ptr<const engine::Sprite> sprite, Color color) {
    GameObject& go = engine::CreateGameObject(name, &parent);
    go.transform().SetLocalPosition({at.x, at.y, 0.0f});
    auto& image = go.AddComponent<engine::Image>(std::move(sprite));
    image.SetSize(size);
    image.SetColor(color);
    return go;
}

engine::Text& UiText(engine::Transform& parent, const char* name, Vec2 at, Vec2 size,
                     std::string text, float fontSize, Color color = Color::White()) {
    GameObject& go = engine::CreateGameObject(name, &parent);
    go.transform().SetLocalPosition({at.x, at.y, 0.0f});
    auto& t = go.AddComponent<engine::Text>(std::move(text), fontSize);
    t.SetSize(size);
    t.SetColor(color);
    t.SetOutline(3.0f);
    // Captions lie over buttons and rows, so they must not take the press meant for the control
    // beneath.
    t.SetRaycastTarget(false);
    return t;
}

void BuildWorld() {
    GameObject& camera = engine::CreateGameObject("Main Camera");
    camera.AddComponent<engine::Camera>().SetBackgroundColor(Color::FromRgb(0x3b2a4d));
    Plain("Horizon", {0.0f, -1.2f, 50.0f}, {1920, 120}, Color::FromRgb(0xd9775b), -20);
    Plain("Ground", {0.0f, -3.3f, 40.0f}, {1920, 380}, Color::FromRgb(0x6b5138), -10);

    // A field of shapes: lower ones (smaller y, so smaller z) cover the ones behind them.
    const Color tints[] = {Color::FromRgb(0x8fae7a), Color::FromRgb(0x3fa9f5),
                           Color::FromRgb(0xffcc33), Color::FromRgb(0xe0402a),
                           Color::FromRgb(0x9b3fd0), Color::FromRgb(0xf0a030, 0.6f)};
    const char* shapes[] = {"sandbox/shape_circle", "sandbox/shape_square",
                            "sandbox/shape_diamond"};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 6; ++col) {
            // Counts 0 to 23 along the rows. As 6 is a multiple of 3, a column keeps one shape,
            // while adding the row to the tint index makes the colours run diagonally.
            int i = row * 6 + col;
            float y = -1.9f - static_cast<float>(row) * 0.75f;
            float x = 1.0f + static_cast<float>(col) * 1.15f + (row % 2) * 0.5f;
            // The angle runs from -20 to 19 degrees and looks irregular but is the same in every
            // run: i = 5 gives 115 % 40 = 35, so 15 degrees.
            WorldSprite(shapes[i % 3], {x, y, y}, tints[(i + row) % 6], 0, 1.5f,
                        static_cast<float>(i * 23 % 40) - 20.0f);
        }
    }
    WorldSprite("sandbox/crate", {-0.6f, -2.2f, -2.2f}, Color::White(), 0, 1.3f);
    WorldSprite("sandbox/star", {-0.2f, 0.6f, 0.6f}, Color::White(), 5, 1.2f, 12.0f);
    WorldSprite("sandbox/star_gray", {0.9f, 0.5f, 0.5f}, Color::White(), 5, 0.9f, -10.0f);
    WorldSprite("sandbox/pointer", {2.4f, 0.7f, 0.7f}, Color::White(), 5, 1.0f, 8.0f);

    // The speed slider finds this object by its name, so the two strings must stay equal.
    GameObject& walker = engine::CreateGameObject("Walker");
    walker.transform().SetLocalPosition({-4.0f, -3.3f, -3.3f});
    // Without the rig the walker stays an empty object and the slider changes only its own label.
    if (auto rig = engine::Resources::Load<engine::Rig>("sandbox_walker")) {
        rig->Build(walker);
        walker.AddComponent<engine::Animator>().SetRig(rig);
        // Patrol looks for the Animator once, in Start, and stays idle without one, so the two are
        // added together. The stretch is 4.2 units, which takes 3 seconds at normal speed, waves
        // aside.
        walker.AddComponent<Patrol>(-6.0f, -1.8f, 1.4f);
    }

    GameObject& beam = engine::CreateGameObject("Beam");
    auto& line = beam.AddComponent<engine::LineRenderer>();
    line.SetWidth(0.08f);
    line.SetColor(Color::FromRgb(0xe0402a, 0.85f));
    line.SetSortingOrder(10);
    // The beam is 3.2 units long and swings between 35 and 85 degrees.
    beam.AddComponent<Orbit>(Vec2{-0.6f, -1.6f}, 3.2f, 60.0f, 25.0f);

    WorldText("Title", {0.8f, 3.9f, 0.0f}, "最后防线", 96.0f, Color::White());
    WorldText("Subtitle", {0.8f, 2.9f, 0.0f}, "Engine sandbox · 引擎展示", 44.0f,
              Color::FromRgb(0xffcc33));
    // Makes -25, -42 and -59, each starting half a second after the one before. The zero position
    // is a placeholder that FloatingNumber replaces in its first Update.
    for (int i = 0; i < 3; ++i) {
        std::string value = std::to_string(25 + i * 17);
        GameObject& number = WorldText("Damage", {0, 0, 0}, value.insert(0, 1, '-'), 48.0f,
                                       Color::FromRgb(0xffcc33));
        number.AddComponent<FloatingNumber>(Vec2{2.0f + static_cast<float>(i) * 2.2f, -1.0f},
                                            static_cast<float>(i) * 0.5f);
    }
}

// Returns the label that the button and the list rows write on.
engine::Text& BuildControls(engine::Transform& canvas) {
    auto* panel = UiImage(canvas, "Panel", {-700, 240}, {460, 420},
                          Art("sandbox/ui_panel", 400, 300), Color::White())
                      .GetComponent<engine::Image>();
    panel->SetType(engine::ImageType::Sliced);  // the board's rim keeps its width
    panel->SetBorder({30, 30, 30, 30});

    GameObject& button = UiImage(canvas, "Button", {-700, 370}, {320, 100},
                                 Art("sandbox/ui_button", 320, 100), Color::White());
    auto& click = button.AddComponent<engine::Button>();
    UiText(button.transform(), "Caption", {0, 0}, {320, 100}, "点击我 · Click", 44.0f, kInk)
        .SetOutline(0.0f);

    engine::Text& label = UiText(canvas, "Label", {SandboxScene::kLabelX, SandboxScene::kLabelY},
                                 {SandboxScene::kLabelWidth, SandboxScene::kLabelHeight},
                                 "还没有点击 · no clicks yet", 32.0f);
    // The count lives on the heap because the listener outlives this function; copies of the
    // listener would share the one count.
    auto clicks = std::make_shared<int>(0);
    // The label is tested at each click, since it may be gone before the button is. The click is
    // counted either way.
    click.onClick.AddListener([target = engine::Ref<engine::Text>(&label), clicks] {
        ++*clicks;
        if (target)
            target->SetText("点击了 " + std::to_string(*clicks) + " 次 · clicked " +
                            std::to_string(*clicks) + "×");
    });

    GameObject& track = UiImage(canvas, "Slider", {-700, 160}, {360, 40},
                                Art("sandbox/ui_bar", 360, 40), Color::FromRgb(0x5f6770));
    auto& slider = track.AddComponent<engine::Slider>();
    GameObject& fill = UiImage(track.transform(), "Fill", {0, 0}, {360, 40},
                               Art("sandbox/ui_bar", 360, 40), Color::FromRgb(0xf0a030));
    // Fill and knob lie over the track, which carries the Slider, so they let the pointer through
    // to it.
    fill.GetComponent<engine::Image>()->SetRaycastTarget(false);
    GameObject& knob = UiImage(track.transform(), "Knob", {0, 0}, {56, 56},
                               Art("sandbox/ui_knob", 56, 56), Color::White());
    knob.GetComponent<engine::Image>()->SetRaycastTarget(false);
    slider.SetFill(fill.GetComponent<engine::Image>());
    slider.SetHandle(&knob);
    slider.SetRange(0.0f, 2.0f);
    // The middle of the range and normal walking speed. It is set before the listener is added, so
    // the label below starts with the matching text already written.
    slider.SetValue(1.0f);
    engine::Text& speed =
        UiText(canvas, "SpeedLabel", {-700, 100}, {420, 50}, "速度 speed 1.0×", 28.0f);
    slider.onValueChanged.AddListener([target = engine::Ref<engine::Text>(&speed)](float v) {
        // Looked up at each change, so no pointer to the walker is kept that could outlive it.
        if (GameObject* walker = GameObject::Find("Walker")) {
            if (auto* animator = walker->GetComponent<engine::Animator>()) animator->SetSpeed(v);
        }
        // The text takes 18 bytes in UTF-8 for values from 0.0 to 2.0, and snprintf would cut a
        // longer one to fit.
        char text[48];
        std::snprintf(text, sizeof text, "速度 speed %.1f×", static_cast<double>(v));
        if (target) target->SetText(text);
    });

    // The three ways an image fills.
    GameObject& ring = UiImage(canvas, "Ring", {-840, -80}, {128, 128},
                               Art("sandbox/ui_ring", 128, 128), Color::FromRgb(0xffcc33));
    auto* ringImage = ring.GetComponent<engine::Image>();
    ringImage->SetType(engine::ImageType::Filled);
    ringImage->SetFillMethod(engine::FillMethod::Radial360);
    ringImage->SetFillOrigin(engine::FillOrigin::Top);
    // FillCycle works on the Image of its own object and sets the fill amount every frame. The
    // ring fills in 3 seconds; the gauge and the bar below drain.
    ring.AddComponent<FillCycle>(3.0f);
    // The dark plate is 12 pixels larger each way than the gauge, which leaves a rim of 6 all
    // round. The bar's plate does the same.
    UiImage(canvas, "GaugeBack", {-700, -80}, {44, 128}, nullptr, kInk);
    GameObject& gauge =
        UiImage(canvas, "Gauge", {-700, -80}, {32, 116}, nullptr, Color::FromRgb(0x3fa9f5));
    auto* gaugeImage = gauge.GetComponent<engine::Image>();
    gaugeImage->SetType(engine::ImageType::Filled);
    gaugeImage->SetFillMethod(engine::FillMethod::Vertical);
    gaugeImage->SetFillOrigin(engine::FillOrigin::Bottom);
    gauge.AddComponent<FillCycle>(2.0f, true);
    UiImage(canvas, "HpBack", {-530, -80}, {220, 44}, nullptr, kInk);
    GameObject& hp =
        UiImage(canvas, "Hp", {-530, -80}, {208, 32}, nullptr, Color::FromRgb(0xe0402a));
    auto* hpImage = hp.GetComponent<engine::Image>();
    hpImage->SetType(engine::ImageType::Filled);
    hpImage->SetFillAmount(0.7f);
    hp.AddComponent<FillCycle>(4.0f, true);
    return label;
}

// The label must already exist, because every row's listener refers to it.
void BuildList(engine::Transform& canvas, engine::Text& label) {
    GameObject& view = UiImage(canvas, "ScrollView", {720, 60}, {380, 600}, nullptr,
                               Color::FromRgb(0x5a3a1e, 0.9f));
    auto& scroll = view.AddComponent<engine::ScrollView>();
    constexpr float kRowHeight = 90.0f;
    GameObject& content = engine::CreateGameObject("Content", &view.transform());
    // Twenty rows of 90 make 1800 pixels of content in a view 600 high.
    auto& area = content.AddComponent<engine::UiElement>(Vec2{360.0f, kRows * kRowHeight});
    // With the pivot at the top centre, the content's origin is its top edge. Placing it at 300,
    // half the view's height, lines it up with the view's top, so the list opens at row 1.
    area.SetPivot({0.5f, 1.0f});
    content.transform().SetLocalPosition({0.0f, 300.0f, 0.0f});
    for (int i = 0; i < kRows; ++i) {
        std::string name = "第 " + std::to_string(i + 1) + " 行 · row " + std::to_string(i + 1);
        Color tint = i % 2 ? Color::FromRgb(0xc99563) : Color::FromRgb(0xffcc33);
        // Rows hang below the content's origin, each centred in its slot: the first at -45, the
        // last at -1755. A height of 78 in a slot of 90 leaves a gap of 12.
        GameObject& row = UiImage(content.transform(), "Row",
                                  {0.0f, -kRowHeight * 0.5f - static_cast<float>(i) * kRowHeight},
                                  {340, 78}, Art("sandbox/ui_button", 320, 100), tint);
        auto& press = row.AddComponent<engine::Button>();
        UiText(row.transform(), "RowText", {0, 0}, {320, 78}, name, 32.0f, kInk).SetOutline(0.0f);
        // The name is captured by copy, as the loop's own string ends with each pass.
        press.onClick.AddListener([target = engine::Ref<engine::Text>(&label), name] {
            if (target) target->SetText(name + " ✓");
        });
    }
    scroll.SetContent(&content);
    scroll.SetVertical(true);
    scroll.SetHorizontal(false);
}

void BuildCrowd(int count) {
    const char* shapes[] = {"sandbox/shape_circle", "sandbox/shape_square", "sandbox/shape_diamond",
                            "sandbox/star", "sandbox/crate"};
    const Color tints[] = {Color::FromRgb(0x8fae7a), Color::FromRgb(0x3fa9f5),
                           Color::FromRgb(0xffcc33), Color::FromRgb(0xe0402a)};
    for (int i = 0; i < count; ++i) {
        // Spread evenly over the screen without a random source.
        float fx = std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
        // Only the fraction of each multiple is kept, with a different factor per axis so the
        // points do not fall on one line. For i = 2 the pair is about 0.236 and 0.510, which the
        // next line maps to x -4.43 and y 0.09.
        float fy = std::fmod(static_cast<float>(i) * 0.754878f, 1.0f);
        Vec2 home{-8.4f + fx * 16.8f, -4.6f + fy * 9.2f};
        // Order 1 puts the crowd over the field of shapes at 0. Five shapes against four tints
        // repeat a pairing only after 20 sprites.
        GameObject& go =
            WorldSprite(shapes[i % 5], {home.x, home.y, home.y}, tints[i % 4], 1, 0.6f);
        // The phase step keeps neighbours from moving together. Drift overwrites position and
        // rotation but leaves the 0.6 scale.
        go.AddComponent<Drift>(home, static_cast<float>(i) * 0.37f);
    }
}

}  // namespace

void SandboxScene::Register() {
    // Loading by name builds with default options, so without a crowd; a caller that wants one
    // calls Build itself.
    engine::SceneManager::Register(kName, [] { Build(); });
}

void SandboxScene::Build(const SandboxOptions& options) {
    BuildWorld();
    BuildCrowd(options.extraSprites);
    GameObject& canvas = engine::CreateGameObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::Text& label = BuildControls(canvas.transform());
    BuildList(canvas.transform(), label);
    UiText(canvas.transform(), "Hint", {0, -500}, {1200, 50},
           "按钮 · 滑块 · 列表可以拖动  —  button, slider, drag or wheel the list", 26.0f,
           Color::FromRgb(0xd8f0ff));
}

}  // namespace sandbox
