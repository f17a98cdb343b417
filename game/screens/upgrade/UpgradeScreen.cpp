#include "game/screens/upgrade/UpgradeScreen.h"

#include <string>

#include "engine/render/Letterbox.h"
#include "engine/resources/Resources.h"
#include "game/catalogue/UpgradeCatalogue.h"
#include "game/foundation/EnumNames.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/ScreenManager.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/screens/upgrade/UpgradeButton.h"

namespace game {
namespace {

using namespace ui;

// The upgrades in catalogue order, five to a row, read like a book.
constexpr int kColumns = 5;
constexpr engine::Vec2 kFirstAt{-770, 250};
constexpr engine::Vec2 kStep{190, -210};
constexpr engine::Vec2 kIconSize{150, 150};

engine::Vec2 SlotAt(int index) {
    return {kFirstAt.x + kStep.x * static_cast<float>(index % kColumns),
            kFirstAt.y + kStep.y * static_cast<float>(index / kColumns)};
}

// An upgrade's button inside a group named after the upgrade, with its price below.
UiNode UpgradeSlot(const UpgradeData& upgrade, int index) {
    return Group(std::string(EnumName(upgrade.DATA().eUpgrade)), SlotAt(index), kIconSize)
        .With({
            Press("buThis", upgrade.sprIcon_gray, {}, kIconSize).NoPressedArt(),
            Picture("imaStar", "ui/star_small", {-24, -96}, {44, 44}),
            Label("txtValue", "", {22, -96}, {60, 50}, kBodySize)
                .Ink(kGold)
                .Align(engine::HorizontalAlign::Left),
        });
}

UiNode Board() {
    const engine::Color white = engine::Color::White();
    return Group("m_BoardInfo", {500, -40})
        .With({
            ui::Board("board", "ui/board_large", {780, 840}),
            Picture("inset", "ui/board_inset", {0, 220}, {300, 300}).Sliced(),
            Picture("imaIcon", "", {0, 220}, {220, 220}),
            Label("txtName", "", {0, 20}, {680, 70}, kTitleSize * 0.6f).Ink(kGold),
            Picture("paper", "ui/board_paper", {0, -110}, {660, 190}).Sliced(),
            Label("txtContent", "", {0, -110}, {600, 160}, kBodySize).Ink(kInk, 0.0f).Wrapped(),
            Picture("imaStar", "ui/star", {-50, -250}, {64, 64}),
            Label("txtValueStar", "", {30, -250}, {120, 64}, kButtonSize)
                .Ink(kGold)
                .Align(engine::HorizontalAlign::Left),
            Press("buReset", "ui/button_wood", {-180, -340}).Caption("重置", kButtonSize, white),
            Press("buUpgrade", "ui/button_gold", {180, -340}).Caption("升级"),
        });
}

}  // namespace

engine::Ref<UpgradeScreen> UpgradeScreen::Instance;

void UpgradeScreen::BuildScene() {
    const engine::Vec2 screen{engine::Letterbox::kReferenceWidth,
                              engine::Letterbox::kReferenceHeight};
    std::vector<UiNode> slots{
        Picture("tranOfYellowCirle", "ui/select_ring", {-2000, 0}, {200, 200})};
    UpgradeCatalogue* catalogue = UpgradeCatalogue::Instance.Get();
    if (catalogue) {
        int index = 0;
        for (const UpgradeData& upgrade : catalogue->LIST_UPGRADE_IN_GAME)
            slots.push_back(UpgradeSlot(upgrade, index++));
    }
    engine::GameObject& root = UiScreen::BuildCanvas(
        Group(kName, {}, screen)
            .With({
                Picture("background", "title/upgrade_bg", {}, screen),
                Press("buBack", "ui/button_back", {-830, 410}),
                Ribbon("title", "ui/board_title", {-290, 450}, "升级", 560.0f),
                Picture("starCounter", "ui/counter_star", {500, 430})
                    .With({
                        Label("txtStar_Yellow", "", {40, 0}, {220, 70}, kBodySize + 4.0f)
                            .Ink(kGold)
                            .Align(engine::HorizontalAlign::Left),
                    }),
                Group("upgrades").With(std::move(slots)),
                Board(),
            }),
        engine::Color::FromRgb(0x1d3f6e));
    if (catalogue) {
        engine::GameObject* grid = UiBuilder::FindObject(root, "upgrades");
        for (const UpgradeData& upgrade : catalogue->LIST_UPGRADE_IN_GAME) {
            const Kinds::KIND_OF_UPGRADE kind = upgrade.DATA().eUpgrade;
            UiBuilder::FindObject(*grid, EnumName(kind))->AddComponent<UpgradeButton>(kind);
        }
    }
    UiBuilder::FindObject(root, "m_BoardInfo")->AddComponent<UpgradeInfoBoard>();
    root.AddComponent<UpgradeScreen>();
}

void UpgradeScreen::Awake() {
    if (!Instance) Instance = this;
    if (engine::GameObject* board = UiBuilder::FindObject(gameObject(), "m_BoardInfo"))
        m_BoardInfo = board->GetComponent<UpgradeInfoBoard>();
    txtStar_Yellow = UiBuilder::Find<engine::Text>(gameObject(), "txtStar_Yellow");
    tranOfYellowCirle = UiBuilder::FindObject(gameObject(), "tranOfYellowCirle");
    sprStar = engine::Resources::Load<engine::Sprite>("ui/star_small");
}

void UpgradeScreen::Start() {
    buBack = BindButton("buBack");
    SetKeys(buBack.Get(), nullptr);
    UpdateTextStar();
}

void UpgradeScreen::OnDisable() {
    UiScreen::OnDisable();
    if (PlayerProgress* data = PlayerProgress::Instance.Get()) data->SaveDataPlayer();
}

void UpgradeScreen::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void UpgradeScreen::SetButton(engine::Button& button) {
    if (&button != buBack.Get()) return;
    Sound(SOUND::ui_click_next);
    if (PopupStack* manager = PopupStack::Instance.Get())
        manager->LoadScene(PopupStack::SCENE::LevelSelection);
}

void UpgradeScreen::UpdateTextStar() {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    UpgradeCatalogue* catalogue = UpgradeCatalogue::Instance.Get();
    if (!txtStar_Yellow || !data || !catalogue) return;
    txtStar_Yellow->SetText(std::to_string(catalogue->GetTotalStarEquied()) + "/" +
                            std::to_string(data->THE_DATA_PLAYER().GetTotalStar()));
}

}  // namespace game
