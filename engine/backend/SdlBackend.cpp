#include "engine/backend/SdlBackend.h"

#include <system_error>
#include <vector>

#include "engine/platform/App.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace engine {
namespace {

SdlBackend*& Linked() {
    static SdlBackend* linked = nullptr;
    return linked;
}

#ifndef __EMSCRIPTEN__
// The module beside the program (a build tree), or where an install puts it: from the
// program's own folder, or from the asset folder (a program run through a link to its bin
// folder finds its assets from where it was started).
SdlBackend* LoadModule(std::string* error) {
    static SdlBackend* loaded = nullptr;
    static std::string why;
    if (loaded || !why.empty()) {
        if (!loaded && error) *error = why;
        return loaded;
    }
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path folder = program.parent_path();
    std::vector<std::filesystem::path> candidates = {
        folder / SdlBackend::kSdlModule,
        (folder / LASTLINE_INSTALLED_SDL_MODULE).lexically_normal()};
    if (!App::AssetFolder().empty())
        candidates.push_back(
            (App::AssetFolder() / LASTLINE_SDL_MODULE_FROM_ASSETS).lexically_normal());
    for (const std::filesystem::path& module : candidates) {
        if (!std::filesystem::is_regular_file(module, ec)) continue;
        void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            why = std::string("cannot load the window and sound module: ") + dlerror();
            break;
        }
        auto entry = reinterpret_cast<SdlBackend* (*)()>(dlsym(handle, "LastlineSdlBackend"));
        if (!entry) {
            why = module.string() + " is not the game's window and sound module";
            break;
        }
        loaded = entry();
        return loaded;
    }
    if (why.empty()) {
        why = "the window and sound module " + std::string(SdlBackend::kSdlModule) +
              " is missing beside " + program.string();
    }
    if (error) *error = why;
    return nullptr;
}
#endif

}  // namespace

SdlBackend* SdlBackend::Get(std::string* error) {
    if (SdlBackend* linked = Linked()) return linked;
#ifdef __EMSCRIPTEN__
    if (error) *error = "the window and sound backend is not linked in";
    return nullptr;
#else
    return LoadModule(error);
#endif
}

void SdlBackend::Use(SdlBackend* linked) {
    Linked() = linked;
}

}  // namespace engine
