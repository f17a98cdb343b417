#include "engine/backend/SdlWindow.h"

#include <SDL.h>

#include <string>

#include "engine/backend/WindowPlacement.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/App.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
// How long the window stays put before its new place is kept.
constexpr Uint32 kStillMs = 400;

// The usable areas of the displays there are, the primary one first.
std::vector<WindowPlacement::Area> Displays() {
    std::vector<WindowPlacement::Area> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) r = {};
        displays.push_back({r.x, r.y, r.w, r.h});
    }
    return displays;
}

// Letters by what the key says (Q is Q on any layout), digits by where they sit: the top row,
// whatever a layout types there without Shift, or the keypad.
std::optional<Key> GameKey(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_F11:
            return Key::F11;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_r:
            return Key::R;
        case SDLK_q:
            return Key::Q;
        case SDLK_e:
            return Key::E;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_p:
            return Key::P;
        default:
            break;
    }
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_5)
        return DigitKey(1 + key.scancode - SDL_SCANCODE_1);
    if (key.scancode >= SDL_SCANCODE_KP_1 && key.scancode <= SDL_SCANCODE_KP_5)
        return DigitKey(1 + key.scancode - SDL_SCANCODE_KP_1);
    return std::nullopt;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string* error) {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        if (error) *error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    // With no display the video system falls back to a driver that shows nothing, and the game
    // would play on where nobody sees it. A driver asked for by name is the caller's choice.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string found = driver ? driver : "";
    if ((found == "offscreen" || found == "dummy" || found == "evdev") &&
        !SDL_getenv("SDL_VIDEODRIVER")) {
        if (error) {
            *error = "no display to open a window on (the video system found only its '" + found +
                     "' driver; SDL_VIDEODRIVER=offscreen draws into a window nobody sees)";
        }
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    // Sprites of one sheet go to the GPU together.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
#ifdef __EMSCRIPTEN__
    const bool remember = false;  // the page gives the size
#else
    const bool remember = options.remember;
#endif
    const WindowPlacement::Stored stored =
        remember ? WindowPlacement::Read() : WindowPlacement::Stored{};
    const bool fullscreen = options.fullscreen.value_or(stored.fullscreen);
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    int width = options.width, height = options.height;
    if (stored.area) {
        // Where the player left it, on a display that is there.
        const WindowPlacement::Area area =
            WindowPlacement::Visible(*stored.area, stored.display, Displays());
        x = area.x;
        y = area.y;
        width = area.width;
        height = area.height;
        Log::Info("the window opens at ", width, " x ", height, " at ", x, ", ", y);
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), x, y, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                              (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0)
        Log::Info("the window opens fullscreen");
    if (!window) {
        if (error) *error = std::string("cannot open the window: ") + SDL_GetError();
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(kSubsystems);
        return nullptr;
    }
    auto graphics = std::make_shared<SdlGraphicsDevice>(renderer, nullptr, /*readsAhead=*/true);
    // The clipboard belongs to the video system: it is there while the window is.
    App::SetClipboard(
        [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, std::move(graphics), remember));
}

SdlWindow::~SdlWindow() {
    App::SetClipboard(nullptr);
    // A place not yet kept is kept now, and written before the game ends.
    if (movedAt_) {
        KeepPlace();
        Settings::FlushIfDirty();
    }
    // The renderer and its textures go before the window they draw into.
    graphics_->Shutdown();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(kSubsystems);
}

// Add listeners outside of event handling: BeginFrame walks this vector while it calls them, and
// growing it there would invalidate the walk.
void SdlWindow::AddEventListener(std::function<void(const SDL_Event&)> listener) {
    listeners_.push_back(std::move(listener));
}

void SdlWindow::ToggleFullscreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (remember_) WindowPlacement::StoreFullscreen(!full);
}

void SdlWindow::Moved() {
    if (remember_) movedAt_ = SDL_GetTicks();
}

void SdlWindow::KeepPlace() {
    movedAt_.reset();
    // A fullscreen or maximised window's size is not the one to open at next time.
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    WindowPlacement::Area area;
    SDL_GetWindowPosition(window_, &area.x, &area.y);
    SDL_GetWindowSize(window_, &area.width, &area.height);
    WindowPlacement::StoreArea(area, std::max(0, SDL_GetWindowDisplayIndex(window_)));
}

void SdlWindow::BeginFrame() {
    bool player = focused_ && shown_;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        for (auto& listener : listeners_)
            listener(event);
        Handle(event);
    }
    // Later calls stop here, since HandleWindow sends each change as it is read. During the first
    // call it holds them back: a hide followed by a show sends nothing, while a window left hidden
    // sends a single FocusLost.
    if (settled_) return;
    // Opening the window hides and shows it again as the renderer takes it over: only where
    // it ends up counts.
    settled_ = true;
    if (focused_ && shown_ && !player) PushFocus(true);
    if (!(focused_ && shown_) && player) PushFocus(false);
}

