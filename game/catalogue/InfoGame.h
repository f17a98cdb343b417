#pragma once
// Per-platform links, addresses and advertising identifiers.

#include <string>

#include "game/foundation/Kinds.h"

namespace game {

struct InfoGame {
    Kinds::PLATFROM ePlatform = Kinds::PLATFROM::android;
    std::string NAME_GAME;
    std::string strLinkMoreGame;
    std::string strLinkLike;
    std::string strFacebook;
    std::string sprLogoPNG;
    std::string strAddress;
    std::string strEmailReport;
    std::string strEmailUser;  // no part of the game reads it
    std::string strNet1_IdPublisher;
    std::string strNet1_Id_Banner;
    std::string strNet1_Id_Interstitial;
    std::string strNet1_Id_VideoReward;
    std::string strTestDevicesId;
    std::string strNet2_Id;
};

}  // namespace game
