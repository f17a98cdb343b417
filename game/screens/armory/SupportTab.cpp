#include "game/screens/armory/SupportTab.h"

#include <string>
#include <vector>

#include "game/screens/armory/ArmoryList.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/armory/ArmoryScreen.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {
namespace {

using SOUND = UiPanel::SOUND;

std::string Figures(const SupportData& support) {
    std::vector<std::string> lines{
        ArmoryLook::Figure("伤害", std::to_string(support.GetDamage())),
        ArmoryLook::Figure("范围", ArmoryLook::Number(support.GetRange(), 2)),
    };
    if (const float time = support.GetTime(); time > 0.0f)
        lines.push_back(ArmoryLook::Figure("持续", ArmoryLook::Number(time, 2).append(" 秒")));
    std::string stock = std::to_string(support.State().iCurrentValue);
    stock.append(" / ").append(std::to_string(support.iMaxValue));
    lines.push_back(ArmoryLook::Figure("库存", stock));
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text.push_back('\n');
        text.append(line);
    }
    return text;
}

}  // namespace

void SupportTab::Bind(engine::GameObject& panel, engine::Component& owner) {
    buBuy = ui::UiBuilder::Find<engine::Button>(panel, "buBuy");
    buUpgrade = ui::UiBuilder::Find<engine::Button>(panel, "buUpgrade");
    txtName = ui::UiBuilder::Find<engine::Text>(panel, "detail/txtName");
    txtValue = ui::UiBuilder::Find<engine::Text>(panel, "txtValue");
    txtContent = ui::UiBuilder::Find<engine::Text>(panel, "txtContent");
    txtPriceToBuy = ui::UiBuilder::Find<engine::Text>(panel, "txtPriceToBuy");
    imaMainIcon = ui::UiBuilder::Find<engine::Image>(panel, "imaMainIcon");
    txtFigures = ui::UiBuilder::Find<engine::Text>(panel, "txtFigures");
    if (engine::Button* button = buBuy.Get())
        button->onClick.AddListener(&owner, [this] { Buy(); });
    if (engine::Button* button = buUpgrade.Get())
        button->onClick.AddListener(&owner, [this] { Upgrade(); });
}

void SupportTab::Init() {
    if (!LIST_TRACK.empty()) ShowTrack(LIST_TRACK.front().Get());
}

void SupportTab::ShowTrack(SupportRow* row) {
    ArmoryList::Tint(LIST_TRACK, row);
    CURRENT_TRACK = row;
    if (!row || !row->SUPPORT_DATA) return;
    const SupportData& support = *row->SUPPORT_DATA;
    ArmoryLook::SetText(txtName.Get(), support.strName);
    ArmoryLook::SetText(txtValue.Get(), std::to_string(support.State().iCurrentValue) + "+1");
    ArmoryLook::SetText(txtContent.Get(), support.strContent);
    ArmoryLook::SetText(txtPriceToBuy.Get(), std::to_string(support.iPrice));
    ArmoryLook::SetSprite(imaMainIcon.Get(), support.sprIcon);
    ArmoryLook::SetText(txtFigures.Get(), Figures(support));
    StateOfButtons(row);
}

void SupportTab::StateOfButtons(SupportRow* row) {
    if (!row || !row->SUPPORT_DATA) return;
    const SupportData& support = *row->SUPPORT_DATA;
    const int held = support.State().iCurrentValue;
    const bool more = held < support.iMaxValue;
    ArmoryLook::Dress(buBuy.Get(), more ? "购买" : "最大", !more, ArmoryLook::kGoldFace);
    if (!more) ArmoryLook::SetText(txtValue.Get(), std::to_string(held));
}

void SupportTab::Upgrade() {
    if (!ArmoryScreen::Gate()) return;
    UiPanel::Sound(SOUND::ui_click_next);
}

void SupportTab::Buy() {
    if (!ArmoryScreen::Gate()) return;
    SupportRow* row = CURRENT_TRACK.Get();
    if (!row || !row->SUPPORT_DATA) return;
    SupportData& support = *row->SUPPORT_DATA;
    int& held = support.State().iCurrentValue;
    if (held >= support.iMaxValue) {
        UiPanel::Sound(SOUND::ui_cannot);
        return;
    }
    if (ArmoryScreen::Pay(support.iPrice)) {
        ++held;
        ArmoryLook::SetText(txtValue.Get(), std::to_string(held) + "+1");
        ArmoryLook::SetText(txtFigures.Get(), Figures(support));
        row->ShowInfo();
        UiPanel::Sound(SOUND::ui_purchase);
    }
    StateOfButtons(row);
}

}  // namespace game
