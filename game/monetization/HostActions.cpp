#include "game/monetization/HostActions.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/monetization/HostBridge.h"
#include "game/monetization/HostCalls.h"
#include "game/progress/PlayerProgress.h"

namespace game {

void HostActions::OpenMoreGames() {
    HostCalls::Call("moreGame");
}

void HostActions::Quit() {
    HostCalls::Call("quitGame");
}

void HostActions::OpenPrivacyNotice() {
    HostCalls::Call("yinsi");
}

void HostActions::WatchHostVideo() {
    engine::Ref<HostActions> self(this);
    engine::Ref<PlayerProgress> progress(&progress_);
    host_.WatchVideo(HostRequest::DeLock1, [progress, self] {
        if (progress) PayHostVideo(*progress, self);
    });
}

void HostActions::PayHostVideo(PlayerProgress& progress, engine::Ref<HostActions> self) {
    int& gems = progress.Record().iGem;
    gems += kVideoGems;
    if (HostActions* widget = self.Get(); widget && widget->gemsText)
        widget->gemsText->SetText(std::to_string(gems));
    engine::Log::Info("金币有乌拉", kVideoGems, "后面", gems);
    progress.ProgressChanged();
    engine::Log::Info("金币有", gems);
}

}  // namespace game
