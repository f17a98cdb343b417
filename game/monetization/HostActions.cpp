#include "game/monetization/HostActions.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/monetization/HostBridge.h"
#include "game/monetization/HostCalls.h"
#include "game/progress/PlayerProgress.h"

namespace game {

void HostActions::OpenMoreGames() {
    HostCalls::GetInstance().CallAndroid("moreGame");
}

void HostActions::Quit() {
    HostCalls::GetInstance().CallAndroid("quitGame");
}

void HostActions::OpenPrivacyNotice() {
    HostCalls::GetInstance().CallAndroid("yinsi");
}

void HostActions::WatchHostVideo() {
    engine::Ref<HostActions> self(this);
    HostBridge::Get().WatchVideo(HostRequest::DeLock1, {this, [self] { PayHostVideo(self); }});
}

void HostActions::PayHostVideo(engine::Ref<HostActions> self) {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    if (!data) return;
    int& gems = data->Record().iGem;
    gems += kVideoGems;
    if (HostActions* widget = self.Get(); widget && widget->gemsText)
        widget->gemsText->SetText(std::to_string(gems));
    engine::Log::Info("金币有乌拉", kVideoGems, "后面", gems);
    data->ProgressChanged();
    engine::Log::Info("金币有", gems);
}

}  // namespace game
