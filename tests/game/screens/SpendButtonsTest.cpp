// A tap meant for a board must never buy what the board covered: no button that closes a popup
// (or a service's window) lies over a button that spends gems, stars or the progress on the
// screen or popup it can open over.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"
#include "game/monetization/standins/TestServices.h"
#include "tests/game/screens/MetaScreensFixture.h"

namespace game {
namespace {

using POP_UP = PopupStack::POP_UP;
using SCENE = SceneChanger::SCENE;

// The buttons that take something from the player at a press.
const std::set<std::string> kSpendButtons = {
    "buUpgrade",    // a gun's, a defence's or a passive upgrade's next level
    "buUnlockNow",  // a gun or defence bought outright
    "buBuyAmmo",    // ammunition
    "buBuy",        // a support, or a gem pack of the shop
    "buResetGame",  // the whole progress
};

// The buttons that close their board as they act: a second tap on one lands on what was below.
const std::set<std::string> kClosingButtons = {
    "buBack",    "buClose",   "buReceive", "buDone", "buNot",       "buYes",
    "buApprove", "buDecline", "buFail",    "buSkip", "buGetReward",
};

struct Placed {
    std::string name;
    engine::Rect rect;
};

// The buttons of those names below `root`, shown or waiting hidden, where it stands on the screen.
std::vector<Placed> ButtonsOf(engine::GameObject& root, const std::set<std::string>& names) {
    std::vector<engine::Button*> buttons;
    root.GetComponentsInChildren(buttons, true);
    std::vector<Placed> placed;
    for (engine::Button* button : buttons) {
        const std::string& name = button->gameObject().name();
        if (!names.contains(name)) continue;
        auto* element = button->gameObject().GetComponent<engine::UiElement>();
        if (element) placed.push_back({name, element->screenBounds()});
    }
    return placed;
}

// A screen rectangle in canvas pixels from the centre, y up: "x0..x1 x y0..y1".
std::string Canvas(const engine::Rect& r) {
    const engine::Rect area = engine::Screen::gameArea();
    const float scale = engine::Letterbox::Scale(area);
    auto x = [&](float px) {
        return std::to_string(static_cast<int>((px - area.center().x) / scale));
    };
    auto y = [&](float px) {
        return std::to_string(static_cast<int>((area.center().y - px) / scale));
    };
    return x(r.x) + ".." + x(r.right()) + " x " + y(r.bottom()) + ".." + y(r.y);
}

// What can open over each screen: its own popups and those its gem counter and notices lead
// to (the calendar only on the map, the rating only after a victory).
struct Over {
    SCENE scene;
    std::vector<POP_UP> popups;
};
const Over kOverScreens[] = {
    {SCENE::Menu, {POP_UP::setting, POP_UP::about_us, POP_UP::note}},
    {SCENE::LevelSelection,
     {POP_UP::check_in, POP_UP::reward, POP_UP::shop, POP_UP::video_reward, POP_UP::setting,
      POP_UP::about_us, POP_UP::note}},
    {SCENE::Upgrade, {POP_UP::shop, POP_UP::note}},
    {SCENE::Weapon, {POP_UP::reward, POP_UP::note, POP_UP::shop}},
};
// What opens over a popup: a notice, a reward; the services' windows open over any of them.
const std::pair<POP_UP, std::vector<POP_UP>> kOverPopups[] = {
    {POP_UP::shop, {POP_UP::note, POP_UP::reward}},
    {POP_UP::about_us, {POP_UP::note}},
    {POP_UP::setting, {POP_UP::about_us, POP_UP::note}},
    {POP_UP::check_in, {POP_UP::reward}},
    {POP_UP::video_reward, {POP_UP::reward}},
};

// The windows of the platform's test services, over every popup.
std::vector<engine::GameObject*> Covers() {
    auto* services = engine::GameObject::Find(TestServices::kObjectName);
    auto* test = services ? services->GetComponent<TestServices>() : nullptr;
    if (!test) return {};
    return {&test->video->gameObject(), &test->store->gameObject()};
}

// No closing button of `over` lies on a spend button of `under`, as "over/a on under/b".
void ExpectClear(engine::GameObject& over, engine::GameObject& under, const std::string& where) {
    for (const Placed& spend : ButtonsOf(under, kSpendButtons)) {
        for (const Placed& press : ButtonsOf(over, kClosingButtons)) {
            EXPECT_FALSE(press.rect.Overlaps(spend.rect))
                << over.name() << "/" << press.name << " lies on " << under.name() << "/"
                << spend.name << " " << where << " (" << Canvas(press.rect) << " and "
                << Canvas(spend.rect) << ")";
        }
    }
}

TEST(SpendButtons, NoClosingButtonOfWhatCanOpenOverAScreenOrPopupLiesOnASpendButton) {
    MetaScreens game;
    game.Seed({3, 3, 3});
    ASSERT_FALSE(Covers().empty());
    for (const Over& over : kOverScreens) {
        game.Open(over.scene);
        const std::string where = "on " + std::string(EnumName(over.scene));
        for (POP_UP popup : over.popups)
            ExpectClear(game.Popup(popup), game.Screen(), where);
        for (engine::GameObject* cover : Covers())
            ExpectClear(*cover, game.Screen(), where);
    }
    for (const auto& [under, popups] : kOverPopups) {
        for (POP_UP popup : popups)
            ExpectClear(game.Popup(popup), game.Popup(under), "");
        for (engine::GameObject* cover : Covers())
            ExpectClear(*cover, game.Popup(under), "");
    }
}

}  // namespace
}  // namespace game
