#pragma once
// The user interface's part of each frame. At the start of the frame it looks at the finger:
// a press lands on the topmost element under it that catches presses, and goes to the
// nearest button, slider or scroll view on that element or above it; the press then belongs
// to the interface until the finger comes up (Input::IsFingerOverUi tells game code, so the
// battlefield leaves it alone). After the world is drawn it draws every canvas over it.

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Roster.h"
#include "engine/render/OverlayPass.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/UiElement.h"

namespace engine {

class GameObject;
class InputSystem;

class UiSystem final : public EngineSystem, public OverlayPass {
public:
    // How far a press moves, in reference pixels, before it becomes a drag.
    static constexpr float kDragThreshold = 12.0f;

    // The user interface of the running engine, or nullptr.
    [[nodiscard]] static UiSystem* Current();

    explicit UiSystem(InputSystem* input) : input_(input) {}

    // Presses that go down in the next `realSeconds` belong to the interface and reach nothing,
    // for as long as the finger stays down: what a quick second tap would land on once the
    // board it meant has gone (a popup closed under it) is spared. Real time, so that a paused
    // battle's clock does not stretch it.
    void RefusePressesFor(float realSeconds);
    [[nodiscard]] bool RefusesPresses() const;

    void Enrol(Canvas& canvas) { canvases_.Add(canvas); }
    void Leave(Canvas& canvas) { canvases_.Remove(canvas); }

    // The topmost element that catches presses at a screen point, or nullptr.
    [[nodiscard]] UiElement* ElementAt(Vec2 screen);
    // Every canvas, the one drawn first (the bottom one) first; good until the next change.
    [[nodiscard]] const std::vector<Canvas*>& CanvasesInDrawOrder();

    void BeginFrame() override;
    void DrawOverlay(DrawContext& context) override;

private:
    [[nodiscard]] static double Now();
    void OrderCanvases();
    void BeginPress(Vec2 at);
    void ContinuePress(Vec2 at);
    void EndPress(Vec2 at);
    void Cancel();
    [[nodiscard]] PointerEvent EventAt(Vec2 at) const;
    [[nodiscard]] static PointerTarget* TargetAbove(UiElement* element);
    [[nodiscard]] static PointerTarget* DraggerAbove(UiElement* element);
    UiElement* Hit(GameObject& node, const Affine2& canvasToScreen, Vec2 at, const Rect& clip);
    void Draw(GameObject& node, const Affine2& canvasToScreen, DrawContext& context,
              const Rect& clip);

    InputSystem* input_;
    Roster<Canvas> canvases_;
    std::vector<Canvas*> ordered_;
    Ref<PointerTarget> pressed_;
    Ref<PointerTarget> dragger_;
    bool gesture_ = false;      // the finger's press belongs to the interface
    double refuseUntil_ = 0.0;  // unscaled time before which a new press reaches nothing
    bool dragging_ = false;
    Vec2 pressAt_{};
    Vec2 lastAt_{};
    // Whether the resting pointer is over the interface, and where it was when looked up.
    Vec2 hoverAt_{};
    bool hover_ = false;
    bool hoverKnown_ = false;
};

}  // namespace engine
