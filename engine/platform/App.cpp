#include "engine/platform/App.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <utility>

#include "engine/core/Quoted.h"
#include "engine/platform/Log.h"

#ifdef __EMSCRIPTEN__
// The bodies are JavaScript, which the C++ formatter would break.
// clang-format off
// The page keeps the data folder in the browser's storage (see the page's start-up script).
EM_JS(void, PersistBrowserData, (), {
    if (Module["lastlinePersistData"]) Module["lastlinePersistData"]();
});
// A new tab that cannot reach back into the game's page; false when the browser blocked it.
EM_JS(int, OpenBrowserTab, (const char* url), {
    if (typeof window === "undefined") return 0;
    var tab = window.open(UTF8ToString(url), "_blank");
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});
// The browser's first language into `out`; an empty text where there is no browser (Node).
EM_JS(void, BrowserLanguage, (char* out, int size), {
    var nav = typeof navigator === "undefined" ? null : navigator;
    var language = nav ? ((nav.languages && nav.languages[0]) || nav.language || "") : "";
    stringToUTF8(String(language), out, size);
});
// Whether the page's media query holds (a finger for a pointer, a wish for less motion).
EM_JS(int, BrowserMediaMatches, (const char* query), {
    if (typeof window === "undefined" || !window.matchMedia) return 0;
    return window.matchMedia(UTF8ToString(query)).matches ? 1 : 0;
});
// clang-format on
#else
extern char** environ;
#endif

namespace engine {
namespace {

struct AppState {
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    std::optional<Date> today;
    std::function<bool(const std::string&)> opener;
    std::function<bool(const std::string&)> clipboard;
    std::function<void()> persister;
    App::QuitReceiver quit;
    bool headless = false;
};

AppState& State() {
    static AppState state;
    return state;
}

// A browser's media query; a desktop has none that holds.
bool MediaMatches([[maybe_unused]] const char* query) {
#ifdef __EMSCRIPTEN__
    return BrowserMediaMatches(query) != 0;
#else
    return false;
#endif
}

#ifdef __EMSCRIPTEN__

bool OpenNatively(const std::string& url) {
    if (OpenBrowserTab(url.c_str()) != 0) return true;
    Log::Warning("the browser did not open a tab for ", url);
    return false;
}

void PersistNatively() {
    PersistBrowserData();
}

#else

// True means only that the opener process started; its exit status is not looked at.
bool OpenNatively(const std::string& url) {
    char program[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid = 0;
    // The call returns the error number itself, with 0 for success.
    int rc = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Warning("cannot start xdg-open for ", url);
        return false;
    }
    // Reap it in the background so that no zombie process of ours is left behind.
    std::thread([pid] {
        // The wait blocks until the child exits, so it has a thread of its own. `pid` is captured
        // by value because the function has returned by then.
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

void PersistNatively() {}

#endif

}  // namespace

std::string App::Version() {
    return LASTLINE_VERSION;
}

std::string_view App::PlatformName() {
#if defined(__EMSCRIPTEN__)
    return "Web";
#elif defined(__linux__)
    return "Linux";
#else
    return "Desktop";
#endif
}

std::optional<std::filesystem::path> App::DefaultDataFolder(std::string* error) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / "lastline";
    }
    // Without a home from the root the progress would land in whatever folder the game was
    // started from, and be lost from sight at the next start elsewhere.
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::filesystem::path(home) / ".local" / "share" / "lastline";
    if (error) {
        const std::string what = !home    ? "HOME is not set"
                                 : !*home ? "HOME is empty"
                                          : "HOME '" + std::string(home) + "' is not from the root";
        *error = what +
                 " (and XDG_DATA_HOME names no folder): there is no folder to keep the progress "
                 "in; give one with --data-dir";
    }
    return std::nullopt;
}

bool App::SetDataFolder(const std::filesystem::path& folder, std::string* error) {
    std::error_code ec;
    // Only the folder itself is the player's own; the folders above it are made as usual.
    const std::filesystem::path own = folder.has_filename() ? folder : folder.parent_path();
    if (own.has_parent_path()) std::filesystem::create_directories(own.parent_path(), ec);
    if (!ec && ::mkdir(own.c_str(), 0700) != 0 && errno != EEXIST)
        ec = std::error_code(errno, std::generic_category());
    if (!ec && !std::filesystem::is_directory(own, ec) && !ec)
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        if (error)
            *error = "cannot create the data folder " + folder.string() + ": " + ec.message();
        return false;
    }
    // A folder the game cannot write in would lose every bit of progress made in it.
    if (::access(folder.c_str(), W_OK) != 0) {
        if (error)
            *error =
                "cannot write in the data folder " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    State().dataFolder = folder;
    return true;
}

const std::filesystem::path& App::DataFolder() {
    return State().dataFolder;
}

void App::PersistDataFolder() {
    if (State().persister) {
        State().persister();
    } else {
        PersistNatively();
    }
}

void App::SetDataPersister(std::function<void()> persister) {
    State().persister = std::move(persister);
}

const std::filesystem::path& App::AssetFolder() {
    return State().assetFolder;
}

void App::SetAssetFolder(const std::filesystem::path& folder) {
    State().assetFolder = folder;
}

Date App::Today() {
    if (State().today) return *State().today;
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void App::SetTodayOverride(std::optional<Date> date) {
    State().today = date;
}

bool App::IsOpenableUrl(std::string_view url) {
    auto startsWith = [&](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        }
        return true;
    };
    // Control characters are refused anywhere in the link, a newline or tab included. Bytes from
    // 0x80 up pass, so UTF-8 text is accepted.
    bool control = std::any_of(url.begin(), url.end(), [](char ch) {
        return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f;
    });
    return !control && (startsWith("http://") || startsWith("https://") || startsWith("mailto:"));
}

bool App::OpenURL(std::string_view url) {
    // Checked ahead of the hook, so a replaced opener receives only links that passed.
    if (!IsOpenableUrl(url)) {
        Log::Warning("refused to open ", Quoted(url), ": only http, https and mailto links open");
        return false;
    }
    std::string link(url);
    if (State().opener) return State().opener(link);
    return OpenNatively(link);
}

void App::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    State().opener = std::move(opener);
}

bool App::CopyToClipboard(std::string_view text) {
    return State().clipboard && State().clipboard(std::string(text));
}

void App::SetClipboard(std::function<bool(const std::string&)> clipboard) {
    State().clipboard = std::move(clipboard);
}

bool App::IsHeadless() {
    return State().headless;
}

void App::SetHeadless(bool headless) {
    State().headless = headless;
}

void App::Quit(int exitCode) {
    if (State().quit) State().quit(exitCode);
}

App::QuitReceiver App::SetQuitReceiver(QuitReceiver receiver) {
    return std::exchange(State().quit, std::move(receiver));
}

std::string App::UserLanguage() {
#ifdef __EMSCRIPTEN__
    char language[64] = {};
    BrowserLanguage(language, sizeof language);
    return language;
#else
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return "";
#endif
}

bool App::IsTouchDevice() {
    return MediaMatches("(pointer: coarse)");
}

bool App::PrefersReducedMotion() {
    return MediaMatches("(prefers-reduced-motion: reduce)");
}

bool App::CanQuit() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

}  // namespace engine
