/*
 * Turns a Design into a working menu screen. Ways are put together by chained calls, BuildScene
 * makes one button for each, and the design then moves into the component. Start binds the buttons
 * by name in the order of the ways, and SetButton uses that shared order to find the way of the
 * pressed button and carry out its actions.
 */
#include "game/screens/waypoints/WaypointScreen.h"

#include "engine/render/Letterbox.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/screens/widgets/Board.h"

namespace game {

// Starts a chain such as Way::Button(...).To(...).Sounds(...). What the chain does not set keeps
// its default: the click sound, the wooden sprite and no destination.
WaypointScreen::Way WaypointScreen::Way::Button(std::string name, std::string caption,
                                                std::string icon, engine::Vec2 at) {
    Way way;
    way.button = std::move(name);
    way.caption = std::move(caption);
    way.icon = std::move(icon);
    way.at = at;
    return way;
}

// The && lets this and the other chained setters run only on a temporary or a moved Way, so its
// strings and action are moved along instead of copied.
WaypointScreen::Way WaypointScreen::Way::To(SCENE target) && {
    scene = target;
    return std::move(*this);
}

WaypointScreen::Way WaypointScreen::Way::Opens(POP_UP target) && {
    popup = target;
    return std::move(*this);
}

WaypointScreen::Way WaypointScreen::Way::Mails() && {
    mail = true;
    return std::move(*this);
}

WaypointScreen::Way WaypointScreen::Way::Sounds(SOUND click) && {
    sound = click;
    return std::move(*this);
}

WaypointScreen::Way WaypointScreen::Way::Face(std::string picture) && {
    sprite = std::move(picture);
    return std::move(*this);
}

WaypointScreen::Way WaypointScreen::Way::Before(std::function<void()> action) && {
    before = std::move(action);
    return std::move(*this);
}

void WaypointScreen::BuildScene(Design design) {
    using namespace ui;
    const engine::Vec2 screen{engine::Letterbox::kReferenceWidth,
                              engine::Letterbox::kReferenceHeight};
    std::vector<UiNode> nodes{
        Picture("background", design.backdrop, {}, screen),
        Ribbon("title", "ui/board_title", {0, 380}, design.title, 860.0f),
        Label("txtWhere", "", {0, 230}, {1200, 70}, kButtonSize),
    };
    for (const Way& way : design.ways) {
        // Gold buttons get dark lettering, other sprites white.
        const engine::Color ink = way.sprite == "ui/button_gold" ? kInk : engine::Color::White();
        nodes.push_back(
            way.icon.empty()
                ? Press(way.button, way.sprite, way.at).Caption(way.caption, kButtonSize, ink)
                : IconPress(way.button, way.sprite, way.at, way.icon, way.caption, ink));
    }
    if (design.gemCounter) nodes.push_back(Board::Layout("buGem", {690, 420}));
    engine::GameObject& root =
        UiScreen::BuildCanvas(Group(design.controller, {}, screen).With(std::move(nodes)),
                              engine::Color::FromRgb(0x3b2a4d));
    // Finds nothing when the design has no gem counter. The game:: prefix picks the component
    // class over the ui::Board function that the using directive also brings in.
    if (engine::GameObject* gems = UiBuilder::FindObject(root, "buGem"))
        gems->AddComponent<game::Board>();
    // The design is moved away here, so this has to stay after the last read of it.
    root.AddComponent<WaypointScreen>(std::move(design));
}

void WaypointScreen::Start() {
    engine::Button* back = nullptr;
    engine::Button* confirm = nullptr;
    for (const Way& way : design_.ways) {
        engine::Button* button = BindButton(way.button);
        // One entry is added per way without skipping, because SetButton takes buttons_[i] to
        // belong to design_.ways[i].
        buttons_.emplace_back(button);
        // A name that matches no way leaves its pointer null, and SetKeys then gets no button for
        // that key.
        if (way.button == design_.back) back = button;
        if (way.button == design_.confirm) confirm = button;
    }
    SetKeys(back, confirm);
    txtWhere_ = ui::UiBuilder::Find<engine::Text>(gameObject(), "txtWhere");
    // Without a where function the line stays blank, as calling an empty std::function would
    // throw.
    if (txtWhere_ && design_.where) txtWhere_->SetText(design_.where());
}

void WaypointScreen::SetButton(engine::Button& button) {
    TheUiManager* manager = TheUiManager::Instance.Get();
    if (!manager) return;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i].Get() != &button) continue;
        const Way& way = design_.ways[i];
        Sound(way.sound);
        // The actions are not exclusive: a way may have several, and they run in this order. The
        // before action comes first so that what it sets up is in place when the scene loads.
        if (way.before) way.before();
        if (way.scene) manager->LoadScene(*way.scene);
        if (way.popup) manager->ShowPopup(*way.popup);
        if (way.mail) manager->ReportEmail();
        return;
    }
}

}  // namespace game
