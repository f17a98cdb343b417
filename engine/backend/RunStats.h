#pragma once
// What a run costs where a player feels it, for `lastline --stats`: when the first frame was
// shown, and for each scene the most texture memory the drawing device held, the most
// resident memory of the process and the entries an Update pass walked. One line when the
// first frame is shown and one as each scene ends (the next one starts, or the run ends):
//   lastline: stats: first frame shown 96.2 ms after the program was loaded (processor time 88.0
//   ms) lastline: stats: scene Menu: 330 frames; textures 13.1 MiB at the most, 13.1 MiB at its
//   end;
//     resident memory 133 MiB at the most; Update walked 21 entries a frame
// (the scene line is one line). Nothing of it is measured when the flag is not given.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {

class RunStats final : public EngineSystem {
public:
    explicit RunStats(std::FILE* out);
    ~RunStats() override;
    RunStats(const RunStats&) = delete;
    RunStats& operator=(const RunStats&) = delete;

    void Render() override;  // after the drawing system has shown the frame
    void EndFrame() override;
    void OnSceneLoaded() override;

private:
    struct Scene {
        std::string name;
        std::int64_t frames = 0;
        std::size_t mostTextureBytes = 0;
        std::size_t lastTextureBytes = 0;
        std::size_t mostResidentBytes = 0;
        double updateEntries = 0.0;  // summed over the frames
    };

    void EndScene();

    std::FILE* out_;
    Scene scene_;
    bool inScene_ = false;
    bool firstFrameShown_ = false;
};

}  // namespace engine
