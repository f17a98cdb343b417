#pragma once
// One kind of thrown support (grenade, freeze, poison, big bomb): price, stock limit, effect
// time, range and damage, with its saved state SuData (how many the player holds).

#include <memory>
#include <string>
#include <vector>

#include "game/catalogue/UpgradeBinding.h"
#include "game/foundation/Kinds.h"

namespace game {

class SupportData {
public:
    using SUPPORT = Kinds::SUPPORT;

    struct Saved {
        SUPPORT eSupport = SUPPORT::grenade;
        int iCurrentValue = 0;  // number held

        bool operator==(const Saved&) const = default;
    };

    // The live state (bound by Bind). Before binding it is a fresh copy of ORIGINAL_DATA.
    [[nodiscard]] Saved& State();
    [[nodiscard]] const Saved& State() const;

    // Binds the record to its entry of the player's saved supports; only the catalogue's Bind
    // calls it.
    void Bind(std::vector<std::shared_ptr<Saved>>& saved);
    // Ties the effects to the run's upgrades (see UpgradeBinding); the catalogue does.
    void BindUpgrades(const UpgradeCatalogue& upgrades) { upgrades_.Bind(upgrades); }
    // Effect time, range and damage with the matching upgrades switched on.
    [[nodiscard]] float GetTime() const;
    [[nodiscard]] float GetRange() const;
    [[nodiscard]] int GetDamage() const;

public:
    // Designer part, in declaration order.
    Saved ORIGINAL_DATA;
    std::string strName;
    std::string strContent;
    int iPrice = 0;
    std::string sprIcon;
    int iMaxValue = 0;
    float fEffectTime = 0.0f;
    float fRange = 0.0f;
    int iDamage = 0;

private:
    std::shared_ptr<Saved> state_;
    UpgradeBinding upgrades_;
};

}  // namespace game
