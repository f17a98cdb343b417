#pragma once
// One element of a screen's or popup's layout, written as a table:
//
//   Group("pause").With({
//       Dim(),
//       Board("board", "ui/board_small", {900, 620}),
//       Ribbon("title", "ui/ribbon_gray", {0, 300}, Words::Of(texts, "pause.title")),
//       Press("buBack", "ui/button_close", {400, 280}),
//       Press("buReplay", "ui/button_wood", {-200, -150}).Caption(Words::Of(texts,
//       "pause.replay")),
//   })
//
// Positions and sizes are pixels of the 1920 x 1080 canvas, from the parent's centre, y up.
// A size of zero takes the picture's own size. UiBuilder turns the table into scene objects,
// each named as its node, so that scripts press a button by its name. What the code works
// with, it keeps as it is built: a node that says Keep(slot) fills the slot with its object or
// one of the object's parts, so no name is looked up again.
//
//   Press("buBack", "ui/button_close", {400, 280}).Keep(widgets.back)

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Image.h"
#include "game/screens/ui/Words.h"

namespace game::ui {

// The dark outline colour of the art, also the ink of captions on light buttons.
inline constexpr engine::Color kInk = engine::Color::FromRgb(0x2b1d14);
inline constexpr engine::Color kGold = engine::Color::FromRgb(0xffcc33);

// Text sizes of the interface. A phone held sideways shows the 1080 reference pixels in 390
// CSS pixels: the smallest words a player must read (34 px) come out at 12 CSS pixels there.
inline constexpr float kTitleSize = 72.0f;
inline constexpr float kButtonSize = 44.0f;
inline constexpr float kBodySize = 34.0f;
inline constexpr float kSmallSize = 34.0f;
// Long words shrink this far before they would leave their box (a longer language, a large
// number); the fit test holds every text of both languages to it.
inline constexpr float kShrinkLimit = 0.6f;

// Where a small board puts the buttons that close it (claim, confirm, cancel): low, under
// every button on the screens and in the shop that spends gems or stars, so that a tap that
// closes the board and a quick second one never buy what the board covered.
inline constexpr float kClosingRowY = -340.0f;

struct UiNode {
    enum class Kind { Group, Picture, Label, Button };

    Kind kind = Kind::Group;
    std::string name;
    engine::Vec2 at{};
    engine::Vec2 size{};
    engine::Vec2 pivot{0.5f, 0.5f};
    // Picture and button.
    std::string sprite;
    std::string pressedSprite;  // a button's picture while held; empty: its "_pressed" art
    bool pressedArt = true;     // false: the button has none, and darkens while held
    engine::ImageType type = engine::ImageType::Simple;
    engine::FillMethod fillMethod = engine::FillMethod::Horizontal;
    engine::FillOrigin fillOrigin = engine::FillOrigin::Left;
    engine::Color color = engine::Color::White();
    bool blocks = false;  // catches presses that would fall through to what lies below
    // Label, and a button's caption (a child named "Caption").
    bool caption = false;
    Words text;
    float fontSize = kBodySize;
    engine::Color textColor = engine::Color::White();
    float outline = 3.0f;
    engine::TextAlignment align{};
    bool wrap = false;
    float rotation = 0.0f;
    bool active = true;
    std::vector<UiNode> children;
    // Called with the node's object once its parts are made (Keep), and with a button's
    // caption object once it is made (KeepCaption).
    std::vector<std::function<void(engine::GameObject&)>> kept;
    std::vector<std::function<void(engine::GameObject&)>> captionKept;

    // Modifiers, for chaining in a table.
    UiNode With(std::vector<UiNode> nodes) &&;
    UiNode Sliced() &&;
    UiNode Filled(engine::FillMethod method, engine::FillOrigin origin) &&;
    UiNode Tint(engine::Color c) &&;
    UiNode Blocks() &&;
    UiNode Hidden() &&;
    UiNode Pivot(engine::Vec2 p) &&;
    UiNode Rotated(float degrees) &&;
    // A button's words, or a label's look.
    UiNode Caption(Words words, float wordSize = kButtonSize, engine::Color ink = kInk) &&;
    UiNode Ink(engine::Color c, float outlineWidth = 3.0f) &&;
    UiNode Align(engine::HorizontalAlign h,
                 engine::VerticalAlign v = engine::VerticalAlign::Middle) &&;
    UiNode Wrapped() &&;
    UiNode Pressed(std::string picture) &&;
    // A button drawn without a pressed picture (a level node, a calendar day).
    UiNode NoPressedArt() &&;
    // Fills `slot` with the node's object (T = GameObject) or its part T as it is built; a
    // node without such a part is a mistake of the layout and stops the build, naming both.
    template <class T>
    UiNode Keep(engine::Ref<T>& slot) &&;
    // Fills `slot` with the words of a button's caption (or the caption's object).
    template <class T>
    UiNode KeepCaption(engine::Ref<T>& slot) &&;
};

namespace detail {
template <class T>
std::function<void(engine::GameObject&)> Filler(engine::Ref<T>& slot, std::string name) {
    return [&slot, name = std::move(name)](engine::GameObject& object) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            slot = &object;
        } else {
            slot = object.GetComponent<T>();
            if (!slot) throw std::logic_error("UI: the layout's " + name + " has no such part");
        }
    };
}
}  // namespace detail

template <class T>
UiNode UiNode::Keep(engine::Ref<T>& slot) && {
    kept.push_back(detail::Filler(slot, name));
    return std::move(*this);
}

template <class T>
UiNode UiNode::KeepCaption(engine::Ref<T>& slot) && {
    captionKept.push_back(detail::Filler(slot, name + "/Caption"));
    return std::move(*this);
}

// Constructors of the table's rows.
[[nodiscard]] UiNode Group(std::string name, engine::Vec2 at = {}, engine::Vec2 size = {});
[[nodiscard]] UiNode Picture(std::string name, std::string sprite, engine::Vec2 at = {},
                             engine::Vec2 size = {});
[[nodiscard]] UiNode Label(std::string name, Words text, engine::Vec2 at, engine::Vec2 size,
                           float fontSize = kBodySize);
[[nodiscard]] UiNode Press(std::string name, std::string sprite, engine::Vec2 at,
                           engine::Vec2 size = {});
// The dimmed screen behind a popup (`alpha` of the dim the art was drawn with); it takes every
// press that misses the popup's board.
[[nodiscard]] UiNode Dim(float alpha = 1.0f);
// A wooden board at the centre, its rim kept at any size.
[[nodiscard]] UiNode Board(std::string name, std::string sprite, engine::Vec2 size,
                           engine::Vec2 at = {});
// A button with an icon at its left and its words beside it.
[[nodiscard]] UiNode IconPress(std::string name, std::string sprite, engine::Vec2 at,
                               std::string icon, Words words, engine::Color ink = kInk);
// A ribbon carrying a title.
[[nodiscard]] UiNode Ribbon(std::string name, std::string sprite, engine::Vec2 at, Words title,
                            float width = 760.0f);

}  // namespace game::ui
