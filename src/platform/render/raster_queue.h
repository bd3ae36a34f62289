#pragma once
// Pictures rasterised away from the main thread. A job makes a surface (an SVG at a size, or a
// PNG at its own); worker threads take jobs in the order given, and the main thread picks the
// finished surfaces up to make textures of them (textures belong to the main thread). A job
// the main thread needs at once is run there if no worker has started it yet.
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace qv {

struct RasterJob {
    std::string key;                          ///< what the result is filed under
    std::shared_ptr<const std::string> svg;   ///< the SVG document; null for a PNG
    std::string file;                         ///< the PNG file
    float aspect = 0;                         ///< the SVG's width / height (known, > 0)
    int width = 0, height = 0;                ///< the SVG's pixel box to cover
};

/// Makes the surface of one job on the calling thread, in the textures' format (ARGB8888);
/// nullptr when the picture can't be read. An SVG keeps its proportions and covers `width` x
/// `height` (the side that binds is asked for alone, the other comes out at least as large),
/// within 4096 pixels a side.
SDL_Surface* rasteriseJob(const RasterJob& job);

class RasterQueue {
public:
    /// `threads` workers at most, started on the first job.
    explicit RasterQueue(int threads);
    /// Stops the workers (a running job is finished) and frees every surface not taken.
    ~RasterQueue();
    RasterQueue(const RasterQueue&) = delete;
    RasterQueue& operator=(const RasterQueue&) = delete;

    /// Queues a job; one whose key is queued, running or finished already is ignored.
    void submit(RasterJob job);
    /// The job under `key` is queued, running or finished and not taken.
    bool has(const std::string& key) const;
    struct Finished {
        std::string key;
        SDL_Surface* surface;  ///< the taker's to free; nullptr when the picture failed
    };
    /// Every finished job, taken.
    std::vector<Finished> takeFinished();
    /// The surface of the job under `key`, taken: waits for a worker that runs it, or runs it
    /// here when it is still queued. Not known: returns nullptr at once.
    SDL_Surface* take(const std::string& key);
    /// Drops every queued job and frees every finished surface; running jobs are dropped as
    /// they end.
    void clear();

private:
    void work();

    const int maxThreads_;
    std::vector<std::thread> threads_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<RasterJob> queued_;
    std::map<std::string, bool> running_;       // key -> dropped while running
    std::map<std::string, SDL_Surface*> finished_;
    bool stopping_ = false;
};

} // namespace qv
