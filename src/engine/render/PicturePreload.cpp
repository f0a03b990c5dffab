#include "engine/render/PicturePreload.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "engine/core/AssetStore.h"
#include "engine/render/PictureSize.h"
#include "engine/render/Texture.h"

namespace tl {

SDL_Surface* ToArgb8888(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    if (s->format->format == SDL_PIXELFORMAT_ABGR8888 && !(s->flags & SDL_PREALLOC) && !SDL_MUSTLOCK(s)) {
        // The decoders' RGBA (SVG, PNG with alpha): red and blue change places in the same pixels, so a
        // large picture is not held twice while it is decoded.
        SDL_Surface* argb =
            SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, s->w, s->h, 32, s->pitch, SDL_PIXELFORMAT_ARGB8888);
        if (argb) {
            for (int y = 0; y < s->h; ++y) {
                auto* row =
                    reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch);
                for (int x = 0; x < s->w; ++x) {
                    uint32_t p = row[x];
                    row[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
                }
            }
            // The new surface owns the pixels from now on, freed as they were allocated.
            argb->flags = (argb->flags & ~Uint32(SDL_PREALLOC)) | (s->flags & SDL_SIMD_ALIGNED);
            s->flags |= SDL_PREALLOC;
            SDL_FreeSurface(s);
            return argb;
        }
    }
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return conv;
}

bool IsSvgText(const void* data, size_t size) {
    std::string_view head(static_cast<const char*>(data), std::min<size_t>(size, 512));
    return head.find("<svg") != std::string_view::npos;
}

DecodedPicture DecodePicture(const void* data, size_t size, float scale) {
    DecodedPicture out;
    auto dims = PictureSize::Read(data, size);
    if (!dims || !dims->Acceptable()) return out;
    out.svg = IsSvgText(data, size);
    out.width = dims->width;
    out.height = dims->height;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return out;
    SDL_Surface* s = nullptr;
    if (out.svg && scale < 1 && dims->width > 0 && dims->height > 0) {
        s = IMG_LoadSizedSVG_RW(rw, std::max(1, int(std::ceil(dims->width * scale))),
                                std::max(1, int(std::ceil(dims->height * scale))));
        SDL_RWclose(rw);
    } else {
        s = IMG_Load_RW(rw, 1);
    }
    out.surface = ToArgb8888(s);
    return out;
}

namespace {

constexpr size_t kAhead = 8u << 20;

struct Job {
    std::string bytes;
    PicturePreload::Header header;
    float scale = 1;
    enum State { Queued, Decoding, Done } state = Queued;
    bool ahead = false;    // decoded by a worker before it was claimed, counted in Pool::held
    bool claimed = false;  // a loaded picture will take it
    bool dropped = false;  // let go while a worker decodes it: the worker frees it when done
    DecodedPicture result;
};

struct Pool {
    std::mutex m;
    std::condition_variable done;
    std::unordered_map<std::string, Job> jobs;
    std::deque<std::string> queue;  // in the order they were asked for: the order they are used in
    std::deque<std::string> later;  // decoded once the queue is done
    size_t held = 0;                // bytes of decoded pictures nobody took yet
    std::condition_variable room;
    std::vector<std::thread> workers;
    int active = 0;  // workers still taking jobs
    ~Pool() {
        {
            std::lock_guard lock(m);
            queue.clear();
            later.clear();
        }
        room.notify_all();
        for (auto& w : workers)
            if (w.joinable()) w.join();
        for (auto& [path, job] : jobs)
            if (job.result.surface) SDL_FreeSurface(job.result.surface);
    }
};

Pool& P() {
    static Pool p;
    return p;
}

size_t Bytes(const SDL_Surface* s) { return s ? size_t(s->pitch) * size_t(s->h) : 0; }

// A picture decoded ahead stops counting against the read-ahead's limit (taken, claimed or freed).
void Unhold(Pool& p, Job& job) {
    if (!job.ahead) return;
    p.held -= std::min(p.held, Bytes(job.result.surface));
    job.ahead = false;
    p.room.notify_all();
}

void Work() {
    auto& p = P();
    std::unique_lock lock(p.m);
    for (;;) {
        // Decoding runs only so far ahead of the takers: pictures held for later cost memory, at the
        // start-up's peak. Those a loaded picture claimed do not count: their first draw is near (the
        // scene that loaded them is about to show), and a draw that finds one not decoded waits for it.
        p.room.wait(lock, [&] { return (p.queue.empty() && p.later.empty()) || p.held < kAhead; });
        auto& from = p.queue.empty() ? p.later : p.queue;
        if (from.empty()) break;
        std::string path = std::move(from.front());
        from.pop_front();
        auto it = p.jobs.find(path);
        if (it == p.jobs.end() || it->second.state != Job::Queued) continue;
        Job& job = it->second;  // stays put: the map only loses entries under the lock, never this one
        job.state = Job::Decoding;
        lock.unlock();
        DecodedPicture d = DecodePicture(job.bytes.data(), job.bytes.size(), job.scale);
        lock.lock();
        if (job.dropped) {
            if (d.surface) SDL_FreeSurface(d.surface);
            p.jobs.erase(path);  // by name: a Start meanwhile may have moved the map's buckets
            continue;
        }
        job.result = d;
        job.bytes = {};
        job.state = Job::Done;
        if (d.surface && !job.claimed) {
            p.held += Bytes(d.surface);
            job.ahead = true;
        }
        p.done.notify_all();
    }
    --p.active;  // under the lock, with the queue seen empty: a later Start starts new workers
}

void JoinWorkers() {
    auto& p = P();
    for (auto& w : p.workers)
        if (w.joinable()) w.join();
    p.workers.clear();
}

}  // namespace

