#pragma once
// Loads game resources by path ("Levels/Configs/Level_3", "Sounds/sfx_reload") from the
// asset folder. Each kind of resource has a loader that knows its folder and file endings;
// a loaded resource is kept and shared. A missing resource answers "none" (nullptr or an
// empty optional) and the caller falls back; a resource that could not be loaded is not
// tried again until the cache is cleared, so its loader says why once, not at every use.

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Prefab.h"

namespace engine {

class Resources {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(std::string_view path)>;

    // The file for a resource path under <asset folder>/<folder>, trying each ending in
    // turn. Paths that climb out of the asset folder (".." or absolute) find nothing.
    [[nodiscard]] static std::optional<std::filesystem::path> FindFile(
        std::string_view path, std::string_view folder,
        std::initializer_list<std::string_view> endings);

    // Designer data: <asset folder>/data/<path>.json
    [[nodiscard]] static std::optional<std::string> LoadText(std::string_view path);

    template <class T>
    static void RegisterLoader(Loader<T> loader) {
        Loaders()[std::type_index(typeid(T))] = [loader = std::move(loader)](std::string_view p) {
            return std::static_pointer_cast<void>(loader(p));
        };
    }
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAny(std::type_index(typeid(T)), path));
    }

    // Prefabs are registered by path ("Levels/Level_3") rather than read from files.
    static void RegisterPrefab(std::string path, Prefab prefab);
    [[nodiscard]] static const Prefab* LoadPrefab(std::string_view path);

    // Forgets cached resources (and with `everything`, the loaders and prefabs too).
    static void Clear(bool everything = false);
    // Forgets the cached resources that nothing else holds any more (a sheet whose sprites the
    // last scene alone showed): they go, with their pictures, until someone asks again. The
    // engine calls it once a new scene is built.
    static void ReleaseUnused();

private:
    using AnyLoader = std::function<std::shared_ptr<void>(std::string_view)>;
    static std::map<std::type_index, AnyLoader>& Loaders();
    static std::shared_ptr<void> LoadAny(std::type_index type, std::string_view path);
};

}  // namespace engine
