#pragma once
// The four support buttons of the battle's bottom panel. Each shows how many of its kind the
// player holds (greyed at none); pressing one takes a support from the stock at once and
// starts aiming it.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/Kinds.h"

namespace game {

class SupportData;

struct SupportButtons {
    struct Slot {
        // Finds the support's record and its stock text, and shows it.
        void Init();
        // Takes one support and starts aiming it; an empty stock does nothing.
        void Use();
        void SetStatusUI();

        Kinds::SUPPORT eSupport = Kinds::SUPPORT::grenade;
        SupportData* DATA = nullptr;
        engine::Ref<engine::Text> txtValue;
        engine::Ref<engine::Button> buUse;
    };

    void Init();
    [[nodiscard]] Slot* GetSupportUI(Kinds::SUPPORT _support);

    std::vector<Slot> LIST_UI_SUPPORT;
};

}  // namespace game
