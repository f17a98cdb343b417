/*
 * Passes button presses to the host application by method name. For the video, jiliGG gives
 * AndroidTool a callback that leads to tttjili, which raises the gem count, refreshes the label if
 * its widget still exists, and saves.
 */
#include "game/monetization/SAHNGXAIN.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/monetization/AndroidTool.h"
#include "game/monetization/CallAndroidUtil.h"
#include "game/progress/TheDataManager.h"

namespace game {

void SAHNGXAIN::GnegDuo() {
    CallAndroidUtil::GetInstance().CallAndroid("moreGame");
}

void SAHNGXAIN::Quit1() {
    CallAndroidUtil::GetInstance().CallAndroid("quitGame");
}

void SAHNGXAIN::YINSI() {
    CallAndroidUtil::GetInstance().CallAndroid("yinsi");
}

void SAHNGXAIN::jiliGG() {
    engine::Ref<SAHNGXAIN> self(this);
    AndroidTool::single().CallAdEvent(AndroidToolEnum::DeLock1,
                                      {this, [self, wula = iwula] { tttjili(self, wula); }});
}

void SAHNGXAIN::tttjili(engine::Ref<SAHNGXAIN> self, int iwula) {
    TheDataManager* data = TheDataManager::Instance.Get();
    if (!data) return;
    // A reference into the player's record, so the addition changes the record before
    // SaveDataPlayer: 120 becomes 620. iwula goes only to the log.
    int& gems = data->THE_DATA_PLAYER().iGem;
    gems += kVideoGems;
    if (SAHNGXAIN* widget = self.Get(); widget && widget->txtValue1)
        widget->txtValue1->SetText(std::to_string(gems));
    engine::Log::Info("金币有乌拉", iwula, "后面", gems);
    data->SaveDataPlayer();
    engine::Log::Info("金币有", gems);
}

}  // namespace game
