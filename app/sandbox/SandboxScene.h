#pragma once
// The engine showcase (not part of the game): sprites at many depths with tints, Chinese and
// English text in the world and in the interface, a button that changes a label, a slider
// that sets the walking speed, a scroll view of rows, the three kinds of filled image, an
// animated part character and a swinging line. The screenshot tests and the drawing
// benchmark run on it.

namespace sandbox {

struct SandboxOptions {
    int extraSprites = 0;  // a drifting crowd on top, for the benchmark
};

class SandboxScene {
public:
    static constexpr const char* kName = "Sandbox";
    // Where the label the button changes sits on the canvas (reference pixels, centre origin,
    // y up) and how large it is; the screenshot test looks there.
    static constexpr float kLabelX = -700.0f;
    static constexpr float kLabelY = 250.0f;
    static constexpr float kLabelWidth = 420.0f;
    static constexpr float kLabelHeight = 60.0f;

    static void Register();
    static void Build(const SandboxOptions& options = {});
};

}  // namespace sandbox
