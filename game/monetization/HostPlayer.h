#pragma once
// The way in from the host application: the host sends a text message to a scene object it
// names. The game's calls the other way go through the run's HostBridge, which holds the host.
//
// This is the one place that looks an object up by its name: the host knows nothing of the
// game's objects but the names it was built against ("AndroidObj"), and it may send from any
// thread, so there is no part to hand it.

#include <string>
#include <string_view>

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
    HostPlayer() = delete;

    // Safe from any thread: delivers `method(argument)` to the active scene object named
    // `objectName` at the start of the next frame. A message that finds no such object or no
    // such handler is logged and dropped.
    static void SendMessage(std::string objectName, std::string method, std::string argument);
};

}  // namespace game
