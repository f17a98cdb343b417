/*
 * Describes interface layouts as plain values that UiBuilder later turns into objects. The free
 * functions start a node of some kind, each richer one building on a simpler one, and the chained
 * methods change it and pass it on. Those methods work on temporaries and return the node by move,
 * so a whole tree can be written as one expression without copying its subtrees. Nothing is
 * created or loaded here.
 */
#include "game/screens/ui/UiNode.h"

#include <utility>

#include "engine/render/Letterbox.h"

namespace game::ui {

// Appends, so a second With adds to the children of the first, in the order written.
UiNode UiNode::With(std::vector<UiNode> nodes) && {
    for (UiNode& node : nodes)
        children.push_back(std::move(node));
    return std::move(*this);
}

UiNode UiNode::Sliced() && {
    type = engine::ImageType::Sliced;
    return std::move(*this);
}

// Filled and Sliced set the same type field, so the later call in a chain wins.
UiNode UiNode::Filled(engine::FillMethod method, engine::FillOrigin origin) && {
    type = engine::ImageType::Filled;
    fillMethod = method;
    fillOrigin = origin;
    return std::move(*this);
}

UiNode UiNode::Tint(engine::Color c) && {
    color = c;
    return std::move(*this);
}

UiNode UiNode::Blocks() && {
    blocks = true;
    return std::move(*this);
}

UiNode UiNode::Hidden() && {
    active = false;
    return std::move(*this);
}

UiNode UiNode::Pivot(engine::Vec2 p) && {
    pivot = p;
    return std::move(*this);
}

UiNode UiNode::Rotated(float degrees) && {
    rotation = degrees;
    return std::move(*this);
}

// Sets the ink and clears the outline, so an Ink meant for the caption must follow this call; one
// placed before it is lost.
UiNode UiNode::Caption(Words words, float wordSize, engine::Color ink) && {
    caption = true;
    text = std::move(words);
    fontSize = wordSize;
    textColor = ink;
    outline = 0.0f;
    return std::move(*this);
}

UiNode UiNode::Ink(engine::Color c, float outlineWidth) && {
    textColor = c;
    outline = outlineWidth;
    return std::move(*this);
}

UiNode UiNode::Align(engine::HorizontalAlign h, engine::VerticalAlign v) && {
    align = {h, v};
    return std::move(*this);
}

UiNode UiNode::Wrapped() && {
    wrap = true;
    return std::move(*this);
}

// Replaces the name UiBuilder would otherwise derive by adding "_pressed" to the sprite's.
UiNode UiNode::Pressed(std::string picture) && {
    pressedSprite = std::move(picture);
    return std::move(*this);
}

UiNode UiNode::NoPressedArt() && {
    pressedArt = false;
    return std::move(*this);
}

UiNode Group(std::string name, engine::Vec2 at, engine::Vec2 size) {
    UiNode node;
    node.kind = UiNode::Kind::Group;
    node.name = std::move(name);
    node.at = at;
    node.size = size;
    return node;
}

UiNode Picture(std::string name, std::string sprite, engine::Vec2 at, engine::Vec2 size) {
    UiNode node = Group(std::move(name), at, size);
    node.kind = UiNode::Kind::Picture;
    node.sprite = std::move(sprite);
    return node;
}

UiNode Label(std::string name, Words text, engine::Vec2 at, engine::Vec2 size, float fontSize) {
    UiNode node = Group(std::move(name), at, size);
    node.kind = UiNode::Kind::Label;
    node.text = std::move(text);
    node.fontSize = fontSize;
    return node;
}

UiNode Press(std::string name, std::string sprite, engine::Vec2 at, engine::Vec2 size) {
    UiNode node = Picture(std::move(name), std::move(sprite), at, size);
    node.kind = UiNode::Kind::Button;
    return node;
}

// The words are a child Label and not the node's own caption, so a slot kept for the caption on
// this node would make UiBuilder::Build throw. Words in kInk get no outline; any other colour gets
// one of 3.
UiNode IconPress(std::string name, std::string sprite, engine::Vec2 at, std::string icon,
                 Words words, engine::Color ink) {
    return Press(std::move(name), std::move(sprite), at)
        .With({
            Picture("icon", std::move(icon), {-112.0f, 4.0f}, {88.0f, 88.0f}),
            Label("Caption", std::move(words), {44.0f, 4.0f}, {230.0f, 100.0f}, kButtonSize)
                .Ink(ink, ink == kInk ? 0.0f : 3.0f),
        });
}

// Covers the whole reference area and blocks, so presses beside a board do not reach what lies
// beneath.
UiNode Dim(float alpha) {
    return Picture("dim", "ui/dim", {},
                   {engine::Letterbox::kReferenceWidth, engine::Letterbox::kReferenceHeight})
        .Tint(engine::Color::White().WithAlpha(alpha))
        .Blocks();
}

// Blocks, so a press on a bare part of the board stops there.
UiNode Board(std::string name, std::string sprite, engine::Vec2 size, engine::Vec2 at) {
    return Picture(std::move(name), std::move(sprite), at, size).Sliced().Blocks();
}

// The title keeps 240 of the width free for the ribbon's ends: a width of 600 leaves 360 for the
// words. Unlike a board, the ribbon is not made to block presses.
UiNode Ribbon(std::string name, std::string sprite, engine::Vec2 at, Words title, float width) {
    return Picture(std::move(name), std::move(sprite), at, {width, 150.0f})
        .Sliced()
        .With({Label("txtTitle", std::move(title), {0.0f, 8.0f}, {width - 240.0f, 90.0f},
                     kButtonSize)});
}

}  // namespace game::ui
