#pragma once
// The platform's kits the game's monetization layers talk to: two advertising networks, the
// purchasing kit and the host application. A start-up fills what the platform offers and the
// desktop's test services fill the rest.

#include <memory>

#include "game/monetization/FirstAdNetwork.h"
#include "game/monetization/HostApplication.h"
#include "game/monetization/PurchasingSdk.h"
#include "game/monetization/SecondAdNetwork.h"

namespace game {

struct PlatformKits {
    std::shared_ptr<FirstAdNetwork> adNetwork1;
    std::shared_ptr<SecondAdNetwork> adNetwork2;
    std::shared_ptr<PurchasingSdk> store;
    std::shared_ptr<HostApplication> host;
};

}  // namespace game
