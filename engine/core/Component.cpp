/*
 * Connects a component to the world that holds its object: switching on and off, routines and
 * timers are all passed on to the world and its schedulers. Starting something needs MayRun and
 * otherwise logs a warning and does nothing, while stopping, cancelling and asking work in any
 * stage and do nothing, or answer false, without an owner.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/time/InvokeScheduler.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

Component::Component() : Object("") {}

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::SetEnabled(bool enabled) {
    // With no owner there is no world to run the hooks, so only the flag is kept.
    if (owner_) {
        owner_->world_.SetEnabled(*this, enabled);
    } else {
        enabled_ = enabled;
    }
}

// The base hooks do nothing; the first call tells the world that this kind of component
// does not update, so it leaves the update list and costs nothing more per frame.
void Component::Update() {
    // An override must not call this base version, or it would switch off its own updates.
    wantsUpdate_ = false;
}
void Component::LateUpdate() {
    wantsLateUpdate_ = false;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // MayRun requires the Enabled stage, which is why owner_ is used below without a null check.
    if (!MayRun()) {
        Log::Warning(
            name(),
            ": a routine cannot start while the object is inactive, disabled or being destroyed");
        return {};
    }
    return owner_->world_.routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (owner_) owner_->world_.routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (owner_) owner_->world_.routines().StopAll(*this);
}

void Component::Invoke(std::string name, float delay, std::function<void()> fn) {
    if (!MayRun()) {
        // The parameter hides the member function name(), hence this->name().
        Log::Warning(this->name(), ": ", name, " cannot be invoked while the object is inactive");
        return;
    }
    // The same Add as in InvokeRepeating, with -1 in place of a period for a single call.
    owner_->world_.invokes().Add(*this, std::move(name), delay, -1.0f, std::move(fn));
}

void Component::InvokeRepeating(std::string name, float delay, float period,
                                std::function<void()> fn) {
    if (!MayRun()) {
        Log::Warning(this->name(), ": ", name, " cannot be invoked while the object is inactive");
        return;
    }
    owner_->world_.invokes().Add(*this, std::move(name), delay, period, std::move(fn));
}

void Component::CancelInvoke(std::string_view name) {
    if (owner_) owner_->world_.invokes().Cancel(*this, name);
}

void Component::CancelInvoke() {
    if (owner_) owner_->world_.invokes().CancelAll(*this);
}

bool Component::IsInvoking(std::string_view name) const {
    return owner_ && owner_->world_.invokes().IsInvoking(*this, name);
}

bool Component::IsInvoking() const {
    return owner_ && owner_->world_.invokes().IsInvoking(*this, {});
}

}  // namespace engine
