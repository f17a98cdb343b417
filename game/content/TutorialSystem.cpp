/*
 * Builds the tutorial hints from a table of sequences, one for each kind of tutorial.
 * RegisterTutorialSystem only stores a prefab builder; when the prefab is made,
 * BuildTutorialSystem puts a TutorialManager on the root and gives each sequence a child group
 * holding its steps. Each step starts switched off and carries a TutorialStep, a HintStep, a
 * target object and a hint canvas of its own. The manager receives a sequence only after all its
 * steps exist.
 */
#include "game/content/TutorialSystem.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/Vocabulary.h"
#include "game/screens/ui/UiBuilder.h"
#include "game/services/GameServices.h"
#include "game/tutorial/HintStep.h"
#include "game/tutorial/TutorialManager.h"

namespace game::content {
namespace {

using TUTORIAL = TutorialManager::TUTORIAL;
using Side = HintLayout::Side;

// The hints draw over every screen and popup.
constexpr int kHintSortingOrder = 300;

// One row of the table below. A row that stops after the delay gets its bubble below the target
// and a skip button.
struct StepDesign {
    HintStep::Target target;
    const char* words;
    float delay;
    Side side = Side::below;
    bool skippable = true;
};

struct SequenceDesign {
    TUTORIAL kind;
    std::vector<StepDesign> steps;
};

HintStep::Target Button(std::string name, int index = 1, std::vector<std::string> parents = {}) {
    HintStep::Target target;
    target.button = {std::move(parents), std::move(name), index};
    return target;
}

HintStep::Target StartTarget(engine::Vec2 size) {
    HintStep::Target target;
    target.startTarget = true;
    target.worldSize = size;
    return target;
}

// The start target's picture, 200 x 330 pixels of art at 108 to the world unit.
constexpr engine::Vec2 kStartTargetSize{1.9f, 3.1f};

// The order of the rows is the order in which the steps are built and handed to the manager. The
// buReceive steps are the ones that cannot be skipped.
std::vector<SequenceDesign> Sequences() {
    return {
        {TUTORIAL::check_in,
         {
             {Button("buGetReward"), "每天来签到都有奖励!\n点这里领取今天的奖励。", 0.4f},
             {Button("buReceive"), "点击领取, 奖励就是你的了!", 0.4f, Side::right, false},
         }},
        {TUTORIAL::level_selection,
         {
             {Button("buButtonLevel"), "点击第一关, 开始你的防守!", 0.4f},
             {Button("buEasy"), "先从简单难度开始。", 0.5f, Side::left},
             {Button("buStart"), "点击开始, 前往军械库。", 0.3f, Side::left},
             {Button("buStart"), "枪已备好, 出发去守住防线!", 1.2f, Side::above},
         }},
        {TUTORIAL::weapon,
         {
             {Button("buReceive"), "你得到了一把新枪!", 0.4f, Side::right, false},
             {Button("buEquip", 2), "点击装备, 把新枪带上战场。", 0.3f, Side::right},
             {Button("buStart"), "出发, 试试新枪的威力!", 0.3f, Side::above},
         }},
        {TUTORIAL::gameplay,
         {
             {StartTarget(kStartTargetSize), "点击靶子开火, 打中它僵尸就来了!", 1.0f, Side::left},
             {Button("buResetGun"), "弹匣打空了? 点这里换弹。", 4.0f, Side::right},
             {Button("buCallSupport"), "点这里打开支援武器。", 0.4f, Side::right},
             {Button("buUse", 1, {"grenade"}), "点击手雷, 再点战场把它扔向僵尸!", 0.4f,
              Side::above},
         }},
        {TUTORIAL::equip_fn90,
         {
             {Button("buReceive"), "过关奖励: P90 冲锋枪!", 0.4f, Side::right, false},
             {Button("buEquip", 2), "点击装备 P90。", 0.3f, Side::right},
             {Button("buStart"), "带上 P90, 出发!", 0.3f, Side::above},
         }},
    };
}

// Describes the hint without creating it. The Keep calls tie the widgets to `out` and `skip`, so
// both must outlive the Build call that fills them.
ui::UiNode HintLayoutTable(bool skippable, HintStep::Widgets& out,
                           engine::Ref<engine::Button>& skip) {
    using namespace ui;
    // The words move up by 30 to make room for the skip button. Taking positions as centres, the
    // label then spans -25 to 85 and the button -92 to -32, so they do not overlap.
    const engine::Vec2 bubble = skippable ? HintStep::kBubbleWithSkip : HintStep::kBubble;
    std::vector<UiNode> inBubble{
        Label("txtHint", "", {0.0f, skippable ? 30.0f : 0.0f}, {bubble.x - 50.0f, 110.0f},
              kBodySize)
            .Ink(kInk, 0.0f)
            .Wrapped()
            .Keep(out.words),
    };
    // The button is kept twice: HintStep gets it among its widgets, and BuildStep uses `skip` to
    // attach the click. For a step that cannot be skipped both stay empty.
    if (skippable) {
        inBubble.push_back(
            Press("buSkipTutorial", "ui/button_wood", {185.0f, -62.0f}, {150.0f, 60.0f})
                .Caption("跳过", kSmallSize + 4.0f, engine::Color::White())
                .Keep(out.skip)
                .Keep(skip));
    }
    return Group("hint")
        .With({
            Picture("bubble", "ui/board_paper", {}, bubble)
                .Sliced()
                .With(std::move(inBubble))
                .Keep(out.bubble),
            Picture("hand", "ui/tutorial_hand", {}, HintLayout::kHandSize).Keep(out.hand),
        })
        .Keep(out.hint);
}

TutorialStep& BuildStep(engine::GameObject& group, GameServices& services, TutorialManager& manager,
                        TUTORIAL kind, const StepDesign& design, int number) {
    engine::GameObject& object =
        engine::CreateGameObject("step_" + std::to_string(number), &group.transform());
    // Steps wait hidden for their turn.
    object.SetActive(false);
    // Added before the rest because HintStep and the skip listener both take this step.
    auto& step = object.AddComponent<TutorialStep>(manager, kind, design.delay);
    HintStep::Widgets widgets;
    engine::Ref<engine::Button> skip;
    engine::GameObject& target = engine::CreateGameObject("target", &object.transform());
    target.SetActive(false);
    target.SetTag(TutorialStep::kTargetTag);
    target.AddComponent<engine::BoxCollider2D>();
    widgets.target = &target;

    engine::GameObject& canvas =
        ui::UiBuilder::Build(&object.transform(), HintLayoutTable(design.skippable, widgets, skip));
    // Switched off separately from the step object, so turning the step on does not by itself show
    // the hint.
    canvas.SetActive(false);
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(kHintSortingOrder);
    // Must follow Build, since the widgets are empty until the canvas has been made.
    object.AddComponent<HintStep>(
        services, manager, step,
        HintStep::Design{design.target, design.words, design.skippable, design.side}, widgets);
    // Null when the design has no skip button. The captured manager sits on the root above this
    // step.
    if (engine::Button* button = skip.Get())
        button->onClick.AddListener(&step, [&manager] { manager.Skip(); });
    return step;
}

}  // namespace

// The root ends up with one child per sequence, named after its kind, and under it step_1, step_2
// and so on; the numbering starts again in each group.
void BuildTutorialSystem(engine::GameObject& root, GameServices& services) {
    auto& manager = root.AddComponent<TutorialManager>(services);
    for (const SequenceDesign& sequence : Sequences()) {
        engine::GameObject& group =
            engine::CreateGameObject(std::string(EnumName(sequence.kind)), &root.transform());
        Tutorial tutorial;
        tutorial.kind = sequence.kind;
        tutorial.group = &group;
        int number = 0;
        for (const StepDesign& step : sequence.steps) {
            tutorial.steps.emplace_back(
                &BuildStep(group, services, manager, sequence.kind, step, ++number));
        }
        manager.Add(std::move(tutorial));
    }
}

// The path is copied because the view may not outlive the call. The builder holds a Ref to the
// services, not a plain reference, so a prefab made after they are gone throws instead of using a
// dead object.
void RegisterTutorialSystem(std::string_view path, GameServices& services) {
    engine::Resources::RegisterPrefab(
        std::string(path),
        {"TutorialSystem", [run = engine::Ref<GameServices>(&services)](engine::GameObject& root) {
             if (!run) throw MissingService("game's services");
             BuildTutorialSystem(root, *run);
         }});
}

}  // namespace game::content
