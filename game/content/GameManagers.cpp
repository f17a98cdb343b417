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
#include "game/foundation/Vocabulary.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/HostBridge.h"
#include "game/monetization/InAppPurchaseManager.h"
#include "game/monetization/standins/TestServices.h"
#include "game/progress/GameReset.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/SaveAtFrameEnd.h"
#include "game/progress/TutorialStarter.h"
#include "game/screens/LinkOpener.h"
#include "game/screens/PopupCanvas.h"
#include "game/screens/PopupStack.h"
#include "game/screens/RewardRoute.h"
#include "game/screens/SaveNewsTeller.h"
#include "game/screens/SceneChanger.h"
#include "game/screens/ScreenBattlePopups.h"
#include "game/screens/ScreenKeys.h"
#include "game/services/GameServices.h"
#include "game/services/MotionSetting.h"
#include "game/services/TutorialGate.h"
#include "game/texts/RecordTexts.h"
#include "game/texts/TextTable.h"

namespace game {
namespace {

// The privacy notice the desktop host opens.
constexpr const char* kPrivacyPage = "https://lastline.example.org/privacy";

// What the test store sells and the test host opens, from the designer's packs and links.
TestServices::Catalogue TestCatalogue(const GameCatalogue& game) {
    TestServices::Catalogue catalogue;
    for (const ShopData& pack : game.LIST_IAP_CONFIG_FILE) {
        catalogue.listings.push_back(
            {pack.strIdOfStore, RecordTexts::PackName(pack), pack.iValueToAdd, pack.fPriceDollar});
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
                                   PlatformKits kits, const LanguageChoice& language) {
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
    parts.texts = &object.AddComponent<TextTable>(data.texts, language);
    GameCatalogue& game = object.AddComponent<GameCatalogue>(data.game, data.checkInCalendar);
    parts.gameCatalogue = &game;
    parts.upgrades = &object.AddComponent<UpgradeCatalogue>(data.upgrades);
    parts.armory = &object.AddComponent<ArmoryCatalogue>(data.guns, data.defenses, data.supports,
                                                         game.PRICE_CONFIG, *parts.upgrades);
    parts.sprites = &object.AddComponent<SpriteCatalogue>(data.gearSprites, data.supportSprites);
    // The progress is read at the first frame, before any other part's first run; the tutorial
    // starts right after it.
    // The host application hears every save; its bridge is made below, before any frame runs.
    PlayerProgress& progress = object.AddComponent<PlayerProgress>(
        *parts.armory, *parts.upgrades, game, [&services] { services.host().Call("chaping"); });
    parts.progress = &progress;
    parts.tutorialStarter =
        &object.AddComponent<TutorialStarter>(progress, game.prefabTUTORIAL_SYSTEM);
    parts.tutorialGate = &object.AddComponent<TutorialGate>();
    parts.reset = &object.AddComponent<GameReset>(progress, *parts.tutorialStarter);
    engine::Engine::Current().AddSystem(std::make_unique<SaveAtFrameEnd>(progress));

    // The two players each need an audio source of their own: muting the effects must not
    // silence the music. The music loops are written to join end to start.
    engine::GameObject& sound = engine::CreateGameObject("TheSoundManager", &object.transform());
    sound.AddComponent<engine::AudioSource>();
    parts.sound = &sound.AddComponent<SoundPlayer>(data.sounds);
    engine::GameObject& music = engine::CreateGameObject("MusicManager", &object.transform());
    music.AddComponent<engine::AudioSource>().SetLoop(true);
    parts.music = &music.AddComponent<MusicPlayer>(data.musicTracks, [&services] {
        return services.scenes().Loaded() == SceneName(SceneChanger::SCENE::Gameplay);
    });
    parts.motion = &object.AddComponent<MotionSetting>();

    // The screens' parts: the popups first, as the others show them.
    PopupCanvas::Built popups = PopupCanvas::Build(object, services);
    parts.popups =
        &object.AddComponent<PopupStack>(services, popups.canvas, std::move(popups.popups));
    parts.scenes = &object.AddComponent<SceneChanger>(services, *popups.fade);
    parts.keys = &object.AddComponent<ScreenKeys>(services);
    parts.links = &object.AddComponent<LinkOpener>(services);
    parts.rewards = &object.AddComponent<RewardRoute>(services, *popups.reward);
    parts.notices = popups.notice;
    parts.calendar = popups.calendar;
    parts.battlePopups = &object.AddComponent<ScreenBattlePopups>(services);
    object.AddComponent<SaveNewsTeller>(services);

    // The test services' windows lie over every popup.
    kits = TestServices::Create(object, *parts.popups, *parts.texts, choice, TestCatalogue(game),
                                std::move(kits));
    auto& videoRewards = object.AddComponent<VideoRewardPopup>(services);
    parts.ads = &object.AddComponent<AdManager>(AdManager::Design{}, kits.adNetwork1,
                                                kits.adNetwork2, game, videoRewards);
    videoRewards.OfferDoubleGems(*parts.ads);
    parts.store =
        &object.AddComponent<InAppPurchaseManager>(kits.store, progress, game, *parts.sound);
    // The host addresses its reports to this object by its name.
    parts.host = &engine::CreateGameObject(HostBridge::kObjectName, &object.transform())
                      .AddComponent<HostBridge>(std::move(kits.host));
    services.Seal();
    return services;
}

}  // namespace game
