/*
 * Turns a button's path into a place on the screen or an element, or into a one-line reason why it
 * has none. Collected gathers the matching buttons from the faced window and the canvases above
 * it, or from all active canvases when no window is faced, and sorts them in reading order. The
 * finders then take the path's index from that list, so they agree on which button is the K-th.
 * FindArea adds the test that the button is in sight, Find reduces its area to the centre, and
 * FindElement leaves that test out.
 */
#include "game/screens/ui/ButtonFinder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"

namespace game {
namespace {

struct Candidate {
    engine::UiElement* area;
    engine::Rect bounds;  // on the screen
};

// Climbs from the object's parent to the root and moves to the next name at each match, so other
// objects may lie between the named ones. For A/B/NAME it must meet B first and A further out.
// With no parents asked for, the answer is true at once.
bool InsideNamed(const engine::GameObject& object, const std::vector<std::string>& parents) {
    // The innermost name first, each further out than the one before.
    auto wanted = parents.rbegin();
    for (engine::Transform* t = object.transform().parent(); t && wanted != parents.rend();
         t = t->parent()) {
        if (t->gameObject().name() == *wanted) ++wanted;
    }
    return wanted == parents.rend();
}

// Walks a shown subtree in hierarchy order; nested canvases are walked on their own when the
// whole screen is searched.
void Collect(engine::GameObject& node, const ButtonPath& path, bool skipCanvases,
             std::vector<Candidate>& out) {
    // A hidden node ends the walk here, so nothing beneath it is counted.
    if (!node.activeInHierarchy()) return;
    if (node.name() == path.name && node.GetComponent<engine::Button>() &&
        InsideNamed(node, path.parents)) {
        if (auto* area = node.GetComponent<engine::UiElement>())
            out.push_back({area, area->screenBounds()});
    }
    for (engine::Transform* child : node.transform().children()) {
        // CanvasesInDrawOrder supplies the canvases one by one; going into a nested one here as
        // well would count its buttons twice.
        if (skipCanvases && child->gameObject().GetComponent<engine::Canvas>()) continue;
        Collect(child->gameObject(), path, skipCanvases, out);
    }
}

// Rows from the top of the screen, each row from the left: a button whose centre lies within
// half the height of the row's first button belongs to that row.
void SortInReadingOrder(std::vector<Candidate>& found) {
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.bounds.center().y < b.bounds.center().y;
    });
    auto rowStart = found.begin();
    // Centres at y 100, 110 and 160 with a first button 60 high give a reach of 30: 110 joins the
    // first row and 160 starts the next. The row's first button is always within its own reach, so
    // each turn moves on by at least one.
    while (rowStart != found.end()) {
        float top = rowStart->bounds.center().y;
        float reach = rowStart->bounds.h * 0.5f;
        auto rowEnd = std::find_if(rowStart, found.end(), [&](const Candidate& c) {
            return c.bounds.center().y - top > reach;
        });
        std::stable_sort(rowStart, rowEnd, [](const Candidate& a, const Candidate& b) {
            return a.bounds.center().x < b.bounds.center().x;
        });
        rowStart = rowEnd;
    }
}

// The centre must lie in the game area and inside every scroll view around the button, since a
// list within a list can hide it at either level.
bool InSight(const Candidate& c) {
    engine::Vec2 centre = c.bounds.center();
    if (!engine::Screen::gameArea().Contains(centre)) return false;
    for (engine::Transform* t = c.area->transform().parent(); t; t = t->parent()) {
        if (!t->gameObject().GetComponent<engine::ScrollView>()) continue;
        auto* viewport = t->gameObject().GetComponent<engine::UiElement>();
        if (viewport && !viewport->screenBounds().Contains(centre)) return false;
    }
    return true;
}

std::string Spelled(const ButtonPath& path) {
    std::string text;
    for (const std::string& parent : path.parents)
        text += parent + '/';
    text += path.name;
    if (path.index != 1) text += '#' + std::to_string(path.index);
    return text;
}

// Every button of that name a player could mean now, in reading order, and where they were
// looked for.
struct Search {
    std::vector<Candidate> found;
    std::string where = "on the screen";
};

Search Collected(const std::optional<ButtonFinder::Window>& faced, const ButtonPath& button) {
    Search search;
    // A window without a root counts as no window, and the whole screen is searched.
    if (faced && faced->root) {
        engine::GameObject& window = *faced->root;
        search.where = "on the popup " + std::string(faced->name);
        Collect(window, button, false, search.found);
        // What is drawn over the window (a tutorial's hint) is as much in front of the player.
        const engine::Canvas* under = window.GetComponentInParent<engine::Canvas>();
        engine::UiSystem* ui = engine::UiSystem::Current();
        // Only canvases sorted strictly above the window's own are added; those level with it or
        // below are left out.
        if (under && ui) {
            for (engine::Canvas* canvas : ui->CanvasesInDrawOrder()) {
                if (canvas->isActiveAndEnabled() && canvas->sortingOrder() > under->sortingOrder())
                    Collect(canvas->gameObject(), button, true, search.found);
            }
        }
    } else if (engine::UiSystem* ui = engine::UiSystem::Current()) {
        for (engine::Canvas* canvas : ui->CanvasesInDrawOrder()) {
            if (canvas->isActiveAndEnabled())
                Collect(canvas->gameObject(), button, true, search.found);
        }
    }
    // Sorted after all the canvases are merged, so the index counts across them by position and
    // not by draw order.
    SortInReadingOrder(search.found);
    return search;
}

}  // namespace

std::variant<engine::Vec2, std::string> ButtonFinder::Find(const ButtonPath& button) const {
    std::variant<engine::Rect, std::string> area = FindArea(button);
    if (auto* why = std::get_if<std::string>(&area)) return std::move(*why);
    return std::get<engine::Rect>(area).center();
}

std::variant<engine::Rect, std::string> ButtonFinder::FindArea(const ButtonPath& button) const {
    Search search = Collected(faced_, button);
    // The index counts from 1: NAME#3 with two found gives "no button NAME#3 on the screen (2
    // called NAME)".
    if (static_cast<int>(search.found.size()) < button.index) {
        std::string message = "no button " + Spelled(button) + " " + search.where;
        if (!search.found.empty())
            message += " (" + std::to_string(search.found.size()) + " called " + button.name + ")";
        return message;
    }
    const Candidate& chosen = search.found[static_cast<std::size_t>(button.index - 1)];
    if (!InSight(chosen)) {
        return "the button " + Spelled(button) + " " + search.where + " is out of sight";
    }
    return chosen.bounds;
}

// Gives an element even when it is scrolled away, so a caller can still reach it there.
engine::UiElement* ButtonFinder::FindElement(const ButtonPath& button) const {
    Search search = Collected(faced_, button);
    if (static_cast<int>(search.found.size()) < button.index) return nullptr;
    return search.found[static_cast<std::size_t>(button.index - 1)].area;
}

}  // namespace game
