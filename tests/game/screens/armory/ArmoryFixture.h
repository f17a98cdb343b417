#pragma once
// The real armory, entered from a seeded save, and played through the scenario runner: each
// line of a visit is a script line ("press buUpgrade", "wheel 0 -3") that the runner plays
// 0.4 s after the one before, as a player's presses come: once he has seen what the last one
// did, later than the moment in which a board that closed refuses presses.

#include <string>
#include <vector>

#include "game/battle/BattleContext.h"
#include "game/catalogue/DefenseData.h"
#include "game/catalogue/GunData.h"
#include "game/catalogue/SupportData.h"
#include "game/screens/armory/ArmoryScreen.h"
#include "tests/game/screens/ScreensFixture.h"

namespace game {

class ArmoryFixture {
public:
    using E = Kinds;
    using SOUND = vocab::SoundPlayer::SOUND;
    using POP_UP = PopupStack::POP_UP;

    // What the save holds when the player walks in; records not listed keep their defaults.
    struct Save {
        int gems = 200;
        int levelsWon = 0;  // one star each
        int level = 0;      // the level chosen on the map (from 0)
        E::DIFFICUFT difficulty = E::DIFFICUFT::easy;
        std::vector<GunData::Saved> guns{};
        std::vector<DefenseData::Saved> defenses{};
        std::vector<SupportData::Saved> supports{};
        // A new player's tutorial is on its armory sequence.
        bool weaponTutorial = false;
    };

    static constexpr double kPace = 0.4;

    // A gun the player owns, with its ammunition.
    [[nodiscard]] static GunData::Saved Owned(E::WEAPON gun, int ammo,
                                              E::ITEM_LEVEL level = E::ITEM_LEVEL::level_1);
    [[nodiscard]] static DefenseData::Saved OwnedDefense(
        E::DEFENSE defense, E::ITEM_LEVEL level = E::ITEM_LEVEL::level_1);
    // The lines that bring the list's lower rows into sight: the pointer over the list, the
    // wheel turned down `notches`.
    [[nodiscard]] static std::vector<std::string> ScrollDown(int notches);

    explicit ArmoryFixture(const Save& save);

    // Plays the lines, then lets `settle` seconds more pass.
    void Play(const std::vector<std::string>& lines, double settle = kPace);

    [[nodiscard]] GunData& Gun(E::WEAPON gun);
    [[nodiscard]] DefenseData& Defense(E::DEFENSE defense);
    [[nodiscard]] SupportData& Support(E::SUPPORT support);
    [[nodiscard]] ArmoryScreen& armory();
    [[nodiscard]] int gems() { return game.player().iGem; }
    // The saves written since the armory opened.
    [[nodiscard]] std::size_t saves();
    // The sounds played as the armory opened, and since then (or since ForgetSounds).
    [[nodiscard]] std::vector<SOUND> openingSounds() const;
    [[nodiscard]] std::vector<SOUND> sounds() const;
    void ForgetSounds() { heard_ = game.Sounds().size(); }
    // The saved file as it stands.
    [[nodiscard]] PlayerData saved();
    // The notice is showing, and says gems are short.
    [[nodiscard]] bool noGemNotice();

    ScreensFixture game;
    // The battle the armory led to, once one is built.
    std::weak_ptr<BattleContext> battle;

private:
    std::size_t savesBefore_ = 0;
    std::size_t heardBefore_ = 0;
    std::size_t heard_ = 0;
};

}  // namespace game