void PicturePreload::Start(const std::vector<std::string>& paths, Priority priority) {
#ifdef __EMSCRIPTEN__
    // No threads in the page: pictures decode when they are asked for (those loaded now are kept).
    (void)priority;
    for (auto& path : paths) Texture::KeepLoaded(path);
    return;
#endif
    auto& p = P();
    float scale = Texture::SvgScaleNow();
    // The decoders load their format libraries on first use: do that here, not in two threads at once.
    static const bool inited = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)inited;
    bool start = false;
    {
        std::lock_guard lock(p.m);
        for (auto it = paths.begin(); it != paths.end(); ++it) {
            if (p.jobs.count(*it)) continue;
            // Already loaded (the start screen shows it too): kept as it is, with the renderer's copy,
            // instead of decoded again for the next scene.
            if (Texture::KeepLoaded(*it)) continue;
            Job job;
            // Bytes a package holds are taken as they are: when they do not decode, Texture::Load
            // reads the picture again and falls back to the shipped one.
            bool found = AssetStore::LoadResolved(
                *it, {".png", ".svg", ".jpg"},
                [&](const std::string& file, const std::string& bytes, bool shipped, std::string*) {
                    job.bytes = bytes;
                    job.header.file = file;
                    job.header.shipped = shipped;
                    return true;
                });
            if (!found) continue;
            // A picture its header refuses is left to Texture::Load, which says why.
            auto dims = PictureSize::Read(job.bytes.data(), job.bytes.size());
            if (!dims || !dims->Acceptable() || dims->width <= 0 || dims->height <= 0) continue;
            job.header.width = dims->width;
            job.header.height = dims->height;
            job.header.svg = IsSvgText(job.bytes.data(), job.bytes.size());
            job.scale = scale;
            p.jobs[*it] = std::move(job);
            (priority == Later ? p.later : p.queue).push_back(*it);
        }
        start = !(p.queue.empty() && p.later.empty()) && p.active == 0;
    }
    if (!start) return;
    JoinWorkers();
    // A few: the window's renderer has its own threads.
    int n = int(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 3u));
    {
        std::lock_guard lock(p.m);
        p.active = n;
    }
    for (int i = 0; i < n; ++i) p.workers.emplace_back(Work);
}

DecodedPicture PicturePreload::Take(const std::string& path, float scale) {
    auto& p = P();
    std::unique_lock lock(p.m);
    auto it = p.jobs.find(path);
    if (it == p.jobs.end() || it->second.dropped) return {};
    Job& job = it->second;
    if (job.state == Job::Queued) {
        // Asked for before a worker got to it: decode it here rather than wait behind the others.
        job.state = Job::Decoding;
        lock.unlock();
        DecodedPicture d = DecodePicture(job.bytes.data(), job.bytes.size(), job.scale);
        lock.lock();
        job.result = d;
        job.state = Job::Done;
    }
    p.done.wait(lock, [&] { return job.state == Job::Done; });
    Unhold(p, job);
    DecodedPicture d = job.result;
    d.file = job.header.file;
    d.shipped = job.header.shipped;
    bool sameScale = job.scale == scale || !d.svg;
    p.jobs.erase(it);
    if (!sameScale && d.surface) {
        SDL_FreeSurface(d.surface);
        return {};
    }
    return d;
}

std::optional<PicturePreload::Header> PicturePreload::Claim(const std::string& path) {
    auto& p = P();
    std::lock_guard lock(p.m);
    auto it = p.jobs.find(path);
    if (it == p.jobs.end() || it->second.dropped) return std::nullopt;
    Job& job = it->second;
    job.claimed = true;
    Unhold(p, job);
    return job.header;
}

void PicturePreload::Drop() {
    auto& p = P();
    {
        std::lock_guard lock(p.m);
        p.queue.clear();
        p.later.clear();
    }
    p.room.notify_all();
    JoinWorkers();
    std::lock_guard lock(p.m);
    for (auto& [path, job] : p.jobs)
        if (job.result.surface) SDL_FreeSurface(job.result.surface);
    p.jobs.clear();
    p.held = 0;
    Texture::ReleaseKept();
}

void PicturePreload::DropUnclaimed() {
    auto& p = P();
    std::lock_guard lock(p.m);
    for (auto it = p.jobs.begin(); it != p.jobs.end();) {
        Job& job = it->second;
        if (job.claimed) {
            ++it;
            continue;
        }
        // A picture in a worker's hands is left to it, to free when it is done.
        if (job.state == Job::Decoding) {
            job.dropped = true;
            ++it;
            continue;
        }
        Unhold(p, job);
        if (job.result.surface) SDL_FreeSurface(job.result.surface);
        it = p.jobs.erase(it);
    }
    for (auto* q : {&p.queue, &p.later})
        std::erase_if(*q, [&](const std::string& path) { return !p.jobs.count(path); });
    p.room.notify_all();
}

size_t PicturePreload::waiting() {
    std::lock_guard lock(P().m);
    return size_t(std::count_if(P().jobs.begin(), P().jobs.end(), [](auto& j) { return !j.second.dropped; }));
}

}  // namespace tl
