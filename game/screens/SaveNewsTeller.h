#pragma once
// Tells the player on screen what became of their save, in the notice popup: a save that could
// not be written (their progress since is not kept, the last save that worked is), or a save
// that could not be read and was kept aside while a new player began. One notice at a time,
// between scene changes and outside a battle, which it would interrupt (a battle's news waits
// for the screen after it).

#include <string>

#include "engine/core/Component.h"
#include "game/progress/SaveStore.h"

namespace game {

class GameServices;

class SaveNewsTeller final : public engine::Component {
public:
    // The notice's last lines: the file's name, and the folder it is in (from the root, in
    // lines of a few dozen characters broken at its slashes).
    [[nodiscard]] static std::string Where(const SaveNews& news);

    explicit SaveNewsTeller(GameServices& services) : services_(services) {}

    void Update() override;

private:
    GameServices& services_;
};

}  // namespace game
