/*
 * Runs the popups, the scene changes, the outgoing links and the keyboard from one component
 * reached through Instance. Awake claims that place, checks the popup list and installs the
 * function links through which the player's progress and the scenario manager call back; OnDestroy
 * takes them out again. LoadScene starts a routine that fades, loads and announces, and
 * bLoadingScene holds off further requests and keys meanwhile. Each Update brings CURRENT_SCENE in
 * line with the loaded scene and then answers the keys.
 */
#include "game/screens/ScreenManager.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/App.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/catalogue/PersistentInstance.h"
#include "game/foundation/EventHub.h"
#include "game/foundation/Vocabulary.h"
#include "game/progress/PlayerProgress.h"
#include "game/scenario/TheScenarioManager.h"
#include "game/screens/UiPopup.h"
#include "game/screens/UiScreen.h"
#include "game/screens/popups/LoadingCover.h"
#include "game/screens/popups/RewardPopup.h"

namespace game {

// Update and OnDestroy compare themselves with this, so that a copy which does not hold the place
// leaves the shared links and the Escape setting alone.
engine::Ref<PopupStack> PopupStack::Instance;

namespace {

using POP_UP = PopupStack::POP_UP;
using SCENE = PopupStack::SCENE;

// The popups that belong to a battle: shown anywhere else they would pause nothing and
// leave the player on a board with no way on.
bool IsBattlePopup(POP_UP popup) {
    return popup == POP_UP::pause || popup == POP_UP::victory || popup == POP_UP::gameover;
}

// Keeps letters, digits and - . _ ~ and writes every other byte as %XX.
std::string PercentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes are read as unsigned so that the shift below cannot give a negative index for
    // values from 0x80 up. A character of several UTF-8 bytes becomes several escapes.
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first: a space is 0x20, giving 2 and 0, so "%20"; "[" is 0x5B, giving 5
            // and 11, so "%5B".
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    return out;
}

}  // namespace

PopupStack::PopupStack(engine::Ref<engine::Canvas> canvas, std::vector<PopupEntry> popups)
    : m_CanvasOfPopup(std::move(canvas)), LIST_POP_UP(std::move(popups)) {}

void PopupStack::Awake() {
    // Without the instance it stops here, before touching the Escape setting or the links, which
    // belong to the holder.
    if (!TakePersistentInstance(Instance, *this)) return;
    iTotalPopup = static_cast<int>(LIST_POP_UP.size());
    for (int i = 0; i < iTotalPopup; ++i) {
        // PopupObject indexes by enum value, so entry i must carry value i: with value 4 at
        // position 3, asking for 3 would return the popup of 4. A mismatch is logged and the run
        // goes on.
        if (EnumValue(LIST_POP_UP[static_cast<std::size_t>(i)].ePopup) != i) {
            engine::Log::Error("UI: the popup list is out of order at ", i);
        }
    }
    if (m_CanvasOfPopup) m_CanvasOfPopup->SetSortingOrder(kPopupSortingOrder);
    // Esc is the game's from now on: back, pause, or the question before quitting.
    engine::Input::SetEscapeQuits(false);
    FillLinks();
}

void PopupStack::Start() {
    FollowSceneBuiltElsewhere();
}

void PopupStack::Update() {
    if (Instance.Get() != this) return;
    // The scene is settled before the keys, since a key press may lead to Show, which tests
    // CURRENT_SCENE.
    FollowSceneBuiltElsewhere();
    AnswerKeys();
}

void PopupStack::FollowSceneBuiltElsewhere() {
    // A run that starts straight in a scene (--scene Gameplay), or a scene built without a
    // request here, is the scene the player is on all the same.
    if (bLoadingScene) return;
    // While a change runs, the loaded scene is still the old one for a time, and copying it would
    // undo the target LoadScene has set; hence the return above. A scene name without a SCENE
    // member leaves CURRENT_SCENE at its last value.
    if (auto scene = EnumFromName<SCENE>(engine::SceneManager::ActiveSceneName())) {
        CURRENT_SCENE = *scene;
    }
}

