#include "game/screens/armory/SupportTab.h"

#include <string>
#include <vector>

#include "game/audio/SoundPlayer.h"
#include "game/screens/armory/ArmoryList.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/armory/ArmoryScreen.h"
#include "game/texts/RecordTexts.h"

namespace game {
namespace {

using SOUND = UiPanel::SOUND;

// Damage, reach, how long it lasts (for the supports that last) and the stock.
ui::Words Figures(TextTable& texts, const SupportData& support) {
    std::string damage = std::to_string(support.GetDamage());
    std::string range = ArmoryLook::Number(support.GetRange(), 2);
    std::string stock = std::to_string(support.State().iCurrentValue);
    stock.append(" / ").append(std::to_string(support.iMaxValue));
    if (const float time = support.GetTime(); time > 0.0f) {
        return ui::Words::Of(texts, "armory.support_figures_timed",
                             {damage, range, ArmoryLook::Number(time, 2), stock});
    }
    return ui::Words::Of(texts, "armory.support_figures", {damage, range, stock});
}

}  // namespace

void SupportTab::Wire(engine::Component& owner) {
    widgets_.buy.button->onClick.AddListener(&owner, [this] { Buy(); });
    widgets_.upgrade.button->onClick.AddListener(&owner, [this] { Upgrade(); });
}

void SupportTab::AddRow(SupportRow& row) {
    rows_.emplace_back(&row);
}

void SupportTab::Init() {
    if (!rows_.empty()) ShowRow(rows_.front().Get());
}

void SupportTab::ShowRow(SupportRow* row) {
    ArmoryList::Tint(rows_, row);
    shown_ = row;
    if (!row || !row->support()) return;
    const SupportData& support = *row->support();
    ArmoryLook::SetText(widgets_.name.Get(),
                        ui::Words::Of(services_.texts(), RecordTexts::SupportName(support)));
    ArmoryLook::SetText(widgets_.value.Get(), std::to_string(support.State().iCurrentValue) + "+1");
    ArmoryLook::SetText(widgets_.content.Get(),
                        ui::Words::Of(services_.texts(), RecordTexts::SupportContent(support)));
    ArmoryLook::SetText(widgets_.buy.priceText.Get(), std::to_string(support.iPrice));
    ArmoryLook::SetSprite(widgets_.icon.Get(), support.sprIcon);
    ArmoryLook::SetText(widgets_.figures.Get(), Figures(services_.texts(), support));
    DressButtons(*row);
}

void SupportTab::DressButtons(const SupportRow& row) {
    if (!row.support()) return;
    const SupportData& support = *row.support();
    const int held = support.State().iCurrentValue;
    const bool more = held < support.iMaxValue;
    ArmoryLook::Dress(widgets_.buy,
                      ui::Words::Of(services_.texts(), more ? "armory.buy" : "armory.max"), !more,
                      ArmoryLook::kGoldFace);
    if (!more) ArmoryLook::SetText(widgets_.value.Get(), std::to_string(held));
}

void SupportTab::Upgrade() {
    if (!armory_.Gate()) return;
    services_.sound().PlaySound(SOUND::ui_click_next);
}

void SupportTab::Buy() {
    if (!armory_.Gate()) return;
    SupportRow* row = shown_.Get();
    if (!row || !row->support()) return;
    SupportData& support = *row->support();
    int& held = support.State().iCurrentValue;
    if (held >= support.iMaxValue) {
        services_.sound().PlaySound(SOUND::ui_cannot);
        return;
    }
    if (armory_.Pay(support.iPrice)) {
        ++held;
        ArmoryLook::SetText(widgets_.value.Get(), std::to_string(held) + "+1");
        ArmoryLook::SetText(widgets_.figures.Get(), Figures(services_.texts(), support));
        row->ShowInfo();
        services_.sound().PlaySound(SOUND::ui_purchase);
    }
    DressButtons(*row);
}

}  // namespace game
