#pragma once
// A headless game with its persistent managers (the sound and music players among them) made
// from the real designer data, started for one frame, and what the silent sound device heard.

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "game/audio/MusicPlayer.h"
#include "game/audio/SoundPlayer.h"
#include "game/content/GameManagers.h"
#include "game/foundation/EventHub.h"
#include "game/services/GameServices.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TestWorld.h"

namespace game {

struct AudioFixture {
    explicit AudioFixture(testing_support::TestWorld::Options options = {})
        : world(options), services(&Managers()) {
        world.Step();
    }

    [[nodiscard]] SoundPlayer& sound() const { return services->sound(); }
    [[nodiscard]] MusicPlayer& music() const { return services->music(); }

    // The clips heard since the last Clear, oldest first; effects or music tracks only.
    [[nodiscard]] static std::vector<std::string> Effects() { return Heard(false); }
    [[nodiscard]] static std::vector<std::string> Tracks() { return Heard(true); }
    [[nodiscard]] static const engine::PlayRecord& Last() { return engine::Audio::Plays().back(); }
    static void Clear() { engine::Audio::ClearPlays(); }

    testing_support::TestWorld world;
    // The run's managers; a test that makes them anew (a next launch) puts the new ones here.
    GameServices* services;

private:
    // A hub without the handlers of an earlier test, then the run's managers.
    static GameServices& Managers() {
        EventHub::UnsubscribeAll();
        return GameManagers::Create(*GameFixture::Data());
    }

    static std::vector<std::string> Heard(bool music) {
        std::vector<std::string> names;
        for (const engine::PlayRecord& p : engine::Audio::Plays()) {
            if (p.music == music) names.emplace_back(p.clip);
        }
        return names;
    }
};

}  // namespace game
