#pragma once
// What the game asks of the platform it runs on: its version, its name, its data and asset
// folders, today's date, opening a link, the clipboard, quitting.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Date.h"

namespace engine {

class App {
public:
    [[nodiscard]] static std::string Version();
    // The platform the game was built for, as a player names it: "Linux", "Web".
    [[nodiscard]] static std::string_view PlatformName();

    // $XDG_DATA_HOME/lastline, or ~/.local/share/lastline; nothing (with the reason in
    // `error`) when neither names a folder from the root (HOME empty, unset or relative).
    [[nodiscard]] static std::optional<std::filesystem::path> DefaultDataFolder(
        std::string* error = nullptr);
    // Creates the folder if needed (for its player alone: 0700); false (with the reason in
    // `error`) when it cannot, or when the game could not write in it.
    static bool SetDataFolder(const std::filesystem::path& folder, std::string* error = nullptr);
    [[nodiscard]] static const std::filesystem::path& DataFolder();
    // Makes the data folder's latest changes last where the platform keeps files in memory
    // first (a browser copies them to its own storage); on the desktop every write is already
    // on disk. The file writers call it after each replaced or moved file.
    static void PersistDataFolder();
    // Replaces how the data folder is kept (tests count the calls).
    static void SetDataPersister(std::function<void()> persister);

    [[nodiscard]] static const std::filesystem::path& AssetFolder();
    static void SetAssetFolder(const std::filesystem::path& folder);

    // The language the user asked the system for, as the system names it: the first of
    // LC_ALL, LC_MESSAGES and LANG that is set on the desktop ("zh_CN.UTF-8", "C"), the
    // browser's first language in a page ("en-US"); empty when nothing says.
    [[nodiscard]] static std::string UserLanguage();

    // Today's local date; tests fix it.
    [[nodiscard]] static Date Today();
    static void SetTodayOverride(std::optional<Date> date);

    // Opens an http, https or mailto link in the desktop's opener (an argument vector,
    // never a shell) or, in a browser, in a new tab. Anything else is refused and logged; returns
    // whether it was handed on.
    static bool OpenURL(std::string_view url);
    [[nodiscard]] static bool IsOpenableUrl(std::string_view url);
    // Replaces how links are opened (tests record them; other platforms open their own way).
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);

    // Puts `text` on the system's clipboard; false where there is none (headless, no window).
    static bool CopyToClipboard(std::string_view text);
    // Who keeps the clipboard: the window says so as it opens, and takes it back as it goes.
    static void SetClipboard(std::function<bool(const std::string&)> clipboard);

    [[nodiscard]] static bool IsHeadless();
    static void SetHeadless(bool headless);

    // A browser on a phone or tablet, whose player touches the screen (a desktop, never).
    [[nodiscard]] static bool IsTouchDevice();
    // The player asked the system for less motion on the screen (a browser tells; a desktop
    // does not).
    [[nodiscard]] static bool PrefersReducedMotion();

    // Ends the frame loop after this frame: the running engine hears it (nothing runs without
    // one, so nothing ends).
    static void Quit(int exitCode = 0);
    // Who hears Quit: the engine says so as it starts and hands the one before back as it
    // goes. Returns the one before.
    using QuitReceiver = std::function<void(int exitCode)>;
    static QuitReceiver SetQuitReceiver(QuitReceiver receiver);
    // Whether the game may end itself: a desktop program can, a page in a browser cannot (it
    // would only freeze; the player closes the tab).
    [[nodiscard]] static bool CanQuit();
};

}  // namespace engine
