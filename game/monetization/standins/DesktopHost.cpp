/*
 * Carries out the game's calls to its host application by name: a call opens a page, quits, starts
 * a video or is accepted without effect. Whatever cannot be done leaves as a HostCallError. A
 * video's result does not come back from the call itself; callbacks given to the video window post
 * the ads events and send the request back to the bridge object later.
 */
#include "game/monetization/standins/DesktopHost.h"

#include <memory>

#include "engine/platform/App.h"
#include "engine/platform/Log.h"
#include "game/foundation/EventHub.h"
#include "game/monetization/HostPlayer.h"

namespace game {

void DesktopHost::Call(std::string_view method, const std::vector<std::string>& args) {
    // Names are compared exactly, case included, so each accepted spelling needs its own
    // comparison. These are accepted without effect; a name that matches no line here ends in the
    // throw below.
    if (method == "chaping" || method == "ChaPing" || method == "Hide") return;
    if (method == "moreGame" || method == "MoreGame") return Open(pages_.moreGames);
    if (method == "yinsi") return Open(pages_.privacy);
    if (method == "KeFu") return Open(pages_.customerService);
    if (method == "quitGame" || method == "QuitGame") return Quit();
    if (method == "GameVideo1") return PlayVideo(args);
    throw HostCallError("the desktop host has no method " + std::string(method));
}

void DesktopHost::Open(const std::string& page) const {
    if (!engine::App::OpenURL(page)) throw HostCallError("the page " + page + " did not open");
}

void DesktopHost::Quit() const {
    if (!engine::App::CanQuit()) throw HostCallError("a page in a browser cannot close itself");
    engine::App::Quit(0);
}

void DesktopHost::PlayVideo(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        throw HostCallError("GameVideo1 takes the request's number, not " +
                            std::to_string(args.size()) + " arguments");
    }
    TestVideoOverlay* overlay = overlay_.Get();
    if (!overlay) throw HostCallError("the desktop host has no video window");
    // While the host's video covers the game, the game is as silent as behind a phone's.
    auto opened = std::make_shared<bool>(false);
    TestVideoOverlay::Play play;
    play.source = kSource;
    play.rewarded = true;
    play.opened = [opened] {
        *opened = true;
        EventHub::PostAdsOpening();
    };
    // The request is copied into the callback, since `args` belongs to the caller and may be gone
    // when the video ends. The closed event goes out only if the opening one did, and ahead of the
    // reward message.
    play.ended = [opened, request = args.front()](TestVideoOverlay::Ending ending) {
        if (*opened) EventHub::PostAdsClosed();
        if (ending == TestVideoOverlay::Ending::Finished)
            HostPlayer::SendMessage(kReportObject, kReportMethod, request);
        else
            engine::Log::Info("HOST: the video of request ", request, " was not watched");
    };
    if (!overlay->Show(std::move(play))) throw HostCallError("a video is already on the screen");
}

}  // namespace game
