#include "game/screens/ScreenManager.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/App.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/foundation/EventHub.h"
#include "game/foundation/Vocabulary.h"
#include "game/progress/PlayerProgress.h"
#include "game/scenario/ScenarioLinks.h"
#include "game/screens/UiPopup.h"
#include "game/screens/UiScreen.h"
#include "game/screens/popups/LoadingCover.h"
#include "game/screens/popups/RewardPopup.h"
#include "game/services/GameServices.h"
#include "game/services/TimeScale.h"

namespace game {

engine::Ref<ScreenManager> ScreenManager::Instance;

namespace {

using POP_UP = ScreenManager::POP_UP;
using SCENE = ScreenManager::SCENE;

// The popups that belong to a battle: shown anywhere else they would pause nothing and
// leave the player on a board with no way on.
bool IsBattlePopup(POP_UP popup) {
    return popup == POP_UP::pause || popup == POP_UP::victory || popup == POP_UP::gameover;
}

// Keeps letters, digits and - . _ ~ and writes every other byte as %XX.
std::string PercentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    return out;
}

}  // namespace

ScreenManager::ScreenManager(engine::Ref<engine::Canvas> canvas, std::vector<PopupEntry> popups)
    : m_CanvasOfPopup(std::move(canvas)), LIST_POP_UP(std::move(popups)) {}

void ScreenManager::Awake() {
    Instance = this;
    iTotalPopup = static_cast<int>(LIST_POP_UP.size());
    for (int i = 0; i < iTotalPopup; ++i) {
        if (EnumValue(LIST_POP_UP[static_cast<std::size_t>(i)].ePopup) != i) {
            engine::Log::Error("UI: the popup list is out of order at ", i);
        }
    }
    if (m_CanvasOfPopup) m_CanvasOfPopup->SetSortingOrder(kPopupSortingOrder);
    // Esc is the game's from now on: back, pause, or the question before quitting.
    engine::Input::SetEscapeQuits(false);
    FillLinks();
}

void ScreenManager::Start() {
    FollowSceneBuiltElsewhere();
}

void ScreenManager::Update() {
    if (Instance.Get() != this) return;
    FollowSceneBuiltElsewhere();
    AnswerKeys();
}

void ScreenManager::FollowSceneBuiltElsewhere() {
    // A run that starts straight in a scene (--scene Gameplay), or a scene built without a
    // request here, is the scene the player is on all the same.
    if (bLoadingScene) return;
    if (auto scene = EnumFromName<SCENE>(engine::SceneManager::ActiveSceneName())) {
        CURRENT_SCENE = *scene;
    }
}

void ScreenManager::OnDestroy() {
    if (Instance.Get() != this) return;
    EmptyLinks();
    engine::Input::SetEscapeQuits(true);
    Instance.Reset();
}

// ---- popups ---------------------------------------------------------------------------

void ScreenManager::ShowPopup(POP_UP _popup) {
    if (IsBattlePopup(_popup) && CURRENT_SCENE != SCENE::Gameplay) return;
    engine::GameObject* object = ObjectOf(_popup);
    if (!object) return;
    object->SetActive(true);
    object->transform().SetAsLastSibling();
    // The fade stays over everything, a popup that opens during it included.
    if (engine::GameObject* fade = ObjectOf(POP_UP::loading); fade && fade->activeSelf()) {
        fade->transform().SetAsLastSibling();
    }
    if (_popup != POP_UP::loading) EventHub::PostShowPopup(_popup);
}

void ScreenManager::ShowPopup(POP_UP _popup, float _timedelay) {
    StartRoutine(IeShowPopupLater(_popup, _timedelay));
}

void ScreenManager::HidePopup(POP_UP _popup) {
    if (engine::GameObject* object = ObjectOf(_popup)) object->SetActive(false);
    if (_popup != POP_UP::loading) EventHub::PostHidePopup(_popup);
}

void ScreenManager::HideAll() {
    for (const PopupEntry& entry : LIST_POP_UP) {
        if (entry.ePopup == POP_UP::loading) continue;
        if (engine::GameObject* object = entry.objPopup.Get()) object->SetActive(false);
    }
}

