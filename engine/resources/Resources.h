#pragma once
// Loads game resources by path ("Levels/Configs/Level_3", "Sounds/sfx_reload") from the
// asset folder. Each kind of resource has a loader that knows its folder and file endings;
// a loaded resource is kept and shared. A missing resource answers "none" (nullptr or an
// empty optional) and the caller falls back; a resource that could not be loaded is not
// tried again until the cache is cleared, so its loader says why once, not at every use.
//
// A kind registered to be kept (a sheet's table, a rig: plain data read from a file) stays
// once read, whoever holds it, until the cache is cleared: each file is read and checked once
// in a run. Other kinds go when nothing holds them any more (ReleaseUnused).

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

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

    enum class Lifetime { WhileHeld, Kept };

    template <class T>
    static void RegisterLoader(Loader<T> loader, Lifetime lifetime = Lifetime::WhileHeld) {
        const std::type_index type(typeid(T));
        Loaders()[type] = [loader = std::move(loader)](std::string_view p) {
            return std::static_pointer_cast<void>(loader(p));
        };
        SetKept(type, lifetime == Lifetime::Kept);
    }
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAny(std::type_index(typeid(T)), path));
    }
    // Puts what was read elsewhere (the start-up check) in the cache, as its loader would.
    template <class T>
    static void Keep(std::string_view path, std::shared_ptr<T> resource) {
        KeepAny(std::type_index(typeid(T)), path, std::move(resource));
    }
    // Every resource of the kind in the cache now, by path.
    template <class T, class Visit>
    static void ForEachLoaded(Visit&& visit) {
        for (const auto& [path, resource] : Loaded(std::type_index(typeid(T))))
            visit(path, *std::static_pointer_cast<T>(resource));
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
    static void SetKept(std::type_index type, bool kept);
    static std::shared_ptr<void> LoadAny(std::type_index type, std::string_view path);
    static void KeepAny(std::type_index type, std::string_view path,
                        std::shared_ptr<void> resource);
    static std::vector<std::pair<std::string, std::shared_ptr<void>>> Loaded(std::type_index type);
};

}  // namespace engine
