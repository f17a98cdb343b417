#pragma once
// A gem pack sold in the store (or the free-gem video offer).

#include <string>

#include "game/foundation/Kinds.h"

namespace game {

struct ShopData {
    Kinds::KIND_OF_IAP eKindOfIap = Kinds::KIND_OF_IAP::pack_1;
    std::string strProductName;
    std::string strIdOfStore;  // the store's product identifier
    float fPriceDollar = 0.0f;
    int iValueToAdd = 0;   // gems the pack adds
    int iPercentSale = 0;  // discount percentage shown
};

}  // namespace game
