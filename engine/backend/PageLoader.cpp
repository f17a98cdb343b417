/*
 * Moves picture files through three stages: queue_ holds what waits, reading_ the one file being
 * read, ready_ the results nobody has taken. All three are guarded by mutex_, which is let go for
 * the read itself, so callers are not held up by the disk. The worker (Work) and the frame thread
 * (Pump) both go through ReadNext, and so follow the same rules. changed_ wakes the worker for new
 * files or the end, and wakes Take when a read finishes.
 */
#include "engine/backend/PageLoader.h"

#include <algorithm>

#include "engine/backend/PictureFile.h"

namespace engine {
namespace {

PageLoader::Result ReadFile(const std::filesystem::path& file) {
    PageLoader::Result result;
    result.picture = PictureFile::Read(file, &result.error);
    return result;
}

}  // namespace

PageLoader::PageLoader(bool ownThread) {
    if (ownThread) worker_ = std::thread([this] { Work(); });
}

PageLoader::~PageLoader() {
    {
        std::lock_guard<std::mutex> hold(mutex_);
        // Set under the lock, or the worker could test its condition, miss the wake and sleep on
        // while join waits for it. A read already begun is finished first.
        stopping_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void PageLoader::Queue(const std::vector<std::filesystem::path>& files) {
    {
        std::lock_guard<std::mutex> hold(mutex_);
        for (const std::filesystem::path& file : files) {
            bool known = reading_ == file ||
                         std::find(queue_.begin(), queue_.end(), file) != queue_.end() ||
                         std::any_of(ready_.begin(), ready_.end(),
                                     [&](const auto& done) { return done.first == file; });
            if (!known) queue_.push_back(file);
        }
    }
    changed_.notify_all();
}

void PageLoader::Drop() {
    std::lock_guard<std::mutex> hold(mutex_);
    queue_.clear();
    ready_.clear();
    ++dropped_;
}

PageLoader::Result PageLoader::Take(const std::filesystem::path& file) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (auto queued = std::find(queue_.begin(), queue_.end(), file); queued != queue_.end())
        queue_.erase(queued);
    // Returns at once unless this very file is being read; a read of another file is not waited
    // for.
    changed_.wait(lock, [&] { return reading_ != file; });
    auto done = std::find_if(ready_.begin(), ready_.end(),
                             [&](const auto& entry) { return entry.first == file; });
    if (done != ready_.end()) {
        Result result = std::move(done->second);
        ready_.erase(done);
        return result;
    }
    // Let go before reading here, so that the worker can go on with its queue meanwhile.
    lock.unlock();
    return ReadFile(file);
}

std::vector<std::pair<std::filesystem::path, PageLoader::Result>> PageLoader::TakeReady(
    std::size_t count) {
    std::lock_guard<std::mutex> hold(mutex_);
    // Keeps the iterators below inside ready_: asked for 5 with 2 ready, it takes 2.
    count = std::min(count, ready_.size());
    std::vector<std::pair<std::filesystem::path, Result>> taken(
        std::make_move_iterator(ready_.begin()), std::make_move_iterator(ready_.begin() + count));
    ready_.erase(ready_.begin(), ready_.begin() + count);
    return taken;
}

void PageLoader::Pump() {
    if (worker_.joinable()) return;
    std::unique_lock<std::mutex> lock(mutex_);
    if (!queue_.empty()) ReadNext(lock);
}

std::size_t PageLoader::pending() const {
    std::lock_guard<std::mutex> hold(mutex_);
    return queue_.size() + (reading_ ? 1 : 0);
}

void PageLoader::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        ReadNext(lock);
    }
}

void PageLoader::ReadNext(std::unique_lock<std::mutex>& lock) {
    reading_ = queue_.front();
    queue_.pop_front();
    // A copy, because reading_ is cleared before the path is stored with its result.
    const std::filesystem::path file = *reading_;
    const unsigned dropped = dropped_;
    lock.unlock();
    Result result = ReadFile(file);
    lock.lock();
    reading_.reset();
    // If Drop raised the count from 0 to 1 during the read, 0 no longer equals 1 and the result is
    // thrown away.
    if (!stopping_ && dropped == dropped_) ready_.emplace_back(file, std::move(result));
    changed_.notify_all();
}

}  // namespace engine
