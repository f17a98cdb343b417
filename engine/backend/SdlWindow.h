#pragma once
// The desktop window: a resizable SDL2 window with its renderer. It polls the window's
// events at the start of each frame and shows the frame at the end of the render step.
// Closing the window ends the game; F11 toggles fullscreen; Esc quits unless the game has
// taken the key for itself.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class SdlWindow final : public EngineSystem {
public:
    struct Options {
        std::string title = "最后防线";
        int width = 1280;
        int height = 720;
        bool vsync = true;
    };

    // Opens the window; `error` says why when it could not (no display, no driver).
    static std::unique_ptr<SdlWindow> Open(const Options& options, std::string* error);
    ~SdlWindow() override;

    [[nodiscard]] SDL_Window* window() const { return window_; }
    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }

    // Every polled event goes to the listeners (input, UI) before the window's own handling.
    void AddEventListener(std::function<void(const SDL_Event&)> listener);
    void SetEscapeQuits(bool quits) { escapeQuits_ = quits; }
    void ToggleFullscreen();

    void BeginFrame() override;
    void Render() override;

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
    void Handle(const SDL_Event& event);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::vector<std::function<void(const SDL_Event&)>> listeners_;
    bool escapeQuits_ = true;
};

}  // namespace engine
