// The entry of the window and sound module (liblastline_sdl.so): the program looks it up by
// name once it has loaded the module (SdlBackend.h).

#include "engine/backend/SdlLibraries.h"

extern "C" __attribute__((visibility("default"))) engine::SdlBackend* LastlineSdlBackend() {
    return &engine::SdlLibraries::Instance();
}
