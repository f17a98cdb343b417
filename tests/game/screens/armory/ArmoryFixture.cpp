/*
 * Writes a save to disk, starts the game on it, walks into the armory and lets tests act there and
 * look at the results. The save has to be written and the scenes registered before the game
 * starts. Once the armory is open, the constructor marks how many sounds and saves there have
 * been, and the later queries report only what lies past those marks. Gun, Defense and Support
 * give the live records while saved() reads the file again, so a test can tell a change in memory
 * from one already written.
 */
#include "tests/game/screens/armory/ArmoryFixture.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Settings.h"
#include "game/content/battle/GameplayScene.h"
#include "game/progress/PlayerDataXml.h"
#include "game/progress/SaveFile.h"
#include "game/screens/ScreenScenes.h"
#include "game/screens/popups/NoticePopup.h"
#include "tests/game/ScriptLines.h"
#include "tests/support/StandInTutor.h"
#include "tests/support/WidgetFinder.h"

namespace game {
namespace {

// Saves are counted by this log line, so it has to match the logged text to the letter, spelling
// included.
constexpr const char* kSaved = "SERIALZER: SAVE DONE!!!!";

// Gives each state a copy of its own, so playing a visit can't alter the Save it was built from,
// and one Save can seed several armories.
template <class State>
std::vector<std::shared_ptr<State>> Shared(const std::vector<State>& states) {
    std::vector<std::shared_ptr<State>> shared;
    for (const State& state : states)
        shared.push_back(std::make_shared<State>(state));
    return shared;
}

}  // namespace

// Leaves bEquipped at its default; a test that wants the gun in the bar sets it on the returned
// state.
GunData::Saved ArmoryFixture::Owned(E::WEAPON gun, int ammo, E::ITEM_LEVEL level) {
    GunData::Saved state;
    state.eWeapon = gun;
    state.eLevel = level;
    state.bUnlocked = true;
    state.iCurrentAmmo = ammo;
    return state;
}

DefenseData::Saved ArmoryFixture::OwnedDefense(E::DEFENSE defense, E::ITEM_LEVEL level) {
    DefenseData::Saved state;
    state.eDefense = defense;
    state.eLevel = level;
    // Only home starts as default and equipped; another defence is owned but not in the bar.
    state.bDefault = defense == E::DEFENSE::home;
    state.bUnlocked = true;
    state.bEquipped = defense == E::DEFENSE::home;
    return state;
}

std::vector<std::string> ArmoryFixture::ScrollDown(int notches) {
    // The middle of the list, in world units.
    return {"move -5.4 0.4", "wheel 0 " + std::to_string(-notches)};
}

ArmoryFixture::ArmoryFixture(const Save& save) {
    PlayerData seeded;
    seeded.iGem = save.gems;
    seeded.LIST_STAR.assign(static_cast<std::size_t>(save.levelsWon), 1);
    seeded.iCurrentLevel = save.level;
    seeded.CURRENT_DIFFICULTY = save.difficulty;
    seeded.LIST_WEAPON = Shared(save.guns);
    seeded.LIST_DEFENSE = Shared(save.defenses);
    seeded.LIST_SUPPORT = Shared(save.supports);
    engine::Settings::SetInt("firsttime", 1);
    // EXPECT, since the ASSERT macros return from the function and can't be used in a constructor.
    EXPECT_TRUE(
        SaveFile::WriteDocument(game.savePath(), PlayerDataXml::Serialize(seeded), nullptr));
    DesignerData::Register(GameFixture::Data());
    content::GameplayScene::Register(
        game.services(), *GameFixture::Data(),
        [this](BattleContext& built) { battle = built.shared_from_this(); });
    ScreenScenes::Register(game.services());
    if (save.weaponTutorial) {
        // Done before the armory opens, so that the screen is built with the tutorial still
        // running.
        testing_support::StandInTutor::Answer(game.services().tutorialGate()).completed = false;
    }
    game.Start();
    // Taken before the armory opens; with the mark after it, this bounds the opening's sounds.
    heardBefore_ = game.Sounds().size();
    game.GoTo(ScreensFixture::SCENE::Weapon);
    EXPECT_TRUE(dynamic_cast<ArmoryScreen*>(game.keys().CurrentScreen()));
    savesBefore_ = game.world.log().Count(kSaved);
    heard_ = game.Sounds().size();
}

void ArmoryFixture::Play(const std::vector<std::string>& lines, double settle) {
    PlayScriptLines(game.world.engine(), game.services(), lines, kPace, settle);
}

GunData& ArmoryFixture::Gun(E::WEAPON gun) {
    return *game.weapons().GetWeapon(gun);
}

DefenseData& ArmoryFixture::Defense(E::DEFENSE defense) {
    return *game.weapons().GetDefense(defense);
}

SupportData& ArmoryFixture::Support(E::SUPPORT support) {
    return *game.weapons().GetSupport(support);
}

std::size_t ArmoryFixture::saves() {
    return game.world.log().Count(kSaved) - savesBefore_;
}

std::vector<ArmoryFixture::SOUND> ArmoryFixture::openingSounds() const {
    // One local copy, so that both iterators come from the same vector.
    const std::vector<SOUND> heard = game.Sounds();
    // The range ends at heard_, which ForgetSounds moves, so read this before calling
    // ForgetSounds.
    return {heard.begin() + static_cast<std::ptrdiff_t>(heardBefore_),
            heard.begin() + static_cast<std::ptrdiff_t>(heard_)};
}

std::vector<ArmoryFixture::SOUND> ArmoryFixture::sounds() const {
    const std::vector<SOUND> heard = game.Sounds();
    return {heard.begin() + static_cast<std::ptrdiff_t>(heard_), heard.end()};
}

PlayerData ArmoryFixture::saved() {
    std::string error;
    std::optional<PlayerData> data = SaveFile::Read(game.savePath(), &error);
    EXPECT_TRUE(data) << error;
    // A failed read is recorded above and gives default data, so the test goes on without a crash.
    return data ? std::move(*data) : PlayerData();
}

ArmoryScreen& ArmoryFixture::armory() {
    // Throws std::bad_cast if another screen is current, for example after leaving.
    return dynamic_cast<ArmoryScreen&>(*game.keys().CurrentScreen());
}

bool ArmoryFixture::noGemNotice() {
    auto* words = testing_support::WidgetFinder::Find<engine::Text>(
        *game.ui().PopupObject(POP_UP::note), "txtContent");
    return game.ui().IsShowing(POP_UP::note) &&
           words->text() == NoticePopup::TextOf(NoticePopup::NOTE::no_gem);
}

}  // namespace game
