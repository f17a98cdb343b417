// A program that links the window and sound backend in (a test, a benchmark, the browser
// build) hands it to the engine: at its start when it links these objects itself, or when it
// calls LinkSdlBackend (a library that holds them, as the tests' support does).

#include "engine/backend/SdlLibraries.h"

namespace engine {

bool LinkSdlBackend() {
    SdlBackend::Use(&SdlLibraries::Instance());
    return true;
}

namespace {

[[maybe_unused]] const bool kHandedOver = LinkSdlBackend();

}  // namespace
}  // namespace engine
