#pragma once
// The game's ways out to the world: a web page (the community page, the store's page, more
// games) opened in the player's browser, and the bug-report mail written in the player's mail
// program. Only web and mail links leave the game; the desktop says no to anything else. A
// desktop may have no mail program: the report's address also goes to the clipboard, and a
// notice shows it either way.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/catalogue/InfoGame.h"
#include "game/screens/ui/Words.h"
#include "game/texts/TextTable.h"

namespace game {

class GameServices;

class LinkOpener final : public engine::Component {
public:
    // The bug-report mail's link: its subject (naming the platform, "Linux", "Web") and body
    // percent-encoded, so that the spaces, the line break and the game's Chinese name reach
    // the mail program as written.
    [[nodiscard]] static std::string ReportEmailLink(const InfoGame& info, std::string_view version,
                                                     std::string_view platform);
    // The notice's words after a bug report: the address, and whether it is on the clipboard.
    [[nodiscard]] static ui::Words ReportNotice(TextTable& texts, std::string_view address,
                                                bool copied);

    explicit LinkOpener(GameServices& services) : services_(services) {}

    void Open(std::string_view link);
    // The mail to the address of the game's information, naming the game, its version and the
    // platform; then the notice with the address.
    void ReportEmail();

private:
    GameServices& services_;
};

}  // namespace game
