/*
 * SendMessage queues a host message for the main thread, where Deliver finds the named object and
 * offers the message to its components in order until one accepts it.
 */
#include "game/monetization/HostPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"

namespace game {
namespace {

void Deliver(const std::string& objectName, const std::string& method,
             const std::string& argument) {
    engine::GameObject* object = engine::GameObject::Find(objectName);
    if (!object) {
        engine::Log::Error("HOST: no object ", objectName, " hears ", method, "(", argument, ")");
        return;
    }
    for (const auto& component : object->components()) {
        auto* receiver = dynamic_cast<HostMessageReceiver*>(component.get());
        // A component that may not run is never asked; a false answer passes the message on to the
        // next one.
        if (receiver && component->MayRun() && receiver->OnHostMessage(method, argument)) return;
    }
    engine::Log::Error("HOST: ", objectName, " has no handler ", method, "(", argument, ")");
}

}  // namespace

void HostPlayer::SendMessage(std::string objectName, std::string method, std::string argument) {
    // The strings are moved into the task, which outlives this call.
    engine::MainThread::Post(
        [objectName = std::move(objectName), method = std::move(method),
         argument = std::move(argument)] { Deliver(objectName, method, argument); });
}

}  // namespace game
