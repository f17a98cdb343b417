#pragma once
// Plays named states on a character built from parts: each state shows one clip, looping or
// once, at its own speed times the animator's. Game code plays a state by name (or number,
// from any point of it given as normalized time) or lets parameters move it: a transition
// leaves a state (or any state) for another when all its conditions on the int and bool
// parameters hold, optionally only once the state has played through. Each frame the parts
// take the clip's pose over their rest pose; a channel that some state animates goes back to
// rest in a state that leaves it alone, and a channel no state animates is never touched (so
// game code may swap a part's sprite, as the soldier's hand does for each gun). A state that does
// not loop tells `onFinished` when it reaches its end; the clip's events are told to `onEvent` as
// they pass.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Rig.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

class RenderSystem;

class Animator final : public Component {
public:
    struct Condition {
        enum class Test { Equals, NotEquals, Greater, Less, IsTrue, IsFalse };
        std::string parameter;
        Test test = Test::Equals;
        int value = 0;
    };
    static constexpr const char* kAnyState = "";

    // Every clip of the rig becomes a state of the same name; the first is the default.
    void SetRig(std::shared_ptr<const Rig> rig);
    void AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
    void SetDefaultState(std::string_view name);
    // `from` = kAnyState: from whichever state plays (never into the state already playing).
    void AddTransition(std::string from, std::string to, std::vector<Condition> conditions,
                       bool atEnd = false);
    [[nodiscard]] std::size_t stateCount() const { return states_.size(); }

    // Starts a state from `normalizedTime` (0 = its start, 0.5 = halfway); an unknown name
    // changes nothing and says so once.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    // By number, in the order the states were added.
    void Play(int state, float normalizedTime = 0.0f);
    [[nodiscard]] const std::string& currentState() const;
    [[nodiscard]] bool IsPlaying(std::string_view state) const { return currentState() == state; }
    // Time in the state over the clip's length; past 1 for a looping state that went round.
    [[nodiscard]] float normalizedTime() const;
    // A state that does not loop has reached its end.
    [[nodiscard]] bool finished() const { return finished_; }
    [[nodiscard]] float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Animates on real time, through pauses (a board on a popup).
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
    // Off: while no frame is drawn (a headless run that keeps no picture) the parts are left
    // where they are; time, events, transitions and the finished signal go on as ever. For
    // crowds whose parts only show (a battle's zombies): nothing the game decides may then
    // depend on where a part stands.
    void SetPosesUnseen(bool poses) { posesUnseen_ = poses; }

    void SetInteger(std::string_view name, int value);
    [[nodiscard]] int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;

    // Moves time on by `seconds` (before speeds), then poses the parts.
    void Advance(float seconds);

    void Start() override;
    void Update() override;

public:
    Signal<const std::string&> onFinished;  // the state's name
    Signal<const std::string&> onEvent;     // the event's name

private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed;
    };
    struct Transition {
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
        bool atEnd;
    };
    struct Part {
        Ref<GameObject> object;
        Ref<SpriteRenderer> renderer;
        Vec3 restPosition;
        float restRotation;
        Vec2 restScale;
        float restAlpha;
        std::shared_ptr<const Sprite> restSprite;
        // What some state animates: the transform, the alpha, the sprite.
        bool moves = false;
        bool fades = false;
        bool swaps = false;
    };

    void Bind();
    void Enter(std::size_t state, float normalizedTime);
    void FollowTransitions();
    [[nodiscard]] bool Holds(const Condition& c) const;
    void FireEvents(float from, float to);
    void Pose();
    [[nodiscard]] bool Seen();
    [[nodiscard]] float ClipTime() const;
    [[nodiscard]] const std::shared_ptr<const Sprite>& SpriteNamed(const std::string& name);

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, Part, std::less<>> parts_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, bool, std::less<>> bools_;
    std::size_t current_ = kNone;
    std::size_t default_ = 0;
    float time_ = 0.0f;  // seconds in the current state, after speeds
    float speed_ = 1.0f;
    bool finished_ = false;
    bool bound_ = false;
    bool unscaledTime_ = false;
    bool posesUnseen_ = true;
    RenderSystem* render_ = nullptr;
    bool entered_ = false;  // no time has passed in the state yet
    bool reportedUnknown_ = false;
};

}  // namespace engine
