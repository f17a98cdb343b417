// Finding the frame systems: a system added after a question is found by the next one, a
// system is found by any of its kinds, and one torn down is never answered again.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"

namespace {

struct Drawing : engine::EngineSystem {};
struct Sound : engine::EngineSystem {};
struct Listener {
    virtual ~Listener() = default;
};
struct Overlay final : engine::EngineSystem, Listener {};

// On its way out it asks what is still there.
struct Leaver final : engine::EngineSystem {
    engine::Engine* engine = nullptr;
    bool* sawItself = nullptr;
    bool* sawDrawing = nullptr;
    bool* sawSound = nullptr;
    ~Leaver() override {
        *sawItself = engine->GetSystem<Leaver>() != nullptr;
        *sawDrawing = engine->GetSystem<Drawing>() != nullptr;
        *sawSound = engine->GetSystem<Sound>() != nullptr;
    }
};

TEST(EngineSystems, AreFoundByKindAsTheyComeAndGo) {
    bool sawItself = true, sawDrawing = true, sawSound = false;
    {
        engine::Engine engine;
        EXPECT_EQ(engine.GetSystem<Sound>(), nullptr);
        Drawing& drawing = engine.AddSystem(std::make_unique<Drawing>());
        Overlay& overlay = engine.AddSystem(std::make_unique<Overlay>());
        EXPECT_EQ(engine.GetSystem<Sound>(), nullptr) << "still none after others came";
        auto leaver = std::make_unique<Leaver>();
        leaver->engine = &engine;
        leaver->sawItself = &sawItself;
        leaver->sawDrawing = &sawDrawing;
        leaver->sawSound = &sawSound;
        EXPECT_EQ(engine.GetSystem<Leaver>(), nullptr);
        engine.AddSystem(std::move(leaver));
        Sound& sound = engine.AddSystem(std::make_unique<Sound>());

        EXPECT_EQ(engine.GetSystem<Sound>(), &sound) << "a system added after a question";
        EXPECT_EQ(engine.GetSystem<Drawing>(), &drawing);
        EXPECT_EQ(engine.GetSystem<Overlay>(), &overlay);
        EXPECT_EQ(engine.GetSystem<Listener>(), static_cast<Listener*>(&overlay));
        EXPECT_EQ(engine.GetSystem<engine::EngineSystem>(), &drawing) << "the first of a kind";
        EXPECT_NE(engine.GetSystem<Leaver>(), nullptr);
    }
    // Torn down in the order they came: the drawing has gone, the sound is still there.
    EXPECT_FALSE(sawItself);
    EXPECT_FALSE(sawDrawing);
    EXPECT_TRUE(sawSound);
}

}  // namespace
