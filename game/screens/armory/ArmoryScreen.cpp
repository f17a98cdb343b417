/*
 * Builds the armory scene and runs it: the screen owns the tabs and equip bars, and offers them
 * payment, tab switching and level badges. Awake wires the parts and loads the badges; Start opens
 * the first tab, initialises the lists and only then fills the bars. Equip changes arrive as
 * EventHub events while the screen is enabled and are passed on to the rows. Payments change the
 * player record at once, and ProgressChanged follows when the screen is disabled.
 */
#include "game/screens/armory/ArmoryScreen.h"

#include <string>

#include "engine/ui/ScrollView.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/foundation/EventHub.h"
#include "game/foundation/Vocabulary.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/SceneChanger.h"
#include "game/screens/armory/ArmoryLook.h"
#include "game/screens/popups/NoticePopup.h"
#include "game/screens/widgets/Board.h"
#include "game/services/GameServices.h"
#include "game/services/TutorialGate.h"

namespace game {

void ArmoryScreen::BuildScene(GameServices& services) {
    ArmoryLayout::Widgets w;
    engine::GameObject& root =
        UiScreen::BuildCanvas(ArmoryLayout::Screen(w), engine::Color::FromRgb(0x3b2a4d));
    w.gems.button->gameObject().AddComponent<Board>(services, w.gems);
    // The scroll views must be in `w` before the screen is added below, because its constructor
    // copies the widgets.
    for (ArmoryLayout::ListWidgets* list : {&w.guns.list, &w.defenses.list, &w.supports.list}) {
        auto& scroll = list->view->AddComponent<engine::ScrollView>();
        scroll.SetContent(list->content.Get());
        scroll.SetHorizontal(false);
        scroll.SetVertical(true);
        list->scroll = &scroll;
    }
    auto& armory = root.AddComponent<ArmoryScreen>(services, w);
    // The support rows are part of the screen, one for each kind, and come to life after the
    // armory itself.
    const auto kinds = ArmoryLayout::SupportRows();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const ArmoryLayout::SupportRowWidgets& row = w.supports.rows[i];
        armory.supports().AddRow(
            row.row->AddComponent<SupportRow>(services, armory, kinds[i], row));
    }
}

bool ArmoryScreen::Gate() const {
    return services().tutorialGate().Allows();
}

// The parts are handed a screen still under construction, and the bars do not exist yet when the
// tabs are built, so their constructors may keep the reference but must not call through it.
ArmoryScreen::ArmoryScreen(GameServices& services, const ArmoryLayout::Widgets& widgets)
    : UiScreen(services),
      widgets_(widgets),
      tabs_{ArmoryTab(widgets.tabs[0]), ArmoryTab(widgets.tabs[1]), ArmoryTab(widgets.tabs[2])},
      guns_(services, *this, widgets.guns),
      defenses_(services, *this, widgets.defenses),
      supports_(services, *this, widgets.supports),
      gunBar_(services, widgets.gunBar),
      defenseBar_(services, widgets.defenseBar) {}

// The last gem can be spent: 50 held at a price of 50 pays and leaves 0. Callers must hand over
// the goods only on true. The board is told after the subtraction, so listeners read the new
// count.
bool ArmoryScreen::Pay(int price) {
    PlayerData& player = services().progress().Record();
    if (player.iGem < price) {
        Sound(SOUND::ui_click_next);
        services().notices().Tell(NoticePopup::NOTE::no_gem);
        return false;
    }
    player.iGem -= price;
    EventHub::PostUpdatedBoard();
    return true;
}

void ArmoryScreen::Awake() {
    guns_.Wire(*this);
    defenses_.Wire(*this);
    supports_.Wire(*this);
    gunBar_.Wire(*this);
    defenseBar_.Wire(*this);
    // A picture that fails to load still takes its place as null, so the later badges keep their
    // index.
    for (int level = 1; level <= EnumCount<Kinds::ITEM_LEVEL>(); ++level)
        badges_.push_back(ArmoryLook::Art("ui/level_badge_" + std::to_string(level)));
}

void ArmoryScreen::Start() {
    OpenFirstTab();
    Bind(*widgets_.back);
    Bind(*widgets_.start);
    SetKeys(widgets_.back.Get(), widgets_.start.Get());
    guns_.Init();
    defenses_.Init();
    supports_.Init();
    // Equipping announces guns to the rows, so the bars are filled once the tabs are initialised.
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
    // When the game ends its managers may have gone before the screen: nothing is written
    // through them then.
    if (servicesStand()) services().progress().ProgressChanged();
}

void ArmoryScreen::OpenFirstTab() {
    // Every tab must note its laid-out place before OpenTab moves any of them.
    for (ArmoryTab& tab : tabs_)
        tab.Init(*this);
    OpenTab(tabs_.front());
    if (services().tutorialGate().Pending(TutorialGate::TUTORIAL::weapon))
        tabs_[1].button().SetInteractable(false);
}

void ArmoryScreen::OpenTab(const ArmoryTab& tab) {
    Sound(SOUND::ui_click_next);
    // Tabs are told apart by address, so `tab` must be an element of tabs_; a copy would match
    // none and leave them all closed.
    for (const ArmoryTab& each : tabs_)
        each.Look(&each == &tab);
}

void ArmoryScreen::SetupEquipList() {
    ArmoryCatalogue& catalogue = services().armory();
    // A copy: equipping announces the gun, and the rows keep the catalogue's list up to date.
    const std::vector<GunData*> equipped = catalogue.equippedGuns;
    for (GunData* gun : equipped)
        gunBar_.Equip(*gun);
    for (DefenseData& defense : catalogue.LIST_DEFENSE) {
        if (defense.State().bEquipped) defenseBar_.Equip(defense);
    }
}

void ArmoryScreen::Pressed(engine::Button& button) {
    // The gate comes first, so a blocked press makes no sound either.
    if (!Gate()) return;
    if (&button == widgets_.back.Get()) {
        Sound(SOUND::ui_click_back);
        services().scenes().ChangeTo(SceneChanger::SCENE::LevelSelection);
    } else if (&button == widgets_.start.Get()) {
        Sound(SOUND::ui_click_next);
        Sound(SOUND::sfx_zombie_gruzz_boss);
        services().scenes().ChangeTo(SceneChanger::SCENE::Gameplay);
    }
}

std::shared_ptr<const engine::Sprite> ArmoryScreen::LevelBadge(Kinds::ITEM_LEVEL level) const {
    // Index 0 holds level_badge_1, so the enum's value is used as the index without a shift. A
    // value out of range gives null.
    const auto index = static_cast<std::size_t>(EnumValue(level));
    return index < badges_.size() ? badges_[index] : nullptr;
}

void ArmoryScreen::HandleWeaponEquipped(GunData& gun) {
    // Every row hears of the gun, not only its own; a Ref whose row is gone is skipped.
    for (const engine::Ref<GunRow>& row : guns_.rows()) {
        if (GunRow* track = row.Get()) track->HandleWeaponEquipped(gun);
    }
}

void ArmoryScreen::HandleWeaponUnequipped(GunData& gun) {
    for (const engine::Ref<GunRow>& row : guns_.rows()) {
        if (GunRow* track = row.Get()) track->HandleWeaponUnequipped(gun);
    }
}

void ArmoryScreen::HandleDefenseUnequipped(DefenseData& defense) {
    for (const engine::Ref<DefenseRow>& row : defenses_.rows()) {
        if (DefenseRow* track = row.Get()) track->HandleDefenseUnequipped(defense);
    }
}

}  // namespace game
