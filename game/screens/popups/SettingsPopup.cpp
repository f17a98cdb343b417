#include "game/screens/popups/SettingsPopup.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/MusicPlayer.h"
#include "game/audio/SoundPlayer.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/ScreenManager.h"
#include "game/screens/ui/UiBuilder.h"

namespace game {
namespace {

constexpr engine::Color kSwitchedOff{0.55f, 0.55f, 0.55f, 1.0f};

// A switch: its icon, its words and the on/off picture beside them.
ui::UiNode Switch(const char* name, engine::Vec2 at, const char* icon) {
    using namespace ui;
    return Press(name, "ui/button_wood", at, {520, 128})
        .Sliced()
        .With({
            Picture("icon", icon, {-200, 4}, {88, 88}),
            Label("Caption", "", {-40, 4}, {220, 80}, 34.0f),
            Picture("switch", "ui/switch_on", {165, 4}, {150, 74}),
        });
}

// A round link button with its name under it.
ui::UiNode Link(const char* name, float x, const char* icon, const char* words) {
    using namespace ui;
    return Press(name, "ui/button_round", {x, -130})
        .With({
            Picture("icon", icon, {0, 4}, {96, 96}),
            Label("txtName", words, {0, -100}, {180, 44}, kSmallSize),
        });
}

void ShowSwitch(engine::Button* button, bool muted, const char* what) {
    if (!button) return;
    engine::GameObject& go = button->gameObject();
    if (auto* image = go.GetComponent<engine::Image>()) {
        image->SetColor(muted ? kSwitchedOff : engine::Color::White());
    }
    if (auto* caption = ui::UiBuilder::Find<engine::Text>(go, "Caption")) {
        caption->SetText(std::string(what) + (muted ? " OFF" : " ON"));
    }
    if (auto* picture = ui::UiBuilder::Find<engine::Image>(go, "switch")) {
        picture->SetSprite(ui::UiBuilder::Art(muted ? "ui/switch_off" : "ui/switch_on", {}));
    }
}

}  // namespace

engine::GameObject& SettingsPopup::Create(engine::Transform& canvas) {
    using namespace ui;
    engine::GameObject& root =
        UiBuilder::Build(&canvas, Group("setting").Hidden().With({
                                      Dim(),
                                      Board("board", "ui/board_large", {1160, 720}),
                                      Ribbon("title", "ui/board_title", {0, 360}, "设置"),
                                      Press("buBack", "ui/button_close", {520, 310}),
                                      Switch("buMusic", {-272, 140}, "icons/music"),
                                      Switch("buSound", {272, 140}, "icons/sound"),
                                      Link("buFacebook", -420, "icons/facebook", "社区"),
                                      Link("buLikeUs", -210, "icons/like", "好评"),
                                      Link("buReport", 0, "icons/report", "反馈"),
                                      Link("buAbout", 210, "icons/about", "关于"),
                                      Link("buMoregame", 420, "icons/more_games", "更多游戏"),
                                  }));
    root.AddComponent<SettingsPopup>();
    return root;
}

void SettingsPopup::Awake() {
    buBack = BindButton("buBack");
    buMusic = BindButton("buMusic");
    buSound = BindButton("buSound");
    buFacebook = BindButton("buFacebook");
    buLikeUs = BindButton("buLikeUs");
    buReport = BindButton("buReport");
    buAbout = BindButton("buAbout");
    buMoregame = BindButton("buMoregame");
    SetKeys(buBack.Get(), buBack.Get());
}

void SettingsPopup::OnEnable() {
    Init();
}

void SettingsPopup::Init() {
    MusicPlayer* music = MusicPlayer::Instance.Get();
    SoundPlayer* sound = SoundPlayer::Instance.Get();
    ShowSwitch(buMusic.Get(), music ? music->Mute() : MusicPlayer::GetValueMuteFormData(), "MUSIC");
    ShowSwitch(buSound.Get(), sound ? sound->Mute() : SoundPlayer::GetValueMuteFormData(), "SOUND");
}

void SettingsPopup::SetButton(engine::Button& _bu) {
    PopupStack* manager = PopupStack::Instance.Get();
    PlayerProgress* data = PlayerProgress::Instance.Get();
    const InfoGame* info = data ? data->GAME_INFO() : nullptr;
    if (!manager) return;
    if (&_bu == buBack.Get()) {
        Sound(SOUND::ui_click_back);
        Hide();
        return;
    }
    // The click is heard before the sound switch turns it off.
    Sound(SOUND::ui_click_next);
    if (&_bu == buMusic.Get()) {
        if (MusicPlayer* music = MusicPlayer::Instance.Get()) music->SetMute(!music->Mute());
        Init();
    } else if (&_bu == buSound.Get()) {
        if (SoundPlayer* sound = SoundPlayer::Instance.Get()) {
            sound->SetMute(!sound->Mute());
        }
        Init();
    } else if (&_bu == buFacebook.Get()) {
        if (info) manager->LoadLink(info->strFacebook);
    } else if (&_bu == buLikeUs.Get()) {
        if (info) manager->LoadLink(info->strLinkLike);
    } else if (&_bu == buReport.Get()) {
        manager->ReportEmail();
    } else if (&_bu == buAbout.Get()) {
        manager->Show(POP_UP::about_us);
    } else if (&_bu == buMoregame.Get()) {
        if (info) manager->LoadLink(info->strLinkMoreGame);
    }
}

}  // namespace game