bool ScreenManager::isShowing(POP_UP _poup) const {
    engine::GameObject* object = PopupObject(_poup);
    return object && object->activeInHierarchy();
}

bool ScreenManager::isShowing() const {
    return std::any_of(LIST_POP_UP.begin(), LIST_POP_UP.end(), [this](const PopupEntry& entry) {
        return entry.ePopup != POP_UP::loading && isShowing(entry.ePopup);
    });
}

std::vector<POP_UP> ScreenManager::ShowingPopups() const {
    std::vector<POP_UP> showing;
    if (!m_CanvasOfPopup) return showing;
    for (const engine::Transform* child : m_CanvasOfPopup->transform().children()) {
        for (const PopupEntry& entry : LIST_POP_UP) {
            if (entry.objPopup.Get() == &child->gameObject() && entry.ePopup != POP_UP::loading &&
                child->gameObject().activeInHierarchy()) {
                showing.push_back(entry.ePopup);
            }
        }
    }
    return showing;
}

engine::GameObject* ScreenManager::TopmostPopup() const {
    std::vector<POP_UP> showing = ShowingPopups();
    return showing.empty() ? nullptr : PopupObject(showing.back());
}

engine::GameObject* ScreenManager::PopupObject(POP_UP _popup) const {
    auto index = static_cast<std::size_t>(EnumValue(_popup));
    return index < LIST_POP_UP.size() ? LIST_POP_UP[index].objPopup.Get() : nullptr;
}

engine::GameObject* ScreenManager::ObjectOf(POP_UP popup) const {
    engine::GameObject* object = PopupObject(popup);
    if (!object) engine::Log::Error("UI: there is no popup ", EnumName(popup));
    return object;
}

engine::Routine ScreenManager::IeShowPopupLater(POP_UP popup, float delay) {
    co_await engine::WaitForSeconds{delay};
    ShowPopup(popup);
}

// ---- scenes ---------------------------------------------------------------------------

void ScreenManager::LoadScene(SCENE _scene) {
    if (bLoadingScene) return;
    if (!engine::SceneManager::Has(SceneName(_scene))) {
        engine::Log::Error("UI: no scene is called \"", SceneName(_scene), "\"; staying here");
        return;
    }
    bLoadingScene = true;
    CURRENT_SCENE = _scene;
    StartRoutine(IeLoadScene(_scene));
}

engine::Routine ScreenManager::IeLoadScene(SCENE scene) {
    ShowPopup(POP_UP::loading);
    if (LoadingCover* fade = LoadingCover::Instance.Get()) fade->Setup(LoadingCover::FADE::fade_in);
    TimeScale::Run();
    co_await engine::WaitForSecondsRealtime{kFadeToBlackSeconds};

    HideAll();
    engine::SceneManager::LoadScene(SceneName(scene));
    co_await engine::WaitForSecondsRealtime{kSceneSettleSeconds};

    ShowPopup(POP_UP::loading);
    if (LoadingCover* fade = LoadingCover::Instance.Get())
        fade->Setup(LoadingCover::FADE::face_out);
    bLoadingScene = false;
    EventHub::PostStartNewScene();
    // Popups asked for on the old screen (a victory still on its way) never reach the new one.
    StopAllRoutines();
}

// ---- links ----------------------------------------------------------------------------

void ScreenManager::LoadLink(std::string_view _link) {
    engine::App::OpenURL(_link);
}

void ScreenManager::ReportEmail() {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    const InfoGame* info = data ? GameServices::Of(*data).gameCatalogue().GameInfo() : nullptr;
    if (!info) {
        engine::Log::Warning("UI: no game information; no bug-report mail");
        return;
    }
    LoadLink(ReportEmailLink(*info, engine::App::Version()));
}

std::string ScreenManager::ReportEmailLink(const InfoGame& info, std::string_view version) {
    std::string subject =
        "[Android]-" + info.NAME_GAME + "[-ver" + std::string(version) + "]  Bug Report";
    std::string body = "Hi Dravik, \n ...";
    return "mailto:" + info.strEmailReport + "?subject=" + PercentEncoded(subject) +
           "&body=" + PercentEncoded(body);
}

