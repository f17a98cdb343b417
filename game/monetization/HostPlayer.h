#pragma once
// The native side of the program: the host application's current activity, which the game's
// bridges call into, and the way back, by which the host sends a text message to a scene
// object named in it. The desktop start-up sets a stand-in activity; an empty one means the
// game runs without a host.

#include <memory>
#include <string>
#include <string_view>

#include "game/monetization/HostApplication.h"

namespace game {

// A scene component that hears the host's messages to its object.
class HostMessageReceiver {
public:
    virtual ~HostMessageReceiver() = default;
    // False when it has no handler of that name.
    virtual bool OnHostMessage(std::string_view method, const std::string& argument) = 0;
};

class HostPlayer {
public:
    [[nodiscard]] static std::shared_ptr<HostApplication> currentActivity();
    static void SetCurrentActivity(std::shared_ptr<HostApplication> activity);

    // Safe from any thread: delivers `method(argument)` to the active scene object named
    // `objectName` at the start of the next frame. A message that finds no such object or no
    // such handler is logged and dropped.
    static void SendMessage(std::string objectName, std::string method, std::string argument);
};

}  // namespace game
