#pragma once
// What the ad manager needs of the second advertising network's kit: the videos of a placement,
// which answer whether they were finished, skipped or failed to show.
// The kit may answer on any thread of its own; the ad manager hands the answers to the frame
// loop before it acts on them.

#include <functional>
#include <string_view>

namespace game {

class SecondAdNetwork {
public:
    enum class ShowResult { Failed, Skipped, Finished };

    virtual ~SecondAdNetwork() = default;

    virtual void Initialize(std::string_view gameId) = 0;
    [[nodiscard]] virtual bool IsReady() const = 0;
    // The video of `placement`; `onResult` hears how it ended.
    virtual void Show(std::string_view placement, std::function<void(ShowResult)> onResult) = 0;
};

}  // namespace game
