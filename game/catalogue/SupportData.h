#pragma once
// One kind of thrown support (grenade, freeze, poison, big bomb): price, stock limit, effect
// time, range and damage, with its saved state SuData (how many the player holds).

#include <memory>
#include <string>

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

    [[nodiscard]] Saved& State();
    [[nodiscard]] const Saved& State() const;
    void SetDATA(std::shared_ptr<Saved> data) { m_data = std::move(data); }

    void Init();
    // Effect time, range and damage with the matching upgrades switched on.
    [[nodiscard]] float GetTime() const;
    [[nodiscard]] float GetRange() const;
    [[nodiscard]] int GetDamage() const;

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
    std::shared_ptr<Saved> m_data;
};

}  // namespace game
