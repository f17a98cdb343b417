#pragma once
// One-off calls of the host application's methods ("chaping" after every save, "moreGame",
// "quitGame", "yinsi"). Nothing is kept between calls. A call that fails, or that finds no
// host, is written to the log and never cuts short the caller's own work (a save calls
// "chaping" in its middle).

#include <string>
#include <string_view>
#include <vector>

namespace game {

class HostCalls {
public:
    HostCalls() = delete;

    // Runs the host's method `method`; false when the host has no such method, it failed, or
    // there is no host.
    static bool Call(std::string_view method, const std::vector<std::string>& args = {});
};

}  // namespace game
