#pragma once
// Reads the pictures of atlas pages ahead of their first drawing, off the frame thread: when a
// scene starts, the drawing device hands over the pages that scene draws (SheetTable) and a
// worker reads them one by one while the frames go on; the device takes each as it is ready
// and puts it on the screen's memory on the frame thread, a few a frame. A page wanted for
// drawing before its turn is read at once where it is wanted (the worker skips it); one the
// worker is reading is waited for.
//
// Where the platform gives no second thread (a browser page without them), the same reading
// happens on the frame thread, one page a frame (Pump), so no frame waits for them all.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

class PageLoader {
public:
    // A picture read, or why it could not be.
    struct Result {
        std::optional<Bitmap> picture;
        std::string error;
    };

    static constexpr bool kHasWorkerThread =
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        false;
#else
        true;
#endif

    explicit PageLoader(bool ownThread = kHasWorkerThread);
    ~PageLoader();
    PageLoader(const PageLoader&) = delete;
    PageLoader& operator=(const PageLoader&) = delete;

    // Reads these files next, in this order, after what is queued already.
    void Queue(const std::vector<std::filesystem::path>& files);
    // Forgets what is queued and not started, and what was read and not taken.
    void Drop();
    // The file's picture: the one read ahead, waited for while it is being read, or read now.
    [[nodiscard]] Result Take(const std::filesystem::path& file);
    // The pictures read ahead and not taken yet, at most `count`, in the order they were queued.
    [[nodiscard]] std::vector<std::pair<std::filesystem::path, Result>> TakeReady(
        std::size_t count);
    // Without a worker: reads the next queued file (the frame loop calls it once a frame).
    void Pump();
    // Files queued or being read.
    [[nodiscard]] std::size_t pending() const;

private:
    void Work();
    // Reads the first queued file; the lock is let go while it is read.
    void ReadNext(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::filesystem::path> queue_;
    std::optional<std::filesystem::path> reading_;
    std::vector<std::pair<std::filesystem::path, Result>> ready_;
    unsigned dropped_ = 0;  // how many times Drop was called: a read begun before is not kept
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
