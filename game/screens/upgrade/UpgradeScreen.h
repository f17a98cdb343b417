#pragma once
// The upgrade screen, where earned stars switch passive upgrades on. Stars are a budget, not
// a currency: an upgrade may be switched on while the stars not yet committed to others cover
// its price, and switching it off gives them back. The counter shows the stars committed
// against the stars earned. The progress is saved at every switch and when the screen is
// left.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/UiScreen.h"
#include "game/screens/upgrade/UpgradeInfoBoard.h"

namespace game {

class UpgradeScreen final : public UiScreen {
public:
    using UpgradeInfoBoard = game::UpgradeInfoBoard;

    static constexpr const char* kName = "MainCode_Upgrade";

    // Builds the scene: one button per upgrade of the catalogue, the board and the counter.
    static void BuildScene();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SetButton(engine::Button& button) override;

    // "<stars committed>/<stars earned>".
    void UpdateTextStar();

public:
    static engine::Ref<UpgradeScreen> Instance;

    engine::Ref<UpgradeInfoBoard> m_BoardInfo;
    engine::Ref<engine::Button> buBack;
    engine::Ref<engine::Text> txtStar_Yellow;
    std::shared_ptr<const engine::Sprite> sprStar;
    engine::Ref<engine::GameObject> tranOfYellowCirle;
};

}  // namespace game
