/*
 * Shares the renderers' serial counter, so their sort units never collide.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/Renderer.h"

namespace engine {

SortingGroup::SortingGroup() : serial_(NextDrawSerial()) {}

}  // namespace engine