void ScreenManager::FillLinks() {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    if (!data) return;
    engine::Ref<ScreenManager> self(this);
    data->LINKS.loadScene = [self](SCENE scene) {
        if (self) self->LoadScene(scene);
    };
    data->LINKS.showReward = [self](const RewardData* reward) {
        if (!self) return;
        self->ShowPopup(POP_UP::reward);
        RewardPopup::SetReward(reward);
    };
    data->LINKS.victoryGemDoubled = [] {
        RewardPopup* popup = RewardPopup::Instance.Get();
        return popup && popup->bX2Gem;
    };
    if (ScenarioLinks* scenario = ScenarioLinks::Instance.Get()) {
        scenario->LINKS.popups = [self](std::vector<PopupState>& out) {
            if (!self) return false;
            self->ShowState(out);
            return true;
        };
    }
}

void ScreenManager::ShowState(std::vector<PopupState>& out) const {
    if (m_CanvasOfPopup) {
        for (const engine::Transform* child : m_CanvasOfPopup->transform().children()) {
            engine::GameObject& object = child->gameObject();
            if (!object.activeInHierarchy()) continue;
            for (const PopupEntry& entry : LIST_POP_UP) {
                if (entry.objPopup.Get() == &object)
                    out.push_back({EnumName(entry.ePopup), &object});
            }
        }
    }
    if (UiPanel* cover = ShowingCover()) {
        out.push_back({cover->gameObject().name(), &cover->gameObject()});
    }
}

void ScreenManager::AddCover(UiPanel& cover) {
    covers_.emplace_back(&cover);
}

UiPanel* ScreenManager::ShowingCover() const {
    for (const engine::Ref<UiPanel>& cover : covers_) {
        if (cover && cover->gameObject().activeInHierarchy()) return cover.Get();
    }
    return nullptr;
}

void ScreenManager::EmptyLinks() {
    if (ScenarioLinks* scenario = ScenarioLinks::Instance.Get()) {
        scenario->LINKS.popups = nullptr;
    }
    PlayerProgress* data = PlayerProgress::Instance.Get();
    if (!data) return;
    data->LINKS.loadScene = nullptr;
    data->LINKS.showReward = nullptr;
    data->LINKS.victoryGemDoubled = nullptr;
}

// ---- the keyboard ---------------------------------------------------------------------

void ScreenManager::SetCurrentScreen(UiScreen* screen) {
    screen_ = screen;
}

void ScreenManager::LeaveScreen(UiScreen* screen) {
    if (screen_.Get() == screen) screen_.Reset();
}

UiPanel* ScreenManager::KeyTarget() const {
    // A service's window over everything answers first; then a popup showing takes the keys,
    // even one without such a button: the screen below waits.
    if (UiPanel* cover = ShowingCover()) return cover;
    if (engine::GameObject* popup = TopmostPopup()) return popup->GetComponent<UiPanel>();
    return screen_.Get();
}

void ScreenManager::AnswerKeys() {
    const bool back = engine::Input::GetKeyDown(engine::Key::Escape);
    const bool confirm = engine::Input::GetKeyDown(engine::Key::Return);
    if ((!back && !confirm) || bLoadingScene) return;
    if (UiPanel* panel = KeyTarget()) {
        back ? panel->Back() : panel->Confirm();
        return;
    }
    if (!back || TopmostPopup()) return;
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    if (scene == SceneName(SCENE::Gameplay)) {
        // The battle screen is the battle's own: Esc there is its pause button.
        engine::GameObject* pause = engine::GameObject::Find("buPause");
        engine::Button* button = pause ? pause->GetComponent<engine::Button>() : nullptr;
        if (button && button->interactable() && button->isActiveAndEnabled()) button->Click();
    } else if (!EnumFromName<SCENE>(scene) && engine::App::CanQuit()) {
        // A scene that is not the game's (the engine's showcase) ends on Esc as it always has.
        engine::App::Quit(0);
    }
}

}  // namespace game
