// How large every text a player reads comes out on a phone held sideways (844 x 390 CSS
// pixels): the canvas is 1920 x 1080 letterboxed into it, height-bound, so a reference pixel
// is 390 / 1080 of a CSS pixel there. Walks every screen, every popup over it and the battle,
// and lists per screen the smallest text (its size in reference and in CSS pixels, its object
// and words) and how many texts fall under 12 CSS pixels.
//
// Run: build/bench/TextSizeBench

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/content/GameSetup.h"
#include "game/foundation/EnumNames.h"
#include "game/screens/PopupStack.h"
#include "game/services/GameServices.h"
#include "tests/support/TestWorld.h"

namespace {

using POP_UP = game::vocab::PopupStack::POP_UP;
using SCENE = game::vocab::SceneChanger::SCENE;

constexpr float kPhoneScale = 390.0f / 1080.0f;
constexpr float kLeastCssPixels = 12.0f;

struct Smallest {
    float size = 1e9f;
    std::string name;
    std::string words;
    int under = 0;
    int texts = 0;
};

// The text's size as drawn, in reference pixels: its font size times the scale of its parents
// (a board that grows open is measured at rest).
float DrawnSize(const engine::Text& text) {
    float scale = 1.0f;
    for (const engine::Transform* t = &text.transform(); t; t = t->parent()) {
        if (t->gameObject().GetComponent<engine::Canvas>()) break;
        scale *= t->localScale().y;
    }
    return text.fontSize() * scale;
}

void Measure(engine::GameObject& root, Smallest& smallest) {
    std::vector<engine::Text*> texts;
    root.GetComponentsInChildren(texts);
    for (const engine::Text* text : texts) {
        if (text->text().empty() || !text->enabled()) continue;
        const float size = DrawnSize(*text);
        ++smallest.texts;
        if (size * kPhoneScale < kLeastCssPixels) ++smallest.under;
        if (size >= smallest.size) continue;
        smallest.size = size;
        smallest.name = text->gameObject().name();
        // Cut at a whole character: the words are UTF-8.
        std::size_t cut = std::min<std::size_t>(text->text().size(), 40);
        while (cut < text->text().size() && (text->text()[cut] & 0xC0) == 0x80)
            ++cut;
        smallest.words = text->text().substr(0, cut);
        std::replace(smallest.words.begin(), smallest.words.end(), '\n', ' ');
    }
}

void Report(const std::string& where, const Smallest& smallest) {
    if (smallest.texts == 0) return;
    std::printf("| %s | %.0f | %.1f | %d of %d | %s \"%s\" |\n", where.c_str(), smallest.size,
                smallest.size * kPhoneScale, smallest.under, smallest.texts, smallest.name.c_str(),
                smallest.words.c_str());
}

// The screen's own canvases (the popups' and the hints' aside).
void MeasureScreen(const std::string& where) {
    Smallest smallest;
    for (engine::Canvas* canvas : engine::UiSystem::Current()->CanvasesInDrawOrder()) {
        if (canvas->sortingOrder() >= game::PopupStack::kPopupSortingOrder) continue;
        if (canvas->isActiveAndEnabled()) Measure(canvas->gameObject(), smallest);
    }
    Report(where, smallest);
}

// One popup alone, once it has grown open.
void MeasurePopup(testing_support::TestWorld& world, game::PopupStack& popups, POP_UP popup) {
    popups.HideAll();
    popups.Show(popup);
    world.StepSeconds(1.0);
    Smallest smallest;
    Measure(*popups.PopupObject(popup), smallest);
    Report("popup " + std::string(game::EnumName(popup)), smallest);
}

}  // namespace

int main() {
    testing_support::TestWorld world;
    if (std::optional<std::string> problem = game::LoadGameData()) {
        std::fprintf(stderr, "TextSizeBench: %s\n", problem->c_str());
        return 3;
    }
    game::GameServices* services = game::RegisterGame({});
    if (!services) return 3;
    std::printf("Texts on an 844 x 390 phone (1 reference px = %.3f CSS px; %.0f CSS px wanted)\n",
                kPhoneScale, kLeastCssPixels);
    std::printf("| Screen | Smallest (ref px) | CSS px | Under %.0f CSS px | Text |\n",
                kLeastCssPixels);
    std::printf("|---|---|---|---|---|\n");
    game::PopupStack& popups = services->popups();
    for (SCENE scene :
         {SCENE::Menu, SCENE::LevelSelection, SCENE::Upgrade, SCENE::Weapon, SCENE::Gameplay}) {
        world.engine().LoadSceneNow(std::string(game::EnumName(scene)));
        world.StepSeconds(6.0);  // past the menu's loading bar and a battle's first wave
        popups.HideAll();
        world.Step();
        MeasureScreen(std::string(game::EnumName(scene)));
        if (scene != SCENE::LevelSelection) continue;
        // The popups are the same on every screen: measured once, over the map.
        for (int i = 0; i < game::EnumCount<POP_UP>(); ++i) {
            const auto popup = static_cast<POP_UP>(i);
            if (popup == POP_UP::loading || popup == POP_UP::pause || popup == POP_UP::victory ||
                popup == POP_UP::gameover)
                continue;
            MeasurePopup(world, popups, popup);
        }
        popups.HideAll();
    }
    // The battle's own popups, over the battle.
    for (POP_UP popup : {POP_UP::pause, POP_UP::gameover, POP_UP::victory})
        MeasurePopup(world, popups, popup);
    return 0;
}
