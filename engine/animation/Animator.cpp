/*
 * Runs a state machine over clips and writes the pose onto the objects below the character.
 * Advance works in a fixed order: time, events, the finished signal, transitions, pose. A state
 * begins only through Enter, which first binds part names to objects if states were added since. A
 * listener may call Play from within a signal, so after each Invoke the code compares current_
 * with the state it began with and stops if that changed.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/core/Quoted.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// The nearest object of that name at or below `root`, depth first.
GameObject* FindBelow(GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (Transform* child : root.transform().children()) {
        if (GameObject* found = FindBelow(child->gameObject(), name)) return found;
    }
    return nullptr;
}

// Bounds the catch-up after a long frame: when a 1 s clip goes from 0.5 to 10.2, FireEvents tells
// the events of rounds 0 to 4 and drops the rest.
constexpr int kMostLoopsPerFrame = 4;

}  // namespace

void Animator::SetRig(std::shared_ptr<const Rig> rig) {
    if (!rig) return;
    for (const auto& clip : rig->clips())
        AddState(clip->name, clip);
}

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    if (!clip) return;
    states_.push_back({std::move(name), std::move(clip), speed});
    // The new clip may animate parts or channels that no earlier one did, so the next Enter has to
    // bind again.
    bound_ = false;
}

void Animator::SetDefaultState(std::string_view name) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) default_ = i;
    }
}

void Animator::AddTransition(std::string from, std::string to, std::vector<Condition> conditions,
                             bool atEnd) {
    transitions_.push_back({std::move(from), std::move(to), std::move(conditions), atEnd});
}

// Playing the state that already runs starts it over. The single warning is shared with the
// overload by number.
void Animator::Play(std::string_view state, float normalizedTime) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == state) {
            Enter(i, normalizedTime);
            return;
        }
    }
    if (!reportedUnknown_) {
        Log::Warning(gameObject().name(), ": the animator has no state ", Quoted(state));
        reportedUnknown_ = true;
    }
}

void Animator::Play(int state, float normalizedTime) {
    if (state >= 0 && static_cast<std::size_t>(state) < states_.size()) {
        Enter(static_cast<std::size_t>(state), normalizedTime);
    } else if (!reportedUnknown_) {
        Log::Warning(gameObject().name(), ": the animator has no state number ", state);
        reportedUnknown_ = true;
    }
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return current_ == kNone ? none : states_[current_].name;
}

// Not held at the end, even for a clip that plays once: 3 s into a 2 s clip gives 1.5. The
// duration must be above 0, as Rig::Parse ensures.
float Animator::normalizedTime() const {
    if (current_ == kNone) return 0.0f;
    return time_ / states_[current_].clip->duration;
}

namespace {

template <class Map, class Value>
void SetParameter(Map& map, std::string_view name, Value value) {
    auto it = map.find(name);
    if (it == map.end()) {
        map.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

}  // namespace

void Animator::SetInteger(std::string_view name, int value) {
    SetParameter(ints_, name, value);
}

int Animator::GetInteger(std::string_view name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

void Animator::SetBool(std::string_view name, bool value) {
    SetParameter(bools_, name, value);
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Start() {
    if (current_ == kNone && !states_.empty()) Enter(default_, 0.0f);
}

void Animator::Update() {
    Advance(unscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Advance(float seconds) {
    if (current_ == kNone) return;
    std::size_t state = current_;
    const AnimationClip& clip = *states_[state].clip;
    float from = time_;
    time_ += seconds * speed_ * states_[state].speed;
    FireEvents(from, time_);
    if (current_ != state) return;  // an event's listener played another state
    // Cleared only after FireEvents, which reads it to let events at the exact starting time
    // through. The return above leaves it set, since by then it belongs to the state just entered.
    entered_ = false;
    if (!clip.loop && !finished_ && time_ >= clip.duration) {
        // Set before the signal, so a listener sees finished() as true and the signal comes once
        // per entry.
        finished_ = true;
        onFinished.Invoke(states_[state].name);
        if (current_ != state) return;
    }
    FollowTransitions();
    Pose();
}

// Tells the events in the span (from, to], so one at exactly 0.4 fires in the step that ends at
// 0.4 and not again in the next. In the first step after Enter the start counts too, which lets an
// event at time 0 fire. Time running backwards tells nothing.
void Animator::FireEvents(float from, float to) {
    std::size_t state = current_;
    const AnimationClip& clip = *states_[state].clip;
    if (clip.events.empty() || to < from || (to == from && !entered_)) return;
    float d = clip.duration;
    auto passes = [&](float at) { return (entered_ ? at >= from : at > from) && at <= to; };
    if (!clip.loop) {
        for (const AnimationEvent& e : clip.events) {
            if (!passes(e.time)) continue;
            onEvent.Invoke(e.name);
            if (current_ != state) return;
        }
        return;
    }
    // time_ keeps growing across rounds, so the events are shifted by whole durations: when a 1 s
    // clip goes from 0.9 to 1.1, an event at 0.05 is tested at 0.05 and 1.05 and fires in round 1.
    long first = static_cast<long>(std::floor(from / d));
    long last = std::min(static_cast<long>(std::floor(to / d)), first + kMostLoopsPerFrame);
    for (long round = first; round <= last; ++round) {
        for (const AnimationEvent& e : clip.events) {
            if (!passes(static_cast<float>(round) * d + e.time)) continue;
            onEvent.Invoke(e.name);
            if (current_ != state) return;
        }
    }
}

// Takes at most one transition per call. Those from any state come first, then those of the
// present state, both in the order added; one whose target does not exist is passed over.
void Animator::FollowTransitions() {
    const std::string& now = states_[current_].name;
    auto fits = [&](const Transition& t, bool anyState) {
        if (anyState != t.from.empty()) return false;
        if (anyState ? t.to == now : t.from != now) return false;
        if (t.atEnd && normalizedTime() < 1.0f) return false;
        for (const Condition& c : t.conditions) {
            if (!Holds(c)) return false;
        }
        return true;
    };
    for (bool anyState : {true, false}) {
        for (const Transition& t : transitions_) {
            if (!fits(t, anyState)) continue;
            for (std::size_t i = 0; i < states_.size(); ++i) {
                if (states_[i].name == t.to) {
                    Enter(i, 0.0f);
                    return;
                }
            }
        }
    }
}

// A parameter never set reads as 0 or false, so Equals 0 and IsFalse hold from the start.
bool Animator::Holds(const Condition& c) const {
    switch (c.test) {
        case Condition::Test::Equals:
            return GetInteger(c.parameter) == c.value;
        case Condition::Test::NotEquals:
            return GetInteger(c.parameter) != c.value;
        case Condition::Test::Greater:
            return GetInteger(c.parameter) > c.value;
        case Condition::Test::Less:
            return GetInteger(c.parameter) < c.value;
        case Condition::Test::IsTrue:
            return GetBool(c.parameter);
        case Condition::Test::IsFalse:
            return !GetBool(c.parameter);
    }
    return false;
}

void Animator::Enter(std::size_t state, float normalizedTime) {
    if (!bound_) Bind();
    current_ = state;
    time_ = std::max(0.0f, normalizedTime) * states_[state].clip->duration;
    finished_ = false;
    entered_ = true;
    Pose();
}

// Records each part's rest pose when the part is first found, so the parts must stand at rest when
// the first state is entered. A later Bind keeps the rest poses it has, and only adds new parts
// and turns on more flags. A track whose part is not found is left out.
void Animator::Bind() {
    for (const State& state : states_) {
        for (const auto& [name, track] : state.clip->tracks) {
            auto it = parts_.find(name);
            if (it == parts_.end()) {
                GameObject* object = FindBelow(gameObject(), name);
                if (!object) continue;
                auto* renderer = object->GetComponent<SpriteRenderer>();
                const Transform& t = object->transform();
                it = parts_
                         .emplace(name, Part{object, renderer, t.localPosition(), t.localRotation(),
                                             t.localScale(), renderer ? renderer->color().a : 1.0f,
                                             renderer ? renderer->sprite() : nullptr})
                         .first;
            }
            Part& part = it->second;
            part.moves = part.moves || !track.x.empty() || !track.y.empty() ||
                         !track.rotation.empty() || !track.scale.empty();
            part.fades = part.fades || !track.alpha.empty();
            part.swaps = part.swaps || !track.frames.empty();
        }
    }
    bound_ = true;
}

float Animator::ClipTime() const {
    const AnimationClip& clip = *states_[current_].clip;
    if (!clip.loop) return std::min(time_, clip.duration);
    // Wraps into the clip, also when a negative speed takes the time below 0: -0.5 in a 2 s clip
    // becomes 1.5.
    float t = std::fmod(time_, clip.duration);
    return t < 0.0f ? t + clip.duration : t;
}

// Whatever Load returns is kept, null included, so a name is looked up once per animator.
const std::shared_ptr<const Sprite>& Animator::SpriteNamed(const std::string& name) {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) it = sprites_.emplace(name, Resources::Load<Sprite>(name)).first;
    return it->second;
}

bool Animator::Seen() {
    if (posesUnseen_) return true;
    // The drawing device is the engine's for as long as the animator lives.
    if (!render_) render_ = RenderSystem::Current();
    return render_ && render_->device().draws();
}

void Animator::Pose() {
    if (current_ == kNone || !Seen()) return;
    const AnimationClip& clip = *states_[current_].clip;
    float t = ClipTime();
    static const PartTrack kNoTrack;
    for (auto& [name, part] : parts_) {
        GameObject* object = part.object.Get();
        if (!object) continue;
        auto it = clip.tracks.find(name);
        // A part the clip leaves alone gets an empty track, whose samples are the rest values;
        // this is what undoes the previous state's pose.
        const PartTrack& track = it == clip.tracks.end() ? kNoTrack : it->second;
        if (part.moves) {
            float x = AnimationClip::Sample(track.x, t, 0.0f) / Rig::kPixelsPerUnit;
            float y = AnimationClip::Sample(track.y, t, 0.0f) / Rig::kPixelsPerUnit;
            float scale = AnimationClip::Sample(track.scale, t, 1.0f);
            float turn = AnimationClip::Sample(track.rotation, t, 0.0f);
            Transform& tr = object->transform();
            tr.SetLocalPosition(part.restPosition + Vec3{x, y, 0.0f});
            tr.SetLocalRotation(part.restRotation + turn);
            tr.SetLocalScale(part.restScale * scale);
        }
        SpriteRenderer* renderer = part.renderer.Get();
        if (!renderer) continue;
        if (part.fades) {
            // Worked out from the rest alpha and not the current one, or fades would compound from
            // frame to frame: rest 0.8 and a key of 0.5 give 0.4 each time.
            float alpha = part.restAlpha * AnimationClip::Sample(track.alpha, t, 1.0f);
            renderer->SetColor(renderer->color().WithAlpha(alpha));
        }
        if (part.swaps) {
            const std::string* frame = AnimationClip::SampleFrame(track.frames, t);
            renderer->SetSprite(frame ? SpriteNamed(*frame) : part.restSprite);
        }
    }
}

}  // namespace engine
