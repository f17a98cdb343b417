#pragma once
// A piece of the engine that takes part in every frame at fixed points: input before the
// game's updates, physics after the routines, drawing after LateUpdate.

namespace engine {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    virtual void BeginFrame() {}     // after posted work: poll the window and input
    virtual void Physics() {}        // after the routines: trigger contacts
    virtual void Render() {}         // after LateUpdate
    virtual void EndFrame() {}       // after destroys and the scene change
    virtual void OnSceneLoaded() {}  // a new scene has just been built
};

}  // namespace engine
