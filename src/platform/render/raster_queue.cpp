/*
 * Rasterises pictures on worker threads and hands the surfaces over by key. A job moves from
 * queued_ through running_ to finished_, and takeFinished or take removes it from there. One mutex
 * guards these containers, and is released while a picture is rasterised so that other calls are
 * not held up. wake_ tells workers about new jobs or the stop, and done_ tells take that a running
 * job has ended.
 */
#include "platform/render/raster_queue.h"
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>

namespace qv {

static constexpr int kMaxSide = 4096;

static SDL_Surface* loadSvg(const std::string& svg, int width, int height) {
    // The stream reads the string's memory in place, so `svg` must outlive it; it is closed before
    // returning.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* out = IMG_LoadSizedSVG_RW(rw, width, height);  // leaves the stream to its caller
    SDL_RWclose(rw);
    return out;
}

/// In the target's own format, blits take the renderer's fast paths.
static SDL_Surface* inTargetFormat(SDL_Surface* surface) {
    // Takes ownership of `surface`: it is freed once converted, or returned unchanged if the
    // conversion fails.
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
        SDL_FreeSurface(surface);
        return converted;
    }
    return surface;
}

static SDL_Surface* rasterise(const RasterJob& job) {
    if (!job.svg) return IMG_Load(job.file.c_str());
    // Asked for by one side, the picture keeps its proportions and the other side comes out at
    // least as large as needed, so a stretched sprite stays sharp both ways.
    const bool byWidth = float(job.width) / float(job.height) > job.aspect;
    // A 200 x 100 box with aspect 1 has ratio 2 > 1, so width binds and the picture comes out 200
    // x 200, covering the box.
    SDL_Surface* surface = byWidth ? loadSvg(*job.svg, job.width, 0) : loadSvg(*job.svg, 0, job.height);
    // Very long pictures asked for by one side could come out huge; keep them in bounds.
    if (surface && (surface->w > kMaxSide || surface->h > kMaxSide)) {
        SDL_FreeSurface(surface);
        surface = loadSvg(*job.svg, std::min(job.width, kMaxSide), std::min(job.height, kMaxSide));
    }
    return surface;
}

SDL_Surface* rasteriseJob(const RasterJob& job) { return inTargetFormat(rasterise(job)); }

RasterQueue::RasterQueue(int threads) : maxThreads_(std::max(1, threads)) {}

RasterQueue::~RasterQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queued_.clear();
    }
    wake_.notify_all();
    // Joined without the lock, since a worker must take the mutex again to end its job. Afterwards
    // no worker is left to touch finished_, so the loop below needs no lock.
    for (auto& t : threads_) t.join();
    for (auto& [key, surface] : finished_)
        if (surface) SDL_FreeSurface(surface);
}

void RasterQueue::submit(RasterJob job) {
    {
        std::lock_guard lock(mutex_);
        // A reference into `job`, so it must not be used once the job is moved into the queue.
        const std::string& key = job.key;
        if (finished_.count(key) || running_.count(key)) return;
        if (std::any_of(queued_.begin(), queued_.end(), [&](const RasterJob& j) { return j.key == key; })) return;
        // Each running_ entry belongs to one worker, so the unsigned subtraction below can't wrap.
        // With two workers, one of them busy, a second queued job exceeds the one idle worker and
        // starts another thread.
        queued_.push_back(std::move(job));
        // One worker per queued job up to the limit; idle ones wait for the next.
        if (int(threads_.size()) < maxThreads_ && queued_.size() > threads_.size() - running_.size())
            threads_.emplace_back([this] { work(); });
    }
    wake_.notify_one();
}

bool RasterQueue::has(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return finished_.count(key) || running_.count(key) ||
           std::any_of(queued_.begin(), queued_.end(), [&](const RasterJob& j) { return j.key == key; });
}

std::vector<RasterQueue::Finished> RasterQueue::takeFinished() {
    std::vector<Finished> out;
    std::lock_guard lock(mutex_);
    // Surfaces pass to the caller in key order, not in the order they finished; failed pictures
    // come along as nullptr.
    for (auto& [key, surface] : finished_) out.push_back({key, surface});
    finished_.clear();
    return out;
}

SDL_Surface* RasterQueue::take(const std::string& key) {
    std::unique_lock lock(mutex_);
    auto queued = std::find_if(queued_.begin(), queued_.end(), [&](const RasterJob& j) { return j.key == key; });
    if (queued != queued_.end()) {
        // Out of the queue, the job can't be picked up by a worker as well; its surface goes
        // straight to the caller without passing through finished_.
        RasterJob job = std::move(*queued);
        queued_.erase(queued);
        lock.unlock();
        return rasteriseJob(job);
    }
    // Holds at once for a key that isn't running, so an unknown key doesn't block.
    done_.wait(lock, [&] { return !running_.count(key); });
    auto it = finished_.find(key);
    if (it == finished_.end()) return nullptr;
    SDL_Surface* surface = it->second;
    finished_.erase(it);
    return surface;
}

void RasterQueue::clear() {
    std::lock_guard lock(mutex_);
    queued_.clear();
    // Workers are using these jobs outside the lock, so they are only marked; work() frees the
    // surface when it sees the mark.
    for (auto& [key, dropped] : running_) dropped = true;
    for (auto& [key, surface] : finished_)
        if (surface) SDL_FreeSurface(surface);
    finished_.clear();
}

void RasterQueue::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
        if (stopping_) return;
        RasterJob job = std::move(queued_.front());
        queued_.pop_front();
        // Recorded before unlocking, so submit, has and take never find the key missing between
        // queue and result.
        running_[job.key] = false;
        lock.unlock();
        SDL_Surface* surface = rasteriseJob(job);
        lock.lock();
        bool dropped = running_[job.key];
        running_.erase(job.key);
        if (dropped || stopping_) {
            if (surface) SDL_FreeSurface(surface);
        } else {
            // A null surface is filed too, so that a failure reaches the taker.
            finished_[job.key] = surface;
        }
        // Wakes every waiter, as each may want a different key, and also after a drop, so that
        // take can return nullptr.
        done_.notify_all();
    }
}

} // namespace qv
