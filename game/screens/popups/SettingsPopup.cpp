/*
 * Lays out the settings dialogue and turns each press into a change of a service or an outward
 * link. The switches hold no state of their own: Pressed changes the music, sound, motion or text
 * service, then ShowSwitches reads all of them back and repaints. The same repaint runs whenever
 * the popup is enabled, which is also what first fills the captions, since they are built empty. A
 * new button needs a place in the layout, in the Awake list and in Pressed.
 */
#include "game/screens/popups/SettingsPopup.h"

#include <string>

#include "game/audio/MusicPlayer.h"
#include "game/audio/SoundPlayer.h"
#include "game/catalogue/GameCatalogue.h"
#include "game/progress/PlayerProgress.h"
#include "game/screens/LinkOpener.h"
#include "game/screens/PopupStack.h"
#include "game/screens/ui/TableWords.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/services/GameServices.h"
#include "game/services/MotionSetting.h"
#include "game/texts/TextTable.h"

namespace game {
namespace {

// Tints a switch that is off, and also the name of the language not in use.
constexpr engine::Color kSwitchedOff{0.55f, 0.55f, 0.55f, 1.0f};

// A switch: its icon, its words and the on/off picture beside them.
ui::UiNode SwitchNode(const char* name, engine::Vec2 at, const char* icon,
                      SettingsPopup::Switch& out) {
    using namespace ui;
    // The same node is kept twice, as the button to press and as the image whose colour shows the
    // state. The caption starts empty because its words depend on that state.
    return Press(name, "ui/button_wood", at, {520, 128})
        .Sliced()
        .With({
            Picture("icon", icon, {-200, 4}, {88, 88}),
            Label("Caption", "", {-40, 4}, {220, 80}, 34.0f).Keep(out.caption),
            Picture("switch", "ui/switch_on", {165, 4}, {150, 74}).Keep(out.picture),
        })
        .Keep(out.button)
        .Keep(out.face);
}

// A round link button with its name under it.
ui::UiNode Link(const char* name, float x, const char* icon, ui::Words words,
                engine::Ref<engine::Button>& out) {
    using namespace ui;
    // All links share one height, so only x sets them apart; the name hangs 100 below the button's
    // centre.
    return Press(name, "ui/button_round", {x, -150})
        .With({
            Picture("icon", icon, {0, 4}, {96, 96}),
            Label("txtName", std::move(words), {0, -100}, {180, 44}, kSmallSize),
        })
        .Keep(out);
}

// The language switch: each language's name in its own words, the one spoken in gold.
ui::UiNode LanguageNode(TextTable& texts, SettingsPopup::LanguageSwitch& out) {
    using namespace ui;
    // One button covers both names, so a press anywhere on it swaps the language instead of
    // choosing the name touched.
    return Press("buLanguage", "ui/button_wood", {272, 40}, {520, 128})
        .Sliced()
        .With({
            Label("txtChinese", Words::Of(texts, "settings.chinese"), {-120, 4}, {220, 80}, 34.0f)
                .Keep(out.chinese),
            Label("slash", "/", {0, 4}, {40, 80}, 34.0f),
            Label("txtEnglish", Words::Of(texts, "settings.english"), {120, 4}, {220, 80}, 34.0f)
                .Keep(out.english),
        })
        .Keep(out.button);
}

// A switch shown as it stands: white and its "on" words while `on`, else grey and its "off".
void Show(TextTable& texts, const SettingsPopup::Switch& a, bool on, const char* onKey,
          const char* offKey) {
    // Colour, words and picture are all set from the same flag, so they cannot disagree. With
    // music muted, `on` is false: grey face, "settings.music_off" and "ui/switch_off".
    a.face->SetColor(on ? engine::Color::White() : kSwitchedOff);
    ui::TableWords::Say(*a.caption, ui::Words::Of(texts, on ? onKey : offKey));
    a.picture->SetSprite(ui::UiBuilder::Art(on ? "ui/switch_on" : "ui/switch_off", {}));
}

// Only the colours change here; the two names were given their words when the node was built.
void Show(const SettingsPopup::LanguageSwitch& a, Language spoken) {
    a.chinese->SetColor(spoken == Language::zh ? ui::kGold : kSwitchedOff);
    a.english->SetColor(spoken == Language::en ? ui::kGold : kSwitchedOff);
}

}  // namespace

engine::GameObject& SettingsPopup::Create(engine::Transform& canvas, GameServices& services) {
    using namespace ui;
    TextTable& t = services.texts();
    Widgets w;
    // Switches stand in two columns at x = -272 and 272, with the language switch taking the
    // fourth place. The five links run from -420 to 420 in steps of 210.
    engine::GameObject& root = UiBuilder::Build(
        &canvas, Group("setting").Hidden().With({
                     Dim(),
                     Board("board", "ui/board_large", {1160, 720}),
                     Ribbon("title", "ui/board_title", {0, 360}, Words::Of(t, "settings.title")),
                     Press("buBack", "ui/button_close", {520, 310}).Keep(w.back),
                     SwitchNode("buMusic", {-272, 190}, "icons/music", w.music),
                     SwitchNode("buSound", {272, 190}, "icons/sound", w.sound),
                     SwitchNode("buMotion", {-272, 40}, "icons/motion", w.motion),
                     LanguageNode(t, w.language),
                     Link("buFacebook", -420, "icons/facebook", Words::Of(t, "settings.community"),
                          w.facebook),
                     Link("buLikeUs", -210, "icons/like", Words::Of(t, "settings.like"), w.likeUs),
                     Link("buReport", 0, "icons/report", Words::Of(t, "settings.report"), w.report),
                     Link("buAbout", 210, "icons/about", Words::Of(t, "settings.about"), w.about),
                     Link("buMoregame", 420, "icons/more_games",
                          Words::Of(t, "settings.more_games"), w.moreGames),
                 }));
    root.AddComponent<SettingsPopup>(services, w);
    return root;
}

void SettingsPopup::Awake() {
    // The list holds pointers to the references, so none is copied. A button left out of it would
    // not be bound here, even if Pressed had a branch for it.
    for (const engine::Ref<engine::Button>* button :
         {&widgets_.back, &widgets_.music.button, &widgets_.sound.button, &widgets_.motion.button,
          &widgets_.language.button, &widgets_.facebook, &widgets_.likeUs, &widgets_.report,
          &widgets_.about, &widgets_.moreGames})
        Bind(**button);
    // Both keys act as the back button, so leaving by key takes the same path through Pressed as a
    // click.
    SetKeys(widgets_.back.Get(), widgets_.back.Get());
}

void SettingsPopup::OnEnable() {
    // Read afresh at each opening, as the services may have changed while the popup was closed.
    ShowSwitches();
}

void SettingsPopup::ShowSwitches() {
    TextTable& texts = services().texts();
    // Mute is negated because a lit switch means the music or sound is heard. The motion switch is
    // passed as it stands: lit means motion is reduced.
    Show(texts, widgets_.music, !services().music().Mute(), "settings.music_on",
         "settings.music_off");
    Show(texts, widgets_.sound, !services().sound().Mute(), "settings.sound_on",
         "settings.sound_off");
    Show(texts, widgets_.motion, services().motion().reduced(), "settings.motion_on",
         "settings.motion_off");
    Show(widgets_.language, texts.language());
}

void SettingsPopup::Pressed(engine::Button& button) {
    // Closing has its own sound, so it returns before the common click below.
    if (&button == widgets_.back.Get()) {
        Sound(SOUND::ui_click_back);
        Hide();
        return;
    }
    // The click is heard before the sound switch turns it off.
    Sound(SOUND::ui_click_next);
    // May be null. The three links that take their address from it then do nothing beyond the
    // click, while the report and about buttons still work.
    const InfoGame* info = services().gameCatalogue().GameInfo();
    LinkOpener& links = services().links();
    if (&button == widgets_.music.button.Get()) {
        MusicPlayer& music = services().music();
        // The new value is derived from the service, not from the colour on screen, so the service
        // remains the one source of the state.
        music.SetMute(!music.Mute());
        ShowSwitches();
    } else if (&button == widgets_.sound.button.Get()) {
        SoundPlayer& sound = services().sound();
        sound.SetMute(!sound.Mute());
        ShowSwitches();
    } else if (&button == widgets_.motion.button.Get()) {
        MotionSetting& motion = services().motion();
        motion.SetReduced(!motion.reduced());
        ShowSwitches();
    } else if (&button == widgets_.language.button.Get()) {
        TextTable& texts = services().texts();
        // Chinese goes to English, and anything else goes to Chinese. The repaint afterwards moves
        // the gold to the other name and fetches the captions again.
        texts.Choose(texts.language() == Language::zh ? Language::en : Language::zh);
        ShowSwitches();
    } else if (&button == widgets_.facebook.Get()) {
        if (info) links.Open(info->strFacebook);
    } else if (&button == widgets_.likeUs.Get()) {
        if (info) links.Open(info->strLinkLike);
    } else if (&button == widgets_.report.Get()) {
        links.ReportEmail();
    } else if (&button == widgets_.about.Get()) {
        // The about popup is requested without hiding this one first.
        services().popups().Show(POP_UP::about_us);
    } else if (&button == widgets_.moreGames.Get()) {
        if (info) links.Open(info->strLinkMoreGame);
    }
}

}  // namespace game
