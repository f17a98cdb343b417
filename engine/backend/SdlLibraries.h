#pragma once
// The backend on SDL and its libraries: the one object the module hands out, or the program
// links in (SdlBackend.h).

#include "engine/backend/SdlBackend.h"

namespace engine {

class SdlLibraries final : public SdlBackend {
public:
    // The one backend of the process.
    [[nodiscard]] static SdlLibraries& Instance();

    Window OpenWindow(const WindowOptions& options, InputSystem* input,
                      std::string* error) override;
    std::shared_ptr<GraphicsDevice> DrawIntoMemory(PixelSize size, std::string* error) override;
    std::unique_ptr<AudioDevice> OpenSound(std::string* why) override;
    bool SavePng(const Bitmap& picture, const std::filesystem::path& file,
                 std::string* error) override;
};

// Hands this backend to the engine (SdlLinked.cpp); true.
bool LinkSdlBackend();

}  // namespace engine
