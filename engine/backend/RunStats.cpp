/*
 * Gathers the figures of one scene at a time in scene_ and prints them when that scene ends.
 * OnSceneLoaded closes the scene before and starts a new one, EndFrame adds to it, and the
 * destructor closes the last. The time to the first frame is separate and printed once, by the
 * first Render.
 */
#include "engine/backend/RunStats.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// When the program was loaded: static objects are made before main runs.
const std::chrono::steady_clock::time_point kLoaded = std::chrono::steady_clock::now();

// Processor time of the whole process, all threads together: 1 s and 500,000,000 ns give 1000 +
// 500 = 1500 ms.
double ProcessorMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The second number in statm is the resident size in pages: 34048 pages of 4096 bytes are 133 MiB.
// Where the file cannot be read the result is 0.
std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

double MiB(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

std::size_t TextureBytes() {
    RenderSystem* render = RenderSystem::Current();
    return render ? render->device().textureBytes() : 0;
}

}  // namespace

RunStats::RunStats(std::FILE* out) : out_(out) {}

RunStats::~RunStats() {
    EndScene();
}

void RunStats::Render() {
    if (firstFrameShown_) return;
    firstFrameShown_ = true;
    const double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kLoaded)
            .count();
    std::fprintf(out_,
                 "lastline: stats: first frame shown %.1f ms after the program was loaded "
                 "(processor time %.1f ms)\n",
                 wall, ProcessorMs());
    std::fflush(out_);
}

void RunStats::EndFrame() {
    // Frames before the first scene is loaded belong to none and are not counted.
    if (!inScene_) return;
    ++scene_.frames;
    scene_.lastTextureBytes = TextureBytes();
    scene_.mostTextureBytes = std::max(scene_.mostTextureBytes, scene_.lastTextureBytes);
    scene_.mostResidentBytes = std::max(scene_.mostResidentBytes, ResidentBytes());
    scene_.updateEntries += static_cast<double>(Engine::Current().world().UpdateEntries());
}

void RunStats::OnSceneLoaded() {
    // Has to come before scene_ is cleared, since it prints from it.
    EndScene();
    scene_ = {};
    scene_.name = Engine::Current().scenes().active();
    inScene_ = true;
}

void RunStats::EndScene() {
    if (!inScene_) return;
    inScene_ = false;
    // At least 1, so that a scene left before its first frame ended does not divide by zero. With
    // 330 frames and a sum of 6930 the line says 21 entries a frame.
    const double frames = static_cast<double>(std::max<std::int64_t>(scene_.frames, 1));
    std::fprintf(out_,
                 "lastline: stats: scene %s: %lld frames; textures %.1f MiB at the most, %.1f MiB "
                 "at its end; resident memory %.0f MiB at the most; Update walked %.0f entries a "
                 "frame\n",
                 scene_.name.c_str(), static_cast<long long>(scene_.frames),
                 MiB(scene_.mostTextureBytes), MiB(scene_.lastTextureBytes),
                 MiB(scene_.mostResidentBytes), scene_.updateEntries / frames);
    std::fflush(out_);
}

}  // namespace engine
