/*
 * Runs a scene change as one routine: fade in, load behind the fade, fade out, announce. The
 * changing_ flag admits one change at a time and decides whether Current() answers with the target
 * or with the loaded scene.
 */
#include "game/screens/SceneChanger.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "game/foundation/EventHub.h"
#include "game/foundation/Vocabulary.h"
#include "game/screens/PopupStack.h"
#include "game/screens/popups/LoadingCover.h"
#include "game/services/GameServices.h"
#include "game/services/TimeScale.h"

namespace game {

SceneChanger::SceneChanger(GameServices& services, LoadingCover& fade)
    : services_(services), fade_(fade) {}

void SceneChanger::ChangeTo(SCENE scene) {
    if (changing_) return;
    // Tested before changing_ is set, because a flag raised without a routine to clear it would
    // block every later change.
    if (!engine::SceneManager::Has(SceneName(scene))) {
        engine::Log::Error("UI: no scene is called \"", SceneName(scene), "\"; staying here");
        return;
    }
    changing_ = true;
    target_ = scene;
    StartRoutine(FadeAndLoad(scene));
}

std::optional<SceneChanger::SCENE> SceneChanger::Current() const {
    if (changing_) return target_;
    return EnumFromName<SCENE>(engine::SceneManager::ActiveSceneName());
}

engine::Routine SceneChanger::FadeAndLoad(SCENE scene) {
    PopupStack& popups = services_.popups();
    popups.Show(PopupStack::POP_UP::loading);
    fade_.Setup(LoadingCover::FADE::fade_in);
    TimeScale::Run();
    co_await engine::WaitForSecondsRealtime{kFadeToBlackSeconds};

    // HideAll spares the loading fade, so the old scene is replaced behind it.
    popups.HideAll();
    engine::SceneManager::LoadScene(SceneName(scene));
    co_await engine::WaitForSecondsRealtime{kSceneSettleSeconds};

    popups.Show(PopupStack::POP_UP::loading);
    fade_.Setup(LoadingCover::FADE::face_out);
    // Cleared before the event, so that a listener sees the change as finished and may ask for
    // another.
    changing_ = false;
    EventHub::PostStartNewScene();
    // Popups asked for on the old screen (a victory still on its way) never reach the new one.
    popups.DropLater();
}

}  // namespace game
