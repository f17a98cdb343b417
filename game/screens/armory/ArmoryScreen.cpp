#include "game/screens/armory/ArmoryScreen.h"

#include <string>

#include "engine/ui/ScrollView.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/foundation/EventHub.h"
#include "game/foundation/Vocabulary.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/ScreenManager.h"
#include "game/screens/TutorialGate.h"
#include "game/screens/armory/ArmoryLayout.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/popups/NoticePopup.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/screens/widgets/Board.h"

namespace game {
namespace {

using ui::UiBuilder;

constexpr const char* kTabContents[] = {ArmoryLayout::kGunPanel, ArmoryLayout::kDefensePanel,
                                        ArmoryLayout::kSupportPanel};

engine::GameObject* Find(engine::GameObject& root, std::string_view name) {
    return UiBuilder::FindObject(root, name);
}

}  // namespace

engine::Ref<ArmoryScreen> ArmoryScreen::Instance;

void ArmoryScreen::BuildScene() {
    engine::GameObject& root =
        UiScreen::BuildCanvas(ArmoryLayout::Screen(), engine::Color::FromRgb(0x3b2a4d));
    if (engine::GameObject* gems = Find(root, "buGem")) gems->AddComponent<Board>();
    for (const char* tab : kTabContents) {
        engine::GameObject* view = Find(root, std::string(tab) + "/m_ScrollRect");
        if (!view) continue;
        auto& list = view->AddComponent<engine::ScrollView>();
        list.SetContent(Find(*view, "GROUP_CONTAIN"));
        list.SetHorizontal(false);
        list.SetVertical(true);
    }
    auto& armory = root.AddComponent<ArmoryScreen>();
    // The support rows are part of the screen, one for each kind, and come to life after the
    // armory itself.
    if (engine::GameObject* rows =
            Find(root, std::string(ArmoryLayout::kSupportPanel) + "/GROUP_CONTAIN")) {
        std::vector<engine::GameObject*> objects = ArmoryLayout::Children(*rows, "buThis");
        std::vector<Kinds::SUPPORT> kinds = ArmoryLayout::SupportRows();
        for (std::size_t i = 0; i < objects.size() && i < kinds.size(); ++i) {
            auto& row = objects[i]->AddComponent<SupportRow>(kinds[i]);
            armory.m_MainPanelSupport.LIST_TRACK.emplace_back(&row);
        }
    }
}

bool ArmoryScreen::Gate() {
    return TutorialGate::Allows();
}

bool ArmoryScreen::Pay(int price) {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    if (!data) return false;
    PlayerData& player = data->THE_DATA_PLAYER();
    if (player.iGem < price) {
        Sound(SOUND::ui_click_next);
        if (PopupStack* manager = PopupStack::Instance.Get())
            manager->Show(PopupStack::POP_UP::note);
        NoticePopup::SetNote(NoteId(NoticePopup::NOTE::no_gem));
        return false;
    }
    player.iGem -= price;
    EventHub::PostUpdatedBoard();
    return true;
}

void ArmoryScreen::Awake() {
    if (!Instance) Instance = this;
    engine::GameObject& root = gameObject();
    std::vector<engine::GameObject*> tabs;
    if (engine::GameObject* row = Find(root, "tabs"))
        tabs = ArmoryLayout::Children(*row, "buPanel");
    for (std::size_t i = 0; i < std::size(kTabContents); ++i) {
        ArmoryTab tab;
        if (i < tabs.size()) tab.buPanel = tabs[i]->GetComponent<engine::Button>();
        tab.objPanel = Find(root, kTabContents[i]);
        LIST_PANEL_MANAGER.push_back(tab);
    }
    if (engine::GameObject* panel = LIST_PANEL_MANAGER[0].objPanel.Get())
        m_MainPanelWeapon.Bind(*panel, *this);
    if (engine::GameObject* panel = LIST_PANEL_MANAGER[1].objPanel.Get())
        m_MainPanelDefense.Bind(*panel, *this);
    if (engine::GameObject* panel = LIST_PANEL_MANAGER[2].objPanel.Get())
        m_MainPanelSupport.Bind(*panel, *this);
    if (engine::GameObject* bar = Find(root, ArmoryLayout::kGunBar)) gunBar.Bind(*bar, *this);
    if (engine::GameObject* bar = Find(root, ArmoryLayout::kDefenseBar))
        m_mainEquitpedDefense.Bind(*bar, *this);
    for (int level = 1; level <= EnumCount<Kinds::ITEM_LEVEL>(); ++level)
        LIST_STAR_SPRITE_FOR_WEAPON_LEVEL.push_back(
            ArmoryLook::Art("ui/level_badge_" + std::to_string(level)));
}

void ArmoryScreen::Start() {
    Init_PanelManager();
    buBack = BindButton("buBack");
    buStart = BindButton("buStart");
    SetKeys(buBack.Get(), buStart.Get());
    m_MainPanelWeapon.Init();
    m_MainPanelDefense.Init();
    m_MainPanelSupport.Init();
    SetupEquipList();
}

void ArmoryScreen::OnEnable() {
    UiScreen::OnEnable();
    EventHub::OnWeaponEquipped.Subscribe(this, &ArmoryScreen::HandleWeaponEquipped);
    EventHub::OnWeaponUnequipped.Subscribe(this, &ArmoryScreen::HandleWeaponUnequipped);
    EventHub::OnDefenseUnequipped.Subscribe(this, &ArmoryScreen::HandleDefenseUnequipped);
}

void ArmoryScreen::OnDisable() {
    EventHub::OnWeaponEquipped.Unsubscribe(this, &ArmoryScreen::HandleWeaponEquipped);
    EventHub::OnWeaponUnequipped.Unsubscribe(this, &ArmoryScreen::HandleWeaponUnequipped);
    EventHub::OnDefenseUnequipped.Unsubscribe(this, &ArmoryScreen::HandleDefenseUnequipped);
    UiScreen::OnDisable();
    if (PlayerProgress* data = PlayerProgress::Instance.Get()) data->SaveDataPlayer();
}

void ArmoryScreen::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void ArmoryScreen::Init_PanelManager() {
    for (ArmoryTab& tab : LIST_PANEL_MANAGER)
        tab.Init(*this);
    LIST_PANEL_MANAGER.front().ButtonThis();
    // While the armory's tutorial runs, the player stays with the guns.
    if (TutorialGate::Pending(TutorialGate::TUTORIAL::weapon)) {
        if (engine::Button* defense = LIST_PANEL_MANAGER[1].buPanel.Get())
            defense->SetInteractable(false);
    }
}

void ArmoryScreen::SetupEquipList() {
    ArmoryCatalogue* catalogue = ArmoryCatalogue::Instance.Get();
    if (!catalogue) return;
    // A copy: equipping announces the gun, and the rows keep the catalogue's list up to date.
    const std::vector<GunData*> equipped = catalogue->LIST_EQUIPED_WEAPON;
    for (GunData* gun : equipped)
        gunBar.AddEquipedWeapon(*gun);
    for (DefenseData& defense : catalogue->LIST_DEFENSE) {
        if (defense.DATA().bEquiped) m_mainEquitpedDefense.AddEquipedDefense(defense);
    }
}

void ArmoryScreen::SetButton(engine::Button& _bu) {
    PopupStack* manager = PopupStack::Instance.Get();
    if (!manager || !Gate()) return;
    if (&_bu == buBack.Get()) {
        Sound(SOUND::ui_click_back);
        manager->LoadScene(PopupStack::SCENE::LevelSelection);
    } else if (&_bu == buStart.Get()) {
        Sound(SOUND::ui_click_next);
        Sound(SOUND::sfx_zombie_gruzz_boss);
        manager->LoadScene(PopupStack::SCENE::Gameplay);
    }
}

std::shared_ptr<const engine::Sprite> ArmoryScreen::LevelBadge(Kinds::ITEM_LEVEL level) const {
    const auto index = static_cast<std::size_t>(EnumValue(level));
    return index < LIST_STAR_SPRITE_FOR_WEAPON_LEVEL.size()
               ? LIST_STAR_SPRITE_FOR_WEAPON_LEVEL[index]
               : nullptr;
}

void ArmoryScreen::HandleWeaponEquipped(GunData& _gun) {
    for (const engine::Ref<GunRow>& row : m_MainPanelWeapon.LIST_TRACK) {
        if (GunRow* track = row.Get()) track->HandleWeaponEquipped(_gun);
    }
}

void ArmoryScreen::HandleWeaponUnequipped(GunData& _gun) {
    for (const engine::Ref<GunRow>& row : m_MainPanelWeapon.LIST_TRACK) {
        if (GunRow* track = row.Get()) track->HandleWeaponUnequipped(_gun);
    }
}

void ArmoryScreen::HandleDefenseUnequipped(DefenseData& _defense) {
    for (const engine::Ref<DefenseRow>& row : m_MainPanelDefense.LIST_TRACK) {
        if (DefenseRow* track = row.Get()) track->HandleDefenseUnequipped(_defense);
    }
}

}  // namespace game
