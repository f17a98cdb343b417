#pragma once
// A headless engine for tests: fixed 1/60 s steps, a seeded random source, a fixed date,
// a fresh temporary data folder, in-memory settings, a captured log and the headless
// presentation (tests inject fingers and keys and read what the silent sound recorded). Everything
// it changes is put back when it goes.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Date.h"
#include "engine/platform/Log.h"
#include "engine/render/GraphicsDevice.h"

namespace testing_support {

class TestWorld {
public:
    struct Options {
        std::uint32_t seed = 12345;
        engine::Date today{2026, 12, 23};
        bool settingsOnDisk = false;  // true: a real settings file in the data folder
        // With settingsOnDisk: start from a copy of this settings file (a game started again).
        std::filesystem::path settingsFrom{};
        // The headless presentation (drawing, input, interface, physics, silent sound);
        // `keepPicture` draws each frame into memory at `screen` size for pixel checks.
        bool presentation = true;
        bool keepPicture = false;
        engine::PixelSize screen{1920, 1080};
        // A real window of `screen` size instead, on the offscreen video driver unless
        // SDL_VIDEODRIVER names another (no sound device, no vsync).
        bool window = false;
        // Headless, a stand-in drawing device of the test's own (null: the usual one).
        std::shared_ptr<engine::GraphicsDevice> device{};
    };

    static constexpr double kStep = 1.0 / 60.0;

    TestWorld();
    explicit TestWorld(Options options);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    [[nodiscard]] engine::Engine& engine() { return *engine_; }
    [[nodiscard]] engine::World& world() { return engine_->world(); }

    // Runs frames of exactly kStep.
    void Step(int frames = 1);
    // Runs whole frames until at least `seconds` of real (unscaled) time have passed.
    void StepSeconds(double seconds);

    [[nodiscard]] const std::filesystem::path& dataFolder() const { return dataFolder_; }
    [[nodiscard]] engine::Log::Capture& log() { return log_; }
    // Links the game asked to open, in order.
    [[nodiscard]] const std::vector<std::string>& openedUrls() const { return *openedUrls_; }

private:
    std::filesystem::path dataFolder_;
    engine::Log::Capture log_;
    std::shared_ptr<std::vector<std::string>> openedUrls_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
