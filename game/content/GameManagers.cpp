#include "game/content/GameManagers.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "game/audio/MusicPlayer.h"
#include "game/audio/SoundPlayer.h"
#include "game/catalogue/ArmoryCatalogue.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/catalogue/SpriteCatalogue.h"
#include "game/catalogue/UpgradeCatalogue.h"
#include "game/content/DesignerData.h"
#include "game/content/VideoRewardPopup.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/HostCalls.h"
#include "game/monetization/InAppPurchaseManager.h"
#include "game/monetization/standins/TestServices.h"
#include "game/progress/GameReset.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/SaveAtFrameEnd.h"
#include "game/progress/TutorialStarter.h"
#include "game/scenario/ScenarioLinks.h"
#include "game/screens/PopupCanvas.h"
#include "game/screens/ScreenBattlePopups.h"
#include "game/screens/ScreenManager.h"
#include "game/screens/popups/CheckInPopup.h"
#include "game/screens/popups/RewardPopup.h"
#include "game/services/GameServices.h"

namespace game {
namespace {

// The privacy notice the desktop host opens.
constexpr const char* kPrivacyPage = "https://lastline.example.org/privacy";

// The host application hears every save, and every step of the tutorial.
void TellTheHost() {
    HostCalls::Call("chaping");
}

// The popup of `kind` that the canvas built; the game cannot run without it.
template <class Popup>
Popup& BuiltPopup(const PopupCanvas::Built& popups, ScreenManager::POP_UP kind) {
    const auto& entry = popups.popups[static_cast<std::size_t>(kind)];
    Popup* popup = entry.objPopup ? entry.objPopup->GetComponent<Popup>() : nullptr;
    if (!popup) {
        throw std::logic_error("GameManagers::Create: the popup canvas has no " +
                               std::string(EnumName(kind)) + " popup");
    }
    return *popup;
}

// The check-in calendar holds its own reward record for each of its days, in day order.
void SetCalendar(const DesignerData& data, CheckInPopup& calendar) {
    for (Kinds::REWARD day : data.checkInCalendar) {
        for (const RewardData& reward : data.game.LIST_REWARD) {
            if (reward.eReward != day) continue;
            calendar.LIST_REWARD.push_back(reward);
            break;
        }
    }
}

// What the test store sells and the test host opens, from the designer's packs and links.
TestServices::Catalogue TestCatalogue(const GameCatalogue& game) {
    TestServices::Catalogue catalogue;
    for (const ShopData& pack : game.LIST_IAP_CONFIG_FILE) {
        catalogue.listings.push_back(
            {pack.strIdOfStore,
             pack.strProductName + " (+" + std::to_string(pack.iValueToAdd) + " 宝石)",
             pack.fPriceDollar});
    }
    if (const InfoGame* info = game.GameInfo()) {
        catalogue.pages.moreGames = info->strLinkMoreGame;
        catalogue.pages.customerService = "mailto:" + info->strEmailReport;
    }
    catalogue.pages.privacy = kPrivacyPage;
    return catalogue;
}

}  // namespace

GameServices& GameManagers::Create(const DesignerData& data, const StandInChoice& choice,
                                   PlatformKits kits) {
    if (engine::GameObject::Find(kObjectName)) {
        throw std::logic_error(
            "GameManagers::Create: this world has its managers already; a second set would "
            "keep a second record of the same player");
    }
    engine::GameObject& object = engine::CreateGameObject(kObjectName);
    engine::DontDestroyOnLoad(&object);
    auto& services = object.AddComponent<GameServices>();
    GameServices::Parts& parts = services.parts();
    parts.design = &data;
    GameCatalogue& game = object.AddComponent<GameCatalogue>(data.game);
    parts.gameCatalogue = &game;
    parts.armory = &object.AddComponent<ArmoryCatalogue>(data.guns, data.defenses, data.supports,
                                                         game.PRICE_CONFIG);
    parts.upgrades = &object.AddComponent<UpgradeCatalogue>(data.upgrades);
    parts.sprites = &object.AddComponent<SpriteCatalogue>(data.gearSprites, data.supportSprites);
    // The progress is read at the first frame, before any other part's first run; the tutorial
    // starts right after it.
    PlayerProgress& progress =
        object.AddComponent<PlayerProgress>(*parts.armory, *parts.upgrades, game, TellTheHost);
    parts.progress = &progress;
    progress.LINKS.callHost = [](std::string_view operation) { HostCalls::Call(operation); };
    parts.tutorialStarter =
        &object.AddComponent<TutorialStarter>(progress, game.prefabTUTORIAL_SYSTEM);
    parts.reset = &object.AddComponent<GameReset>(progress, *parts.tutorialStarter);
    engine::Engine::Current().AddSystem(std::make_unique<SaveAtFrameEnd>(progress));
    object.AddComponent<ScenarioLinks>(services);

    // The two players each need an audio source of their own: muting the effects must not
    // silence the music. The music loops are written to join end to start.
    engine::GameObject& sound = engine::CreateGameObject("TheSoundManager", &object.transform());
    sound.AddComponent<engine::AudioSource>();
    parts.sound = &sound.AddComponent<SoundPlayer>(data.sounds);
    engine::GameObject& music = engine::CreateGameObject("MusicManager", &object.transform());
    music.AddComponent<engine::AudioSource>().SetLoop(true);
    parts.music = &music.AddComponent<MusicPlayer>(data.musicTracks);

    PopupCanvas::Built popups = PopupCanvas::Build(object);
    SetCalendar(data, BuiltPopup<CheckInPopup>(popups, ScreenManager::POP_UP::check_in));
    RewardPopup& rewardPopup = BuiltPopup<RewardPopup>(popups, ScreenManager::POP_UP::reward);
    ScreenManager& screens =
        object.AddComponent<ScreenManager>(popups.canvas, std::move(popups.popups));
    parts.screens = &screens;
    parts.battlePopups = &object.AddComponent<ScreenBattlePopups>(screens);

    kits = TestServices::Create(object, screens, choice, TestCatalogue(game), std::move(kits));
    auto& videoRewards = object.AddComponent<VideoRewardPopup>(screens, rewardPopup);
    parts.ads = &object.AddComponent<AdManager>(AdManager::Design{}, kits.adNetwork1,
                                                kits.adNetwork2, game, videoRewards);
    videoRewards.OfferDoubleGems(*parts.ads);
    parts.store =
        &object.AddComponent<InAppPurchaseManager>(kits.store, progress, game, *parts.sound);
    services.Seal();
    return services;
}

}  // namespace game
