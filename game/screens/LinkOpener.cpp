/*
 * Opens links through the platform and puts together the bug-report mail. ReportEmail builds a
 * mailto link from the game information and passes it to Open, then copies the bare address to the
 * clipboard and shows a notice worded by whether the copy worked.
 */
#include "game/screens/LinkOpener.h"

#include "engine/platform/App.h"
#include "engine/platform/Log.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/popups/NoticePopup.h"
#include "game/services/GameServices.h"

namespace game {
namespace {

// Keeps letters, digits and - . _ ~ and writes every other byte as %XX.
std::string PercentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that both halves of a high byte index kHex within 0 to 15. The UTF-8 bytes E4
    // B8 AD become %E4%B8%AD.
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    return out;
}

}  // namespace

void LinkOpener::Open(std::string_view link) {
    engine::App::OpenURL(link);
}

void LinkOpener::ReportEmail() {
    const InfoGame* info = services_.gameCatalogue().GameInfo();
    // Without the information there is no address, so neither the clipboard nor the notice is
    // touched.
    if (!info) {
        engine::Log::Warning("UI: no game information; no bug-report mail");
        return;
    }
    Open(ReportEmailLink(*info, engine::App::Version(), engine::App::PlatformName()));
    // A desktop without a mail program opens nothing: the address is there to copy all the same.
    const bool copied = engine::App::CopyToClipboard(info->strEmailReport);
    services_.notices().Tell(ReportNotice(services_.texts(), info->strEmailReport, copied),
                             nullptr);
}

ui::Words LinkOpener::ReportNotice(TextTable& texts, std::string_view address, bool copied) {
    return ui::Words::Of(texts, copied ? "notice.report_copied" : "notice.report",
                         {std::string(address)});
}

std::string LinkOpener::ReportEmailLink(const InfoGame& info, std::string_view version,
                                        std::string_view platform) {
    // Platform Linux, name Game and version 1.2 give "[Linux]-Game[-ver1.2]  Bug Report".
    std::string subject = "[";
    subject.append(platform).append("]-").append(info.NAME_GAME).append("[-ver");
    subject.append(version).append("]  Bug Report");
    // Subject and body are encoded below because a raw & or # would cut them short; the address
    // goes in as it stands.
    std::string body = "Hi Dravik, \n ...";
    return "mailto:" + info.strEmailReport + "?subject=" + PercentEncoded(subject) +
           "&body=" + PercentEncoded(body);
}

}  // namespace game
