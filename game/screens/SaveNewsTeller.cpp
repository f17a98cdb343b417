/*
 * Polls the player's progress for news about the save and turns each piece into a notice with the
 * file's name and folder.
 */
#include "game/screens/SaveNewsTeller.h"

#include "game/progress/PlayerProgress.h"
#include "game/screens/PopupStack.h"
#include "game/screens/SceneChanger.h"
#include "game/screens/popups/NoticePopup.h"
#include "game/services/GameServices.h"

namespace game {
namespace {

constexpr std::size_t kLineLength = 44;  // characters of a file's folder on one line

}  // namespace

std::string SaveNewsTeller::Where(const SaveNews& news) {
    // The folder is broken at its slashes into lines the notice can hold.
    std::string lines = news.file.filename().string() + "\n";
    std::size_t line = 0;
    for (const std::filesystem::path& part : std::filesystem::absolute(news.file).parent_path()) {
        std::string piece = part.string();
        if (piece == "/") continue;
        piece = "/" + piece;
        // A piece counts its leading slash, so 30 characters plus 14 make 44 and stay on the line,
        // while 30 plus 15 break it. A single piece longer than the limit is kept whole on a line
        // of its own.
        if (line > 0 && line + piece.size() > kLineLength) {
            lines += "\n";
            line = 0;
        }
        lines += piece;
        line += piece.size();
    }
    return lines;
}

void SaveNewsTeller::Update() {
    if (services_.battle() || services_.scenes().IsChanging() ||
        services_.popups().IsShowing(PopupStack::POP_UP::note))
        return;
    // Taken only after the checks above, so news is never picked up at a moment when it could not
    // be told.
    std::optional<SaveNews> news = services_.progress().TakeSaveNews();
    if (!news) return;
    services_.notices().Tell(news->what == SaveNews::What::NotWritten
                                 ? NoticePopup::NOTE::save_failed
                                 : NoticePopup::NOTE::save_kept_aside,
                             Where(*news));
}

}  // namespace game
