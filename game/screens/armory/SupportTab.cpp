/*
 * Keeps one row as the shown one and drives both the panel and the purchase from it: ShowRow
 * records the row and fills the texts, and Buy later acts on that same row. Rows must be added
 * before Init, which opens the first. The held count lives in the support's own state, so the
 * displays are rebuilt from there after a purchase.
 */
#include "game/screens/armory/SupportTab.h"

#include <string>
#include <vector>

#include "game/audio/SoundPlayer.h"
#include "game/screens/armory/ArmoryList.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/armory/ArmoryScreen.h"

namespace game {
namespace {

using SOUND = UiPanel::SOUND;

std::string Figures(const SupportData& support) {
    std::vector<std::string> lines{
        ArmoryLook::Figure("伤害", std::to_string(support.GetDamage())),
        ArmoryLook::Figure("范围", ArmoryLook::Number(support.GetRange(), 2)),
    };
    // A support with no duration gets no line for it, so the text has three or four lines.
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

void SupportTab::Wire(engine::Component& owner) {
    // The listeners capture the tab itself, so it must outlive them and stay at the same address.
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
    // Recorded before the data check, so for a row without a support the panel keeps its text and
    // Buy finds nothing to sell.
    shown_ = row;
    if (!row || !row->support()) return;
    const SupportData& support = *row->support();
    ArmoryLook::SetText(widgets_.name.Get(), support.strName);
    ArmoryLook::SetText(widgets_.value.Get(), std::to_string(support.State().iCurrentValue) + "+1");
    ArmoryLook::SetText(widgets_.content.Get(), support.strContent);
    ArmoryLook::SetText(widgets_.buy.priceText.Get(), std::to_string(support.iPrice));
    ArmoryLook::SetSprite(widgets_.icon.Get(), support.sprIcon);
    ArmoryLook::SetText(widgets_.figures.Get(), Figures(support));
    DressButtons(*row);
}

void SupportTab::DressButtons(const SupportRow& row) {
    if (!row.support()) return;
    const SupportData& support = *row.support();
    const int held = support.State().iCurrentValue;
    const bool more = held < support.iMaxValue;
    ArmoryLook::Dress(widgets_.buy, more ? "购买" : "最大", !more, ArmoryLook::kGoldFace);
    // At the maximum the "+1" written by the caller is replaced: with 5 of 5 held, "5+1" becomes
    // "5". DressButtons must therefore run after the value text is set.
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
    // A reference into the support's state, so the increment below changes the stored count.
    int& held = support.State().iCurrentValue;
    if (held >= support.iMaxValue) {
        services_.sound().PlaySound(SOUND::ui_cannot);
        return;
    }
    if (armory_.Pay(support.iPrice)) {
        ++held;
        ArmoryLook::SetText(widgets_.value.Get(), std::to_string(held) + "+1");
        ArmoryLook::SetText(widgets_.figures.Get(), Figures(support));
        row->ShowInfo();
        services_.sound().PlaySound(SOUND::ui_purchase);
    }
    DressButtons(*row);
}

}  // namespace game
