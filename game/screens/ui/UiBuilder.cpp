/*
 * Builds a UiNode tree into game objects, parent before children. For each node Build makes the
 * object, places it, adds the components its kind calls for, runs the Keep slots and then recurses
 * into the children with the new object as their parent. Buttons are built on top of a picture:
 * AddImage makes the face, and AddButton adds the press behaviour and the optional caption.
 */
#include "game/screens/ui/UiBuilder.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/ui/PressedLook.h"

namespace game::ui {
namespace {

engine::Text& AddText(engine::GameObject& go, const UiNode& node, engine::Vec2 size) {
    auto& text = go.AddComponent<engine::Text>(node.text, node.fontSize);
    text.SetSize(size);
    text.SetColor(node.textColor);
    text.SetOutline(node.outline);
    text.SetAlignment(node.align);
    text.SetWrap(node.wrap);
    text.SetRaycastTarget(false);  // words never take a press from what lies beside them
    return text;
}

engine::Image& AddImage(engine::GameObject& go, const UiNode& node) {
    auto& image = go.AddComponent<engine::Image>(UiBuilder::Art(node.sprite, node.size));
    // Without a full positive size the image keeps the size it was created with.
    if (node.size.x > 0.0f && node.size.y > 0.0f) image.SetSize(node.size);
    image.SetColor(node.color);
    image.SetType(node.type);
    image.SetFillMethod(node.fillMethod);
    image.SetFillOrigin(node.fillOrigin);
    // A button's face must catch presses whatever the node says; any other picture does so only
    // when it is marked to block.
    image.SetRaycastTarget(node.blocks || node.kind == UiNode::Kind::Button);
    image.SetPivot(node.pivot);
    return image;
}

void AddButton(engine::GameObject& go, const UiNode& node, engine::Image& image) {
    auto& button = go.AddComponent<engine::Button>();
    // With no name given, "ui/button_close" looks for "ui/button_close_pressed".
    std::string pressedName =
        node.pressedSprite.empty() ? node.sprite + "_pressed" : node.pressedSprite;
    // If the art is switched off or cannot be loaded, the button keeps its default press colours
    // and gets no PressedLook.
    if (auto pressed =
            node.pressedArt ? engine::Resources::Load<engine::Sprite>(pressedName) : nullptr) {
        // The pressed art shows the press; a darker tint on top would show it twice.
        engine::Button::Colors colors = button.colors();
        colors.pressed = engine::Color::White();
        button.SetColors(colors);
        go.AddComponent<PressedLook>(image.sprite(), std::move(pressed));
    }
    if (node.caption) {
        engine::GameObject& caption = engine::CreateGameObject("Caption", &go.transform());
        // Read from the image, because the node may carry no size of its own. A face of 300 by 100
        // leaves the words 260 by 84.
        engine::Vec2 size = image.size();
        AddText(caption, node, {size.x - 40.0f, size.y - 16.0f});
        for (const auto& keep : node.captionKept)
            keep(caption);
    }
}

}  // namespace

engine::GameObject& UiBuilder::Build(engine::Transform* parent, const UiNode& node) {
    engine::GameObject& go = engine::CreateGameObject(node.name, parent);
    // Must come before any component is added, or those of a hidden popup would wake during the
    // build.
    if (!node.active) go.SetActive(false);
    go.transform().SetLocalPosition({node.at.x, node.at.y, 0.0f});
    if (node.rotation != 0.0f) go.transform().SetLocalRotation(node.rotation);
    switch (node.kind) {
        case UiNode::Kind::Group: {
            auto& element = go.AddComponent<engine::UiElement>(node.size);
            element.SetPivot(node.pivot);
            element.SetRaycastTarget(node.blocks);
            break;
        }
        case UiNode::Kind::Picture:
            AddImage(go, node);
            break;
        case UiNode::Kind::Label:
            AddText(go, node, node.size).SetPivot(node.pivot);
            break;
        case UiNode::Kind::Button:
            AddButton(go, node, AddImage(go, node));
            break;
    }
    // A slot kept for a caption that is not built would stay empty, so the mistake in the layout
    // stops the build here.
    if (!node.captionKept.empty() && !(node.kind == UiNode::Kind::Button && node.caption))
        throw std::logic_error("UI: the layout's " + node.name + " has no caption");
    // Runs before the children exist, so a slot must not look for them.
    for (const auto& keep : node.kept)
        keep(go);
    for (const UiNode& child : node.children)
        Build(&go.transform(), child);
    return go;
}

std::shared_ptr<const engine::Sprite> UiBuilder::Art(std::string_view name, engine::Vec2 fallback) {
    if (name.empty()) return nullptr;
    if (auto sprite = engine::Resources::Load<engine::Sprite>(name)) return sprite;
    engine::Log::Warning("UI: no picture \"", name, "\"; a plain rectangle stands in");
    // Each side falls back by itself: a size of 0 by 90 gives 64 by 90.
    return engine::Sprite::Plain(fallback.x > 0.0f ? fallback.x : 64.0f,
                                 fallback.y > 0.0f ? fallback.y : 64.0f);
}

}  // namespace game::ui
