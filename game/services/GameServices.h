#pragma once
// The managers that live for the whole run, made once at start-up by GameManagers::Create and
// kept across scene loads: the table of every text a player reads, the player's progress with
// its tutorial start and its reset, the tutorial's gate, the catalogues, the sound and music
// players, the reduce-motion switch, the screens' popups, scene changes, keys, links, reward
// route, notices and check-in calendar, the ad manager, the in-app store and the bridge to the
// host application. A scene's parts are handed this object when they are made and ask it for
// the manager they need:
//
//   class ArmoryScreen : public UiScreen {
//   public:
//       explicit ArmoryScreen(GameServices& services) : services_(services) {}
//       ...  services_.progress().ProgressChanged();
//
// Asking for a manager the run does not have is a mistake in how the game was put together,
// never a quiet "nothing": it throws, naming the manager. Once GameManagers::Create is done,
// every manager is there (Seal checks it).
//
// It also says which battle is running, if any: a read-only view of it (BattleState), which the
// battle puts here while its battlefield stands and takes back when it goes. That is the only
// way into a battle from outside it.

#include <stdexcept>
#include <string>

#include "engine/core/Component.h"

namespace game {

class AdManager;
class ArmoryCatalogue;
class BattlePopups;
class BattleState;
class CheckInPopup;
class DesignerData;
class GameCatalogue;
class GameReset;
class HostBridge;
class InAppPurchaseManager;
class LinkOpener;
class MotionSetting;
class MusicPlayer;
class NoticePopup;
class PlayerProgress;
class PopupStack;
class RewardRoute;
class SceneChanger;
class ScreenKeys;
class SoundPlayer;
class SpriteCatalogue;
class TextTable;
class TutorialGate;
class TutorialStarter;
class UpgradeCatalogue;

// A manager asked for that the run does not have.
class MissingService : public std::logic_error {
public:
    explicit MissingService(const std::string& which)
        : std::logic_error("the game has no " + which + " (GameManagers::Create makes it)") {}
};

class GameServices final : public engine::Component {
public:
    // What GameManagers::Create fills in, in the order it makes them.
    struct Parts {
        const DesignerData* design = nullptr;
        TextTable* texts = nullptr;
        GameCatalogue* gameCatalogue = nullptr;
        ArmoryCatalogue* armory = nullptr;
        UpgradeCatalogue* upgrades = nullptr;
        SpriteCatalogue* sprites = nullptr;
        PlayerProgress* progress = nullptr;
        TutorialStarter* tutorialStarter = nullptr;
        TutorialGate* tutorialGate = nullptr;
        GameReset* reset = nullptr;
        SoundPlayer* sound = nullptr;
        MusicPlayer* music = nullptr;
        MotionSetting* motion = nullptr;
        PopupStack* popups = nullptr;
        SceneChanger* scenes = nullptr;
        ScreenKeys* keys = nullptr;
        LinkOpener* links = nullptr;
        RewardRoute* rewards = nullptr;
        NoticePopup* notices = nullptr;
        CheckInPopup* calendar = nullptr;
        AdManager* ads = nullptr;
        InAppPurchaseManager* store = nullptr;
        HostBridge* host = nullptr;
        BattlePopups* battlePopups = nullptr;
    };

    [[nodiscard]] const DesignerData& design() const {
        return Need(parts_.design, "designer data");
    }
    [[nodiscard]] TextTable& texts() const { return Need(parts_.texts, "table of texts"); }
    [[nodiscard]] GameCatalogue& gameCatalogue() const {
        return Need(parts_.gameCatalogue, "catalogue of rewards, gem packs and game information");
    }
    [[nodiscard]] ArmoryCatalogue& armory() const {
        return Need(parts_.armory, "catalogue of guns, defences and supports");
    }
    [[nodiscard]] UpgradeCatalogue& upgrades() const {
        return Need(parts_.upgrades, "catalogue of upgrades");
    }
    [[nodiscard]] SpriteCatalogue& sprites() const {
        return Need(parts_.sprites, "catalogue of gear sprites");
    }
    [[nodiscard]] PlayerProgress& progress() const {
        return Need(parts_.progress, "player's progress");
    }
    [[nodiscard]] TutorialStarter& tutorialStarter() const {
        return Need(parts_.tutorialStarter, "tutorial start");
    }
    [[nodiscard]] TutorialGate& tutorialGate() const {
        return Need(parts_.tutorialGate, "tutorial's gate");
    }
    [[nodiscard]] GameReset& reset() const { return Need(parts_.reset, "game reset"); }
    [[nodiscard]] SoundPlayer& sound() const { return Need(parts_.sound, "sound player"); }
    [[nodiscard]] MusicPlayer& music() const { return Need(parts_.music, "music player"); }
    [[nodiscard]] MotionSetting& motion() const {
        return Need(parts_.motion, "reduce-motion switch");
    }
    [[nodiscard]] PopupStack& popups() const { return Need(parts_.popups, "popups"); }
    [[nodiscard]] SceneChanger& scenes() const { return Need(parts_.scenes, "scene changer"); }
    [[nodiscard]] ScreenKeys& keys() const { return Need(parts_.keys, "screens' keys"); }
    [[nodiscard]] LinkOpener& links() const { return Need(parts_.links, "link opener"); }
    [[nodiscard]] RewardRoute& rewards() const { return Need(parts_.rewards, "reward route"); }
    [[nodiscard]] NoticePopup& notices() const { return Need(parts_.notices, "notice popup"); }
    [[nodiscard]] CheckInPopup& calendar() const {
        return Need(parts_.calendar, "check-in calendar");
    }
    [[nodiscard]] AdManager& ads() const { return Need(parts_.ads, "ad manager"); }
    [[nodiscard]] InAppPurchaseManager& store() const { return Need(parts_.store, "in-app store"); }
    [[nodiscard]] HostBridge& host() const {
        return Need(parts_.host, "bridge to the host application");
    }
    [[nodiscard]] BattlePopups& battlePopups() const {
        return Need(parts_.battlePopups, "popups of a battle");
    }

    // The battle now running, or nullptr (between battles, or before a battlefield is placed).
    [[nodiscard]] const BattleState* battle() const { return battle_; }
    void BattleBegins(const BattleState& battle) { battle_ = &battle; }
    // The battle goes; a later battle that has already begun keeps its place.
    void BattleEnds(const BattleState& battle);

    // While the managers are being made; once they are sealed, asking for them to fill in
    // throws: no manager is swapped under the parts that hold it.
    [[nodiscard]] Parts& parts();
    // Every manager is there; throws naming the first that is not. From then on the parts
    // are fixed.
    void Seal();

private:
    template <class T>
    [[nodiscard]] static T& Need(T* part, const char* which) {
        if (!part) throw MissingService(which);
        return *part;
    }

    Parts parts_;
    bool sealed_ = false;
    const BattleState* battle_ = nullptr;
};

}  // namespace game
