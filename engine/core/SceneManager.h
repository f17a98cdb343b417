#pragma once
// Scenes are built by registered builder functions, found by name ("Menu", "Gameplay", ...).
// LoadScene waits for the end of the frame, then destroys the current scene's objects (not
// the persistent ones) and builds the new scene.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneManager {
public:
    using Builder = std::function<void()>;

    // Registering a name again replaces its builder.
    static void Register(std::string name, Builder builder);
    [[nodiscard]] static bool Has(std::string_view name);
    [[nodiscard]] static std::vector<std::string> Names();
    // Queues the change; false (and a log line) when no scene has that name.
    static bool LoadScene(std::string_view name);
    [[nodiscard]] static const std::string& ActiveSceneName();
};

// The engine's side of it: the registry and the pending change.
class SceneRegistry {
public:
    void Register(std::string name, SceneManager::Builder builder);
    [[nodiscard]] bool Has(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> Names() const;
    bool Request(std::string_view name);
    [[nodiscard]] bool HasPending() const { return pending_.has_value(); }
    // Takes the pending name, if any.
    std::optional<std::string> TakePending();
    [[nodiscard]] const SceneManager::Builder* Find(std::string_view name) const;
    [[nodiscard]] const std::string& active() const { return active_; }
    void SetActive(std::string name) { active_ = std::move(name); }

private:
    std::map<std::string, SceneManager::Builder, std::less<>> builders_;
    std::optional<std::string> pending_;
    std::string active_;
};

}  // namespace engine