void PopupStack::OnDestroy() {
    // A copy without the instance must not empty the links or hand Escape back while the live one
    // still uses them.
    if (Instance.Get() != this) return;
    EmptyLinks();
    engine::Input::SetEscapeQuits(true);
    Instance.Reset();
}

// ---- popups ---------------------------------------------------------------------------

void PopupStack::Show(POP_UP _popup) {
    // LoadScene sets CURRENT_SCENE to the destination at once, so a battle popup is refused from
    // the moment the player starts to leave the battle.
    if (IsBattlePopup(_popup) && CURRENT_SCENE != SCENE::Gameplay) return;
    engine::GameObject* object = ObjectOf(_popup);
    if (!object) return;
    object->SetActive(true);
    // Later siblings are drawn over earlier ones, so the last place is the top.
    object->transform().SetAsLastSibling();
    // The fade stays over everything, a popup that opens during it included.
    if (engine::GameObject* fade = ObjectOf(POP_UP::loading); fade && fade->activeSelf()) {
        fade->transform().SetAsLastSibling();
    }
    if (_popup != POP_UP::loading) EventHub::PostShowPopup(_popup);
}

void PopupStack::ShowLater(POP_UP _popup, float _timedelay) {
    // Each call starts its own routine, and the popup goes through all of Show's checks when the
    // delay ends.
    StartRoutine(IeShowPopupLater(_popup, _timedelay));
}

void PopupStack::Hide(POP_UP _popup) {
    if (engine::GameObject* object = ObjectOf(_popup)) object->SetActive(false);
    if (_popup != POP_UP::loading) EventHub::PostHidePopup(_popup);
}

void PopupStack::HideAll() {
    for (const PopupEntry& entry : LIST_POP_UP) {
        // The fade is left alone because IeLoadScene calls this while it covers the screen.
        if (entry.ePopup == POP_UP::loading) continue;
        if (engine::GameObject* object = entry.objPopup.Get()) object->SetActive(false);
    }
}

bool PopupStack::IsShowing(POP_UP _poup) const {
    engine::GameObject* object = PopupObject(_poup);
    // Active in the hierarchy, not just by its own flag: under an inactive canvas no popup counts
    // as showing.
    return object && object->activeInHierarchy();
}

bool PopupStack::AnyShowing() const {
    return std::any_of(LIST_POP_UP.begin(), LIST_POP_UP.end(), [this](const PopupEntry& entry) {
        return entry.ePopup != POP_UP::loading && IsShowing(entry.ePopup);
    });
}

