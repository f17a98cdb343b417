#pragma once
// The managers that live for the whole run, made once at start-up by GameManagers::Create and
// kept across scene loads: the player's progress, the catalogues, the sound and music players,
// the screens' popups, scene changes, keys, links, reward route, notices and check-in
// calendar, the ad manager and the in-app store. A scene's parts are handed this object when
// they are made and ask it for the manager they need:
//
//   class ArmoryScreen : public UiScreen {
//   public:
//       explicit ArmoryScreen(GameServices& services) : services_(services) {}
//       ...  services_.progress().SaveDataPlayer();
//
// Asking for a manager the run does not have is a mistake in how the game was put together,
// never a quiet "nothing": it throws, naming the manager. Once GameManagers::Create is done,
// every manager is there (Seal checks it).

#include <stdexcept>
#include <string>

#include "engine/core/Component.h"

namespace game {

class AdManager;
class ArmoryCatalogue;
class CheckInPopup;
class DesignerData;
class InAppPurchaseManager;
class LinkOpener;
class MusicPlayer;
class NoticePopup;
class PlayerProgress;
class PopupStack;
class RewardRoute;
class SceneChanger;
class ScreenKeys;
class SoundPlayer;
class SpriteCatalogue;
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
        PlayerProgress* progress = nullptr;
        ArmoryCatalogue* armory = nullptr;
        UpgradeCatalogue* upgrades = nullptr;
        SpriteCatalogue* sprites = nullptr;
        SoundPlayer* sound = nullptr;
        MusicPlayer* music = nullptr;
        PopupStack* popups = nullptr;
        SceneChanger* scenes = nullptr;
        ScreenKeys* keys = nullptr;
        LinkOpener* links = nullptr;
        RewardRoute* rewards = nullptr;
        NoticePopup* notices = nullptr;
        CheckInPopup* calendar = nullptr;
        AdManager* ads = nullptr;
        InAppPurchaseManager* store = nullptr;
    };

    [[nodiscard]] const DesignerData& design() const {
        return Need(parts_.design, "designer data");
    }
    [[nodiscard]] PlayerProgress& progress() const {
        return Need(parts_.progress, "player's progress");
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
    [[nodiscard]] SoundPlayer& sound() const { return Need(parts_.sound, "sound player"); }
    [[nodiscard]] MusicPlayer& music() const { return Need(parts_.music, "music player"); }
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

    // While the managers are being made.
    [[nodiscard]] Parts& parts() { return parts_; }
    // Every manager is there; throws naming the first that is not.
    void Seal() const;

private:
    template <class T>
    [[nodiscard]] static T& Need(T* part, const char* which) {
        if (!part) throw MissingService(which);
        return *part;
    }

    Parts parts_;
};

}  // namespace game
