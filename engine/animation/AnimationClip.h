#pragma once
// One animation: how the parts of a character move over `duration` seconds. Per part, each
// channel is a list of keys [time, value], linear between keys and held before the first and
// after the last: x and y in sprite pixels added to the rest pose (y up), rotation in degrees
// added (counter-clockwise), scale and alpha as factors, and frames that swap the sprite.
// Events name moments of the clip (the blow of an attack).

#include <map>
#include <string>
#include <vector>

namespace engine {

struct AnimationKey {
    float time;
    float value;
};

struct FrameKey {
    float time;
    std::string sprite;  // "sheet/stem"
};

struct PartTrack {
    std::vector<AnimationKey> x;
    std::vector<AnimationKey> y;
    std::vector<AnimationKey> rotation;
    std::vector<AnimationKey> scale;
    std::vector<AnimationKey> alpha;
    std::vector<FrameKey> frames;
};

struct AnimationEvent {
    float time;
    std::string name;
};

struct AnimationClip {
    std::string name;
    float duration = 1.0f;
    bool loop = false;
    std::map<std::string, PartTrack, std::less<>> tracks;  // by part name
    std::vector<AnimationEvent> events;                    // by time

    // The channel's value at `time`; `rest` when the channel has no keys.
    [[nodiscard]] static float Sample(const std::vector<AnimationKey>& keys, float time,
                                      float rest);
    // The sprite shown at `time`, or nullptr when the part has no frames.
    [[nodiscard]] static const std::string* SampleFrame(const std::vector<FrameKey>& frames,
                                                        float time);
};

}  // namespace engine