std::vector<POP_UP> PopupStack::ShowingPopups() const {
    std::vector<POP_UP> showing;
    if (!m_CanvasOfPopup) return showing;
    // The list is in enum order, so the canvas's children have to lead the search for the result
    // to be in drawing order.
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

engine::GameObject* PopupStack::TopmostPopup() const {
    std::vector<POP_UP> showing = ShowingPopups();
    return showing.empty() ? nullptr : PopupObject(showing.back());
}

engine::GameObject* PopupStack::PopupObject(POP_UP _popup) const {
    // A negative value would turn into a huge index and fail the same bounds test, giving nullptr.
    auto index = static_cast<std::size_t>(EnumValue(_popup));
    return index < LIST_POP_UP.size() ? LIST_POP_UP[index].objPopup.Get() : nullptr;
}

engine::GameObject* PopupStack::ObjectOf(POP_UP popup) const {
    engine::GameObject* object = PopupObject(popup);
    // For callers that need the popup to exist; the queries call PopupObject and stay silent.
    if (!object) engine::Log::Error("UI: there is no popup ", EnumName(popup));
    return object;
}

engine::Routine PopupStack::IeShowPopupLater(POP_UP popup, float delay) {
    co_await engine::WaitForSeconds{delay};
    Show(popup);
}

// ---- scenes ---------------------------------------------------------------------------

void PopupStack::LoadScene(SCENE _scene) {
    if (bLoadingScene) return;
    // An unknown name must be turned away before bLoadingScene is set, as only the routine clears
    // that flag.
    if (!engine::SceneManager::Has(SceneName(_scene))) {
        engine::Log::Error("UI: no scene is called \"", SceneName(_scene), "\"; staying here");
        return;
    }
    bLoadingScene = true;
    CURRENT_SCENE = _scene;
    StartRoutine(IeLoadScene(_scene));
}

// Both waits run in real time, so the change goes through whatever the time scale is.
// StopAllRoutines at the end covers this routine too, so it has to remain the last statement.
engine::Routine PopupStack::IeLoadScene(SCENE scene) {
    Show(POP_UP::loading);
    if (LoadingCover* fade = LoadingCover::Instance.Get()) fade->Setup(LoadingCover::FADE::fade_in);
    // A paused battle would otherwise hand its stopped clock on to the next scene.
    engine::Time::SetTimeScale(1.0f);
    co_await engine::WaitForSecondsRealtime{kFadeToBlackSeconds};

    HideAll();
    engine::SceneManager::LoadScene(SceneName(scene));
    co_await engine::WaitForSecondsRealtime{kSceneSettleSeconds};

    // Shown again so that the fade is active and topmost before it clears, whatever was opened
    // while the new scene settled.
    Show(POP_UP::loading);
    if (LoadingCover* fade = LoadingCover::Instance.Get())
        fade->Setup(LoadingCover::FADE::face_out);
    // From here CURRENT_SCENE follows the loaded scene again and keys are answered; the event
    // comes after, so listeners find the change finished.
    bLoadingScene = false;
    EventHub::PostStartNewScene();
    // Popups asked for on the old screen (a victory still on its way) never reach the new one.
    StopAllRoutines();
}

// ---- links ----------------------------------------------------------------------------

void PopupStack::LoadLink(std::string_view _link) {
    engine::App::OpenURL(_link);
}

void PopupStack::ReportEmail() {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    // The address and the game's name both come from this record, so without it there is no mail
    // to write.
    const InfoGame* info = data ? data->GAME_INFO() : nullptr;
    if (!info) {
        engine::Log::Warning("UI: no game information; no bug-report mail");
        return;
    }
    LoadLink(ReportEmailLink(*info, engine::App::Version()));
}

std::string PopupStack::ReportEmailLink(const InfoGame& info, std::string_view version) {
    std::string subject =
        "[Android]-" + info.NAME_GAME + "[-ver" + std::string(version) + "]  Bug Report";
    std::string body = "Hi Dravik, \n ...";
    // Subject and body are encoded because spaces, brackets and line breaks cannot stand raw in a
    // mailto query: "[-ver1.2]" becomes "%5B-ver1.2%5D". The address goes in as it is.
    return "mailto:" + info.strEmailReport + "?subject=" + PercentEncoded(subject) +
           "&body=" + PercentEncoded(body);
}

void PopupStack::FillLinks() {
    PlayerProgress* data = PlayerProgress::Instance.Get();
    // PlayerProgress must exist by the time Awake calls this: without it the scenario link is not
    // installed either.
    if (!data) return;
    // The links hold a Ref and test it on each call, since they are stored in other objects and
    // could be called after this component is gone.
    engine::Ref<PopupStack> self(this);
    data->LINKS.loadScene = [self](SCENE scene) {
        if (self) self->LoadScene(scene);
    };
    data->LINKS.showReward = [self](const RewardData* reward) {
        if (!self) return;
        self->Show(POP_UP::reward);
        RewardPopup::SetReward(reward);
    };
    data->LINKS.victoryGemDoubled = [] {
        // Looked up at each call, so the answer follows whichever reward popup is live then, and
        // is false when there is none.
        RewardPopup* popup = RewardPopup::Instance.Get();
        return popup && popup->bX2Gem;
    };
    if (TheScenarioManager* scenario = TheScenarioManager::Instance.Get()) {
        // False means there was nobody to ask; true with an empty list means that nothing is
        // showing.
        scenario->LINKS.popups = [self](std::vector<PopupState>& out) {
            if (!self) return false;
            self->ShowState(out);
            return true;
        };
    }
}

// Appends to `out` without clearing it. Unlike ShowingPopups it includes the loading fade, and the
// showing cover comes last because it lies on top.
void PopupStack::ShowState(std::vector<PopupState>& out) const {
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

void PopupStack::AddCover(UiPanel& cover) {
    covers_.emplace_back(&cover);
}

UiPanel* PopupStack::ShowingCover() const {
    // Goes by the order of adding, not of drawing, and skips covers whose Ref is empty.
    for (const engine::Ref<UiPanel>& cover : covers_) {
        if (cover && cover->gameObject().activeInHierarchy()) return cover.Get();
    }
    return nullptr;
}

void PopupStack::EmptyLinks() {
    // The scenario link goes first, because the return on a missing PlayerProgress would otherwise
    // skip it.
    if (TheScenarioManager* scenario = TheScenarioManager::Instance.Get()) {
        scenario->LINKS.popups = nullptr;
    }
    PlayerProgress* data = PlayerProgress::Instance.Get();
    if (!data) return;
    data->LINKS.loadScene = nullptr;
    data->LINKS.showReward = nullptr;
    data->LINKS.victoryGemDoubled = nullptr;
}

// ---- the keyboard ---------------------------------------------------------------------

void PopupStack::SetCurrentScreen(UiScreen* screen) {
    screen_ = screen;
}

void PopupStack::LeaveScreen(UiScreen* screen) {
    // Clears only its own entry: if the next screen has registered already, the old one leaving
    // must not remove it.
    if (screen_.Get() == screen) screen_.Reset();
}

UiPanel* PopupStack::KeyTarget() const {
    // A service's window over everything answers first; then a popup showing takes the keys,
    // even one without such a button: the screen below waits.
    if (UiPanel* cover = ShowingCover()) return cover;
    // A popup without a UiPanel gives nullptr here, which AnswerKeys has to tell apart from there
    // being no popup at all.
    if (engine::GameObject* popup = TopmostPopup()) return popup->GetComponent<UiPanel>();
    return screen_.Get();
}

void PopupStack::AnswerKeys() {
    const bool back = engine::Input::GetKeyDown(engine::Key::Escape);
    const bool confirm = engine::Input::GetKeyDown(engine::Key::Return);
    if ((!back && !confirm) || bLoadingScene) return;
    if (UiPanel* panel = KeyTarget()) {
        // With both keys down in one frame, back wins.
        back ? panel->Back() : panel->Confirm();
        return;
    }
    // Enter has no fallback beyond the panel, and a popup without a panel still keeps Escape from
    // reaching the battle or the program's end below it.
    if (!back || TopmostPopup()) return;
    // Read from the scene manager because CURRENT_SCENE keeps the last game scene when one outside
    // the game is loaded.
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    if (scene == SceneName(SCENE::Gameplay)) {
        // The battle screen is the battle's own: Esc there is its pause button.
        engine::GameObject* pause = engine::GameObject::Find("buPause");
        engine::Button* button = pause ? pause->GetComponent<engine::Button>() : nullptr;
        // The key obeys the button's own state, so Escape cannot pause while the button is
        // disabled or hidden.
        if (button && button->interactable() && button->isActiveAndEnabled()) button->Click();
    } else if (!EnumFromName<SCENE>(scene) && engine::App::CanQuit()) {
        // A scene that is not the game's (the engine's showcase) ends on Esc as it always has.
        engine::App::Quit(0);
    }
}

}  // namespace game
