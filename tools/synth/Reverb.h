#pragma once
// A small hall: eight damped comb filters in parallel and four all-pass filters in a row, with
// the two channels tuned a little apart so the room sounds wide.

#include <vector>

namespace tools {

class Reverb {
public:
    Reverb(double size, double damp);

    // Adds the room's answer to `send` into left and right.
    void Process(const std::vector<float>& send, std::vector<float>& left,
                 std::vector<float>& right) const;

private:
    void Channel(const std::vector<float>& send, std::vector<float>& out, int spread) const;

    double feedback_;
    double damp_;
};

}  // namespace tools
