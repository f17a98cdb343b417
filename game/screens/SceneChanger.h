#pragma once
// The scene the player is on, and the one way to another: the screen fades to black, the
// popups go, the new scene is built and the fade clears from it. A change runs in real time,
// so a paused battle is left all the same, and it is announced on the event hub once the new
// scene stands. A request while a change is under way is dropped, and so is one for a scene
// the game does not have.
//
//   services.scenes().ChangeTo(SceneChanger::SCENE::LevelSelection);

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Routine.h"
#include "game/foundation/ClassEnums.h"

namespace game {

class GameServices;
class LoadingCover;

class SceneChanger final : public engine::Component {
public:
    using SCENE = vocab::SceneChanger::SCENE;

    // The fade to black before a scene change, and the settling after it (real seconds).
    static constexpr float kFadeToBlackSeconds = 0.5f;
    static constexpr float kSceneSettleSeconds = 0.1f;

    // `fade` is the loading popup of the services' popups.
    SceneChanger(GameServices& services, LoadingCover& fade);

    void ChangeTo(SCENE scene);
    [[nodiscard]] bool IsChanging() const { return changing_; }
    // The scene the player is on, or is on the way to while a change is under way; none on a
    // scene that is not the game's (the engine's showcase).
    [[nodiscard]] std::optional<SCENE> Current() const;
    // The scene loaded now, by its name: while a change is under way, the one being left
    // until the new one is built. The music and the tools' state log follow it.
    [[nodiscard]] static const std::string& Loaded() {
        return engine::SceneManager::ActiveSceneName();
    }

private:
    engine::Routine FadeAndLoad(SCENE scene);

private:
    GameServices& services_;
    LoadingCover& fade_;
    bool changing_ = false;
    SCENE target_ = SCENE::Menu;
};

}  // namespace game