void SdlWindow::PushFocus(bool focus) {
    if (!input_) return;
    InputEvent e;
    e.kind = focus ? InputEvent::Kind::FocusGained : InputEvent::Kind::FocusLost;
    input_->Push(e);
}

void SdlWindow::EndFrame() {
    if (input_ && input_->pressed(Key::F11)) ToggleFullscreen();
    if (movedAt_ && SDL_GetTicks() - *movedAt_ >= kStillMs) KeepPlace();
}

// On a high-density display the two sizes differ: with a 1280x720 window and 2560x1440 output, the
// point (100, 50) becomes (200, 100). A window side of 0 gives a scale of 1 rather than a division
// by zero.
Vec2 SdlWindow::ToPixels(float x, float y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    PixelSize out = graphics_->outputSize();
    float sx = ww > 0 ? static_cast<float>(out.width) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(out.height) / static_cast<float>(wh) : 1.0f;
    return {x * sx, y * sy};
}

void SdlWindow::Handle(const SDL_Event& event) {
    auto push = [this](InputEvent::Kind kind, Vec2 at) {
        if (input_) input_->Push({kind, at});
    };
    switch (event.type) {
        case SDL_QUIT:
            Engine::Current().RequestQuit(0);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event);
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event);
            break;
        // Touches also arrive as made-up mouse events; the touch events carry them.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            // A finger is already down, and a second FingerDown before its FingerUp would mix two
            // pointers into one.
            if (primaryTouch_ != kNoTouch) break;
            mouseHeld_ = true;
            push(InputEvent::Kind::FingerDown,
                 ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            // Only a press that was passed on gets a release; one refused during a touch ends
            // here.
            if (!mouseHeld_) break;
            mouseHeld_ = false;
            push(InputEvent::Kind::FingerUp,
                 ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // There is no test of mouseHeld_, so the game also gets FingerMove while the mouse
            // hovers with no button down.
            if (event.motion.which == SDL_TOUCH_MOUSEID || primaryTouch_ != kNoTouch) break;
            push(InputEvent::Kind::FingerMove,
                 ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            if (!input_) break;
            // SDL reports reversed values when the system scrolls the other way; a flipped -1
            // becomes 1, so the game sees one convention.
            float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            InputEvent wheel;
            wheel.kind = InputEvent::Kind::Wheel;
            wheel.wheel = {event.wheel.preciseX * flip, event.wheel.preciseY * flip};
            input_->Push(wheel);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            long long id = static_cast<long long>(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                // The first finger down becomes the primary one. Further fingers, or any finger
                // while the mouse is held, are refused here, and their moves and releases fail the
                // id test below.
                if (primaryTouch_ != kNoTouch || mouseHeld_) break;
                primaryTouch_ = id;
            } else if (id != primaryTouch_) {
                break;
            }
            PixelSize out = graphics_->outputSize();
            // Touch positions come as fractions of the window, not points, so ToPixels does not
            // apply: (0.5, 0.25) on 1280x720 output is (640, 180).
            Vec2 at{event.tfinger.x * static_cast<float>(out.width),
                    event.tfinger.y * static_cast<float>(out.height)};
            if (event.type == SDL_FINGERDOWN) push(InputEvent::Kind::FingerDown, at);
            if (event.type == SDL_FINGERMOTION) push(InputEvent::Kind::FingerMove, at);
            if (event.type == SDL_FINGERUP) {
                push(InputEvent::Kind::FingerUp, at);
                // Frees the place for the next FingerDown. A second finger still resting on the
                // screen does not take over; it has to lift and touch again.
                primaryTouch_ = kNoTouch;
            }
            break;
        }
        default:
            break;
    }
}

void SdlWindow::HandleKey(const SDL_Event& event) {
    if (event.key.repeat) return;
    std::optional<Key> key = GameKey(event.key.keysym);
    if (!key) return;
    if (!input_) return;
    InputEvent e;
    e.kind = event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    e.key = *key;
    input_->Push(e);
}

void SdlWindow::HandleWindow(const SDL_Event& event) {
    bool before = focused_ && shown_;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Moved();
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            shown_ = false;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            shown_ = true;
            break;
        default:
            return;
    }
    bool now = focused_ && shown_;
    // A page hidden and shown again arrives in one go when it is shown: both are told.
    if (now != before && settled_) PushFocus(now);
}

}  // namespace engine
