/*
 * Builds the armory scene and runs it: finds the tabs, equip bars and buttons by name, hands each
 * part its own object, and passes equip events on to the rows. BuildScene adds the component and
 * registers the support rows; Awake then binds the parts, Start fills them, and OnEnable and
 * OnDisable bracket the event subscriptions. Gems are taken in Pay, which the panels call before
 * they change a record, with Gate beside it for the tutorial. The defence panel fetches its level
 * badges through Instance, so Awake sets that up along with the badge list before Start shows the
 * first rows.
 */
#include "game/screens/armory/MainCode_Weapon.h"

#include <string>

#include "engine/ui/ScrollView.h"
#include "game/catalogue/TheWeaponManager.h"
#include "game/foundation/TheEventManager.h"
#include "game/foundation/Vocabulary.h"
#include "game/progress/TheDataManager.h"
#include "game/screens/TheUiManager.h"
#include "game/screens/TutorialGate.h"
#include "game/screens/armory/ArmoryLayout.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/popups/Note.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/screens/widgets/Board.h"

namespace game {
namespace {

using ui::UiBuilder;

// The order is shared: Awake pairs entry i with the i-th "buPanel" button and then reads indexes
// 0, 1 and 2 as guns, defences and supports. Moving an entry here alone binds a panel to the wrong
// tab.
constexpr const char* kTabContents[] = {ArmoryLayout::kGunPanel, ArmoryLayout::kDefensePanel,
                                        ArmoryLayout::kSupportPanel};

engine::GameObject* Find(engine::GameObject& root, std::string_view name) {
    return UiBuilder::FindObject(root, name);
}

}  // namespace

engine::Ref<MainCode_Weapon> MainCode_Weapon::Instance;

void MainCode_Weapon::BuildScene() {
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
    auto& armory = root.AddComponent<MainCode_Weapon>();
    // The support rows are part of the screen, one for each kind, and come to life after the
    // armory itself.
    if (engine::GameObject* rows =
            Find(root, std::string(ArmoryLayout::kSupportPanel) + "/GROUP_CONTAIN")) {
        std::vector<engine::GameObject*> objects = ArmoryLayout::Children(*rows, "buThis");
        std::vector<TheEnumManager::SUPPORT> kinds = ArmoryLayout::SupportRows();
        // Row i takes kind i, so the layout's rows must stand in the order of SupportRows. The
        // loop stops at the shorter list: with 5 rows and 4 kinds, the fifth row gets no
        // TrackSupport.
        for (std::size_t i = 0; i < objects.size() && i < kinds.size(); ++i) {
            auto& row = objects[i]->AddComponent<TrackSupport>(kinds[i]);
            // MainPanelSupport makes no rows of its own, so its list is filled here; its Init then
            // shows the first entry.
            armory.m_MainPanelSupport.LIST_TRACK.emplace_back(&row);
        }
    }
}

bool MainCode_Weapon::Gate() {
    return TutorialGate::Allows();
}

// Returns true only once the gems are taken, so callers make their other checks first and change
// their records afterwards. With 100 gems and a price of 80 the player keeps 20; with 50 nothing
// is taken and the notice opens. A price equal to the gems held is accepted and leaves 0. Without
// a data manager it fails with no notice.
bool MainCode_Weapon::Pay(int price) {
    TheDataManager* data = TheDataManager::Instance.Get();
    if (!data) return false;
    ThePlayerData& player = data->THE_DATA_PLAYER();
    if (player.iGem < price) {
        Sound(SOUND::ui_click_next);
        if (TheUiManager* manager = TheUiManager::Instance.Get())
            manager->ShowPopup(TheUiManager::POP_UP::note);
        Note::SetNote(NoteId(Note::NOTE::no_gem));
        return false;
    }
    player.iGem -= price;
    // Posted after the subtraction, so a listener that reads iGem sees the new count.
    TheEventManager::PostEvent_OnUpdatedBoard();
    return true;
}

void MainCode_Weapon::Awake() {
    if (!Instance) Instance = this;
    engine::GameObject& root = gameObject();
    std::vector<engine::GameObject*> tabs;
    if (engine::GameObject* row = Find(root, "tabs"))
        tabs = ArmoryLayout::Children(*row, "buPanel");
    // An entry is added for each tab even when its button or panel is not found. That keeps the
    // fixed indexes 0 to 2 below, and front() in Init_PanelManager, valid.
    for (std::size_t i = 0; i < std::size(kTabContents); ++i) {
        PanelManager tab;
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
    if (engine::GameObject* bar = Find(root, ArmoryLayout::kGunBar))
        m_mainEquitpedWeapon.Bind(*bar, *this);
    if (engine::GameObject* bar = Find(root, ArmoryLayout::kDefenseBar))
        m_mainEquitpedDefense.Bind(*bar, *this);
    // The art names count from 1 but the list from 0: "level_badge_1" lands at index 0, which
    // LevelBadge reads with the enum's own value.
    for (int level = 1; level <= EnumCount<TheEnumManager::ITEM_LEVEL>(); ++level)
        LIST_STAR_SPRITE_FOR_WEAPON_LEVEL.push_back(
            ArmoryLook::Art("ui/level_badge_" + std::to_string(level)));
}

void MainCode_Weapon::Start() {
    Init_PanelManager();
    buBack = BindButton("buBack");
    buStart = BindButton("buStart");
    SetKeys(buBack.Get(), buStart.Get());
    m_MainPanelWeapon.Init();
    m_MainPanelDefense.Init();
    m_MainPanelSupport.Init();
    // Comes last because adding a gun announces it, and the announcement reaches only rows that
    // are already in the guns' LIST_TRACK.
    SetupEquipList();
}

void MainCode_Weapon::OnEnable() {
    UiScreen::OnEnable();
    TheEventManager::OnAddToEquipedWeaponList.Subscribe(
        this, &MainCode_Weapon::HandleAddToEquipedWeaponList);
    TheEventManager::OnRemoveFromEquipedWeaponList.Subscribe(
        this, &MainCode_Weapon::HandleRemoveFromEquipedWeaponList);
    TheEventManager::OnRemoveToEquipedDefenseList.Subscribe(
        this, &MainCode_Weapon::HandleRemoveToEquipedDefenseList);
}

// Each Unsubscribe names the same object and method as its Subscribe in OnEnable; a new
// subscription there needs its partner here.
void MainCode_Weapon::OnDisable() {
    TheEventManager::OnAddToEquipedWeaponList.Unsubscribe(
        this, &MainCode_Weapon::HandleAddToEquipedWeaponList);
    TheEventManager::OnRemoveFromEquipedWeaponList.Unsubscribe(
        this, &MainCode_Weapon::HandleRemoveFromEquipedWeaponList);
    TheEventManager::OnRemoveToEquipedDefenseList.Unsubscribe(
        this, &MainCode_Weapon::HandleRemoveToEquipedDefenseList);
    UiScreen::OnDisable();
    if (TheDataManager* data = TheDataManager::Instance.Get()) data->SaveDataPlayer();
}

void MainCode_Weapon::OnDestroy() {
    // Awake lets the first armory keep Instance, so a second one being destroyed must not clear
    // the first one's entry.
    if (Instance.Get() == this) Instance.Reset();
}

void MainCode_Weapon::Init_PanelManager() {
    for (PanelManager& tab : LIST_PANEL_MANAGER)
        tab.Init(*this);
    LIST_PANEL_MANAGER.front().ButtonThis();
    // While the armory's tutorial runs, the player stays with the guns.
    if (TutorialGate::Pending(TutorialGate::TUTORIAL::weapon)) {
        if (engine::Button* defense = LIST_PANEL_MANAGER[1].buPanel.Get())
            defense->SetInteractable(false);
    }
}

void MainCode_Weapon::SetupEquipList() {
    TheWeaponManager* catalogue = TheWeaponManager::Instance.Get();
    if (!catalogue) return;
    // A copy: equipping announces the gun, and the rows keep the catalogue's list up to date.
    const std::vector<GunData*> equipped = catalogue->LIST_EQUIPED_WEAPON;
    for (GunData* gun : equipped)
        m_mainEquitpedWeapon.AddEquipedWeapon(*gun);
    // Taken by reference because the slot keeps the record's address; a copy made here would be
    // gone after the loop step.
    for (DefenseData& defense : catalogue->LIST_DEFENSE) {
        if (defense.DATA().bEquiped) m_mainEquitpedDefense.AddEquipedDefense(defense);
    }
}

void MainCode_Weapon::SetButton(engine::Button& _bu) {
    TheUiManager* manager = TheUiManager::Instance.Get();
    if (!manager || !Gate()) return;
    // The pressed button is recognised by address against the two bound in Start; a press on some
    // other button does nothing.
    if (&_bu == buBack.Get()) {
        Sound(SOUND::ui_click_back);
        manager->LoadScene(TheUiManager::SCENE::LevelSelection);
    } else if (&_bu == buStart.Get()) {
        Sound(SOUND::ui_click_next);
        Sound(SOUND::sfx_zombie_gruzz_boss);
        manager->LoadScene(TheUiManager::SCENE::Gameplay);
    }
}

std::shared_ptr<const engine::Sprite> MainCode_Weapon::LevelBadge(
    TheEnumManager::ITEM_LEVEL level) const {
    const auto index = static_cast<std::size_t>(EnumValue(level));
    // A level past the loaded badges gives null instead of reading out of range: with 7 badges,
    // values 0 to 6 have one.
    return index < LIST_STAR_SPRITE_FOR_WEAPON_LEVEL.size()
               ? LIST_STAR_SPRITE_FOR_WEAPON_LEVEL[index]
               : nullptr;
}

void MainCode_Weapon::HandleAddToEquipedWeaponList(GunData& _gun) {
    // The gun goes to each row still alive, not just to the row that shows it.
    for (const engine::Ref<TrackWeapon>& row : m_MainPanelWeapon.LIST_TRACK) {
        if (TrackWeapon* track = row.Get()) track->HandleAddToEquipedWeaponList(_gun);
    }
}

void MainCode_Weapon::HandleRemoveFromEquipedWeaponList(GunData& _gun) {
    for (const engine::Ref<TrackWeapon>& row : m_MainPanelWeapon.LIST_TRACK) {
        if (TrackWeapon* track = row.Get()) track->HandleRemoveFromListEquipedList(_gun);
    }
}

void MainCode_Weapon::HandleRemoveToEquipedDefenseList(DefenseData& _defense) {
    for (const engine::Ref<TrackDefense>& row : m_MainPanelDefense.LIST_TRACK) {
        if (TrackDefense* track = row.Get()) track->HandleRemoveToEquipedDefense(_defense);
    }
}

}  // namespace game
