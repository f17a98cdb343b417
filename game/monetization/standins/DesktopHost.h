#pragma once
// The host application as the desktop and the browser have it: it opens the pages of more
// games, of the privacy notice and of customer service in the desktop's browser (or a new
// tab), quits the game where a program may end itself, and plays the test video window for a
// video request, reporting the watched video back to the game's bridge object. It shows no
// full-screen advertisements of its own and has no banner to hide.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/monetization/HostApplication.h"
#include "game/monetization/standins/TestVideoOverlay.h"

namespace game {

class DesktopHost final : public HostApplication {
public:
    struct Pages {
        std::string moreGames;
        std::string privacy;
        std::string customerService;
    };

    // Who shows its videos: the text key of its name.
    static constexpr const char* kSource = "video.host";
    // Where and how the host reports a watched video.
    static constexpr const char* kReportObject = "AndroidObj";
    static constexpr const char* kReportMethod = "AdSuccessCallBack";

    DesktopHost(Pages pages, engine::Ref<TestVideoOverlay> overlay)
        : pages_(std::move(pages)), overlay_(std::move(overlay)) {}

    void Call(std::string_view method, const std::vector<std::string>& args) override;

private:
    void Open(const std::string& page) const;
    void Quit() const;
    void PlayVideo(const std::vector<std::string>& args);

private:
    Pages pages_;
    engine::Ref<TestVideoOverlay> overlay_;
};

}  // namespace game
