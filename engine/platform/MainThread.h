#pragma once
// Hands work from any thread to the frame loop: posted work runs at the start of the next
// frame, in the order it was posted. Store and ad reports arrive this way.

#include <functional>

namespace engine {

class MainThread {
public:
    // Whether this build may run work on threads of its own: a browser build without threads
    // cannot, and does that work on the frame loop instead.
    static constexpr bool kHasWorkerThreads =
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        false;
#else
        true;
#endif

    // Safe from any thread.
    static void Post(std::function<void()> work);
    // Runs what has been posted so far (the engine calls it at the start of each frame);
    // returns how many ran. Work posted while it runs waits for the next call.
    static std::size_t RunPosted();
    // Drops pending work (a fresh test world).
    static void Clear();
};

}  // namespace engine
