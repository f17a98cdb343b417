/*
 * Makes the tutorial object from its prefab for a player whose record shows no stars, and destroys
 * it on request.
 */
#include "game/progress/TutorialStarter.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/progress/PlayerProgress.h"

namespace game {

TutorialStarter::TutorialStarter(const PlayerProgress& progress, std::string prefab)
    : progress_(progress), prefab_(std::move(prefab)) {}

void TutorialStarter::Start() {
    Launch();
}

void TutorialStarter::Launch() {
    if (progress_.Record().GetTotalStar() != 0) return;
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(prefab_);
    // Both a null pointer and a prefab that tests false count as having no tutorial, which is
    // logged and otherwise harmless.
    if (!prefab || !*prefab) {
        engine::Log::Info("TUTORIAL: no tutorial system \"", prefab_, "\" in this build");
        return;
    }
    tutorial_ = &engine::Instantiate(*prefab, {0.0f, 0.0f, -2.0f}, 0.0f);
}

void TutorialStarter::Stop() {
    // The tutorial may have gone by itself, so Get is checked first.
    if (engine::GameObject* tutorial = tutorial_.Get()) engine::Destroy(tutorial);
    tutorial_.Reset();
}

}  // namespace game
