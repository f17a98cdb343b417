/*
 * Answers from the current render system, or with a fixed size when there is none.
 */
#include "engine/render/Screen.h"

#include "engine/render/Letterbox.h"
#include "engine/render/RenderSystem.h"

namespace engine {

PixelSize Screen::size() {
    RenderSystem* system = RenderSystem::Current();
    return system ? system->screenSize() : kHeadlessSize;
}

Rect Screen::gameArea() {
    return Letterbox::Fit(size());
}

}  // namespace engine
