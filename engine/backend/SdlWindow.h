#pragma once
// The desktop window: a resizable SDL2 window with its renderer. At the start of each frame
// it reads the window's events and hands the player's input on: the left mouse button or
// the first touch as the finger, the mouse wheel, the keys the game knows, and whether the
// player is with the game: the window in the background, minimised or hidden (a browser's
// hidden page) loses focus, and it comes back when the window is both focused and shown.
// Closing the window ends the game; F11 toggles fullscreen (a scripted F11 too, since the
// window reads the key from the input it fed).
//
// On the desktop the window opens as the player left it (WindowPlacement): its size, place and
// fullscreen from the settings store, brought back onto a display that is there. What the
// player changes is kept: the fullscreen at once, the size and place once the window has been
// still for a moment (a drag is not written out at every step), and at the latest when the
// window closes. A run's own choice of fullscreen or window (the command line's) is not kept;
// an F11 in that run is. In a browser the page gives the size and nothing is kept.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/SdlGraphicsDevice.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class InputSystem;

class SdlWindow final : public EngineSystem {
public:
    struct Options {
        std::string title;
        int width = 1280;
        int height = 720;
        bool vsync = true;
        // Open fullscreen (true) or as a window (false) in this run, whatever is stored.
        std::optional<bool> fullscreen;
        // Open as the stored place says, and keep what the player changes.
        bool remember = true;
    };

    // Opens the window; `error` says why when it could not (no display, no driver).
    static std::unique_ptr<SdlWindow> Open(const Options& options, std::string* error);
    ~SdlWindow() override;

    [[nodiscard]] SDL_Window* window() const { return window_; }
    [[nodiscard]] const std::shared_ptr<SdlGraphicsDevice>& graphics() const { return graphics_; }

    // Where the player's input goes (the engine's input system).
    void AttachInput(InputSystem* input) { input_ = input; }
    // Every polled event goes to the listeners before the window's own handling.
    void AddEventListener(std::function<void(const SDL_Event&)> listener);
    void ToggleFullscreen();

    void BeginFrame() override;
    void EndFrame() override;

private:
    SdlWindow(SDL_Window* window, std::shared_ptr<SdlGraphicsDevice> graphics, bool remember)
        : window_(window), graphics_(std::move(graphics)), remember_(remember) {}
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void PushFocus(bool focus);
    // The window moved or changed size: kept once it has been still for a moment.
    void Moved();
    void KeepPlace();
    // Window coordinates (points) to drawable pixels.
    [[nodiscard]] Vec2 ToPixels(float x, float y) const;

    static constexpr long long kNoTouch = -1;
    SDL_Window* window_;
    std::shared_ptr<SdlGraphicsDevice> graphics_;
    InputSystem* input_ = nullptr;
    std::vector<std::function<void(const SDL_Event&)>> listeners_;
    long long primaryTouch_ = kNoTouch;
    bool mouseHeld_ = false;
    // The window has the keyboard, and is shown (not minimised, not hidden).
    bool focused_ = true;
    bool shown_ = true;
    bool settled_ = false;  // the first events, of the window's opening, are read
    bool remember_ = false;
    std::optional<std::uint32_t> movedAt_;  // SDL ticks of the last move not yet kept
};

}  // namespace engine
