#pragma once
// The host application that embeds the game on a phone: its own code offers named methods
// (advertisements, a page of more games, a privacy notice, customer service, quitting) that
// the game calls with text arguments. On the desktop and in a browser a stand-in host answers
// them.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A host method that does not exist or that failed.
class HostCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HostApplication {
public:
    virtual ~HostApplication() = default;

    // Runs the host's method `method` and returns when it has; throws HostCallError when the
    // host has no such method or it failed.
    virtual void Call(std::string_view method, const std::vector<std::string>& args) = 0;
};

}  // namespace game
