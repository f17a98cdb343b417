/*
 * Sets the engine's process-wide state (folders, date, settings, random source, log echo) for one
 * test, then builds an engine and, if asked, a presentation on top of it. The destructor takes the
 * engine down before it resets the services. Because that state is static, two worlds alive at
 * once would overwrite each other's.
 */
#include "tests/support/TestWorld.h"

#include <cstdlib>
#include <string>

#include "engine/backend/Presentation.h"
#include "engine/backend/SdlLibraries.h"
#include "engine/platform/App.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"

namespace testing_support {
namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "lastline-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, so `pattern` holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

}  // namespace

TestWorld::TestWorld() : TestWorld(Options{}) {}

TestWorld::TestWorld(Options options)
    : dataFolder_(MakeTemporaryFolder()),
      openedUrls_(std::make_shared<std::vector<std::string>>()) {
    engine::Log::SetEcho(std::getenv("LASTLINE_TEST_LOG") ? engine::LogEcho::Everything
                                                          : engine::LogEcho::Nothing);
    engine::App::SetDataFolder(dataFolder_);
    engine::App::SetAssetFolder(LASTLINE_TEST_ASSETS_DIR);
    engine::App::SetHeadless(true);
    engine::App::SetTodayOverride(options.today);
    // The opener holds its own share of the list, so it never depends on this object's lifetime.
    engine::App::SetUrlOpener([urls = openedUrls_](const std::string& url) {
        urls->push_back(url);
        return true;
    });
    if (options.settingsOnDisk) {
        // The copy must be in place before Settings opens that path.
        if (!options.settingsFrom.empty()) {
            std::filesystem::copy_file(options.settingsFrom, dataFolder_ / "settings");
        }
        engine::Settings::Open(dataFolder_ / "settings");
    } else {
        engine::Settings::UseMemory();
    }
    engine::Random::InitState(options.seed);
    // Drops whatever an earlier test left queued or loaded before the new engine exists.
    engine::MainThread::Clear();
    engine::Resources::Clear();
    engine::LinkSdlBackend();  // the tests link the window and sound backend in
    engine_ = std::make_unique<engine::Engine>();
    if (options.presentation) {
        if (options.window) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::PresentationOptions presentation;
        presentation.headless = !options.window;
        presentation.keepPicture = options.keepPicture;
        presentation.headlessSize = options.screen;
        presentation.headlessDevice = options.device;
        presentation.windowSize = options.screen;
        presentation.sound = false;
        presentation.vsync = false;
        std::string error;
        if (!engine::Presentation::Install(*engine_, presentation, &error)) {
            throw std::runtime_error("cannot set up the headless presentation: " + error);
        }
    }
}

TestWorld::~TestWorld() {
    // The engine goes first, so its objects are destroyed while settings, resources and the data
    // folder are still there.
    engine_.reset();
    engine::MainThread::Clear();
    engine::Resources::Clear();
    engine::Settings::UseMemory();
    engine::App::SetTodayOverride(std::nullopt);
    engine::App::SetUrlOpener(nullptr);
    engine::Log::SetEcho(engine::LogEcho::Problems);
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        engine_->Step(kStep);
}

void TestWorld::StepSeconds(double seconds) {
    // Sixty additions of 1/60 may land a hair below 1.0; the slack of 1e-9 stops StepSeconds(1.0)
    // from running a 61st frame. Zero seconds runs none.
    double end = engine_->clock().unscaledTime() + seconds - 1e-9;
    while (engine_->clock().unscaledTime() < end)
        engine_->Step(kStep);
}

}  // namespace testing_support
