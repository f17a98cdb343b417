/*
 * Keeps one process-wide cache of loaded resources, failed loads and prefabs, beside a table of
 * loaders by type. A load looks in the cache first, then runs the type's loader and records either
 * the resource or the failure. Resources are stored as shared_ptr<void>, and the type in the key
 * is what lets the header's templates cast them back. Nothing here takes a lock, so callers must
 * not use it from several threads at once.
 */
#include "engine/resources/Resources.h"

#include <set>

#include "engine/platform/App.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

struct Cache {
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>, std::less<>> loaded;
    // What could not be loaded is not tried again: its loader has said why, once.
    std::set<std::pair<std::type_index, std::string>, std::less<>> failed;
    std::map<std::string, Prefab, std::less<>> prefabs;
    std::set<std::type_index> kept;  // kinds that stay once read
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Compares whole parts of the path, so "a..b" passes, while "a/../b" is refused even though it
// would stay inside the folder.
bool IsSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    std::filesystem::path p(path);
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

std::map<std::type_index, Resources::AnyLoader>& Resources::Loaders() {
    static std::map<std::type_index, AnyLoader> loaders;
    return loaders;
}

void Resources::SetKept(std::type_index type, bool kept) {
    if (kept) {
        TheCache().kept.insert(type);
    } else {
        TheCache().kept.erase(type);
    }
}

std::optional<std::filesystem::path> Resources::FindFile(
    std::string_view path, std::string_view folder,
    std::initializer_list<std::string_view> endings) {
    if (!IsSafeRelative(path)) return std::nullopt;
    std::filesystem::path base = App::AssetFolder() / folder / path;
    for (std::string_view ending : endings) {
        std::filesystem::path candidate = base;
        // Appends to the name instead of replacing an extension, so a dot in the resource path
        // survives: "v1.2" becomes "v1.2.json".
        candidate += ending;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::optional<std::filesystem::path> file = FindFile(path, "data", {".json"});
    if (!file) return std::nullopt;
    return ReadWholeFile(*file);
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, std::string_view path) {
    Cache& cache = TheCache();
    auto key = std::make_pair(type, std::string(path));
    if (auto it = cache.loaded.find(key); it != cache.loaded.end()) return it->second;
    auto loader = Loaders().find(type);
    // A type without a loader is not recorded as failed, so the same path can load once a loader
    // is registered.
    if (loader == Loaders().end() || cache.failed.contains(key)) return nullptr;
    std::shared_ptr<void> resource = loader->second(path);
    if (resource) {
        cache.loaded.emplace(std::move(key), resource);
    } else {
        cache.failed.insert(std::move(key));
    }
    return resource;
}

void Resources::KeepAny(std::type_index type, std::string_view path,
                        std::shared_ptr<void> resource) {
    Cache& cache = TheCache();
    auto key = std::make_pair(type, std::string(path));
    // Without this, an old failure would keep LoadAny() from running the loader again after
    // ReleaseUnused() has dropped the resource.
    cache.failed.erase(key);
    cache.loaded[std::move(key)] = std::move(resource);
}

// Returns copies of the pointers, so a visitor may load or clear resources without disturbing the
// walk.
std::vector<std::pair<std::string, std::shared_ptr<void>>> Resources::Loaded(std::type_index type) {
    std::vector<std::pair<std::string, std::shared_ptr<void>>> found;
    for (const auto& [key, resource] : TheCache().loaded) {
        if (key.first == type) found.emplace_back(key.second, resource);
    }
    return found;
}

void Resources::RegisterPrefab(std::string path, Prefab prefab) {
    TheCache().prefabs[std::move(path)] = std::move(prefab);
}

const Prefab* Resources::LoadPrefab(std::string_view path) {
    const auto& prefabs = TheCache().prefabs;
    auto it = prefabs.find(path);
    return it == prefabs.end() ? nullptr : &it->second;
}

void Resources::ReleaseUnused() {
    auto& loaded = TheCache().loaded;
    const auto& kept = TheCache().kept;
    // A sheet holds its sprites: once the sheet goes, they may be held by the cache alone.
    for (bool released = true; released;) {
        released = false;
        for (auto it = loaded.begin(); it != loaded.end();) {
            // A count of one means the cache is the only holder.
            if (it->second.use_count() == 1 && !kept.contains(it->first.first)) {
                it = loaded.erase(it);
                released = true;
            } else {
                ++it;
            }
        }
    }
}

// Kept kinds are dropped from the cache too, and failed paths may be tried again. The kept marks
// go only with the loaders, because registering a loader is what sets them.
void Resources::Clear(bool everything) {
    TheCache().loaded.clear();
    TheCache().failed.clear();
    if (everything) {
        TheCache().prefabs.clear();
        TheCache().kept.clear();
        Loaders().clear();
    }
}

}  // namespace engine
