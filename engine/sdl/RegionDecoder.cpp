#include "engine/sdl/RegionDecoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <utility>

namespace engine {

namespace {

constexpr int decoding_threads = 2;

// Whether every pixel of the rectangle of a 32-bit surface is fully opaque.
bool fully_opaque(SDL_Surface& surface, SDL_Rect rect) {
    const Uint32 alpha_mask = surface.format->Amask;
    if (alpha_mask == 0) return true;
    if (SDL_LockSurface(&surface) != 0) return false;
    bool opaque = true;
    for (int y = rect.y; opaque && y < rect.y + rect.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                          static_cast<ptrdiff_t>(y) * surface.pitch);
        for (int x = rect.x; x < rect.x + rect.w; ++x) {
            if ((row[x] & alpha_mask) != alpha_mask) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(&surface);
    return opaque;
}

// A cut made smaller by the detail, the frame's place in it scaled alike.
void scale_down(RegionDecoder::Cut& cut, float detail) {
    if (detail >= 1 || !cut.surface) return;
    const int w = cut.surface->w, h = cut.surface->h;
    const int sw = std::max(1, static_cast<int>(std::lround(w * detail)));
    const int sh = std::max(1, static_cast<int>(std::lround(h * detail)));
    SDL_Surface* smaller = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, cut.surface->format->format);
    if (!smaller || SDL_SoftStretchLinear(cut.surface, nullptr, smaller, nullptr) != 0) {
        SDL_FreeSurface(smaller);
        return;  // kept whole
    }
    auto along = [](int at, int whole, int scaled) {
        return static_cast<int>(std::lround(static_cast<double>(at) * scaled / whole));
    };
    const SDL_Rect f = cut.frame;
    const int x0 = along(f.x, w, sw), y0 = along(f.y, h, sh);
    cut.frame = {x0, y0, std::max(1, along(f.x + f.w, w, sw) - x0),
                 std::max(1, along(f.y + f.h, h, sh) - y0)};
    SDL_FreeSurface(cut.surface);
    cut.surface = smaller;
    // Its edge may now mix in the border's pixels.
    cut.opaque = cut.opaque && fully_opaque(*cut.surface, cut.frame);
}

// The frame at (x, y, w, h) of an image, with its border, as a surface of its own in the format.
RegionDecoder::Cut cut_from(SDL_Surface& image, int x, int y, int w, int h, Uint32 format) {
    RegionDecoder::Cut out;
    const RegionCut cut = region_cut(x, y, w, h, image.w, image.h);
    out.frame = {cut.frame_x, cut.frame_y, cut.frame_width, cut.frame_height};
    if (cut.frame_width <= 0 || cut.frame_height <= 0) return out;
    out.surface = SDL_CreateRGBSurfaceWithFormat(0, cut.width, cut.height, 32, format);
    if (!out.surface) return out;
    SDL_SetSurfaceBlendMode(&image, SDL_BLENDMODE_NONE);
    SDL_Rect source{cut.x, cut.y, cut.width, cut.height};
    SDL_Rect to{0, 0, cut.width, cut.height};
    SDL_BlitSurface(&image, &source, out.surface, &to);
    out.opaque = fully_opaque(*out.surface, out.frame);
    return out;
}

// The part of a frame from the frame's own file, which holds the frame with the border it has in the
// sheet; nothing when the file cannot be read or does not hold the part.
RegionDecoder::Cut cut_from_frame_file(const std::filesystem::path& file, const FrameBox& frame,
                                       const RegionDecoder::Ask& ask, Uint32 format) {
    SDL_Surface* image = IMG_Load(file.c_str());
    if (!image) return {};
    // Within its file the frame starts after the border, which it has where the sheet has one.
    const int x = ask.x - frame.x + (frame.x > 0 ? 1 : 0), y = ask.y - frame.y + (frame.y > 0 ? 1 : 0);
    const RegionCut cut = region_cut(x, y, ask.width, ask.height, image->w, image->h);
    RegionDecoder::Cut out;
    if (cut.frame_width == ask.width && cut.frame_height == ask.height)
        out = cut_from(*image, x, y, ask.width, ask.height, format);
    SDL_FreeSurface(image);
    return out;
}

}  // namespace

RegionDecoder::RegionDecoder(Uint32 pixel_format) : format_(pixel_format) {}

RegionDecoder::~RegionDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queued_.clear();
    }
    wake_.notify_all();
    for (auto& thread : threads_) thread.join();
    for (Job& job : done_) {
        for (Cut& cut : job.cuts) SDL_FreeSurface(cut.surface);
    }
}

void RegionDecoder::add(Job job) {
    // A region that a frame's file holds is a job of its own, ready as soon as it is decoded; the rest
    // of the sheet's regions share one decode of the whole sheet.
    const std::vector<FrameBox>& files = frame_files(job.sheet);
    std::vector<Job> jobs;
    Job rest{job.sheet, {}, job.detail, {}, {}};
    for (const Ask& ask : job.asks) {
        if (std::any_of(files.begin(), files.end(), [&](const FrameBox& f) { return f.holds(ask); })) {
            jobs.push_back({job.sheet, {ask}, job.detail, {}, {}});
        } else {
            rest.asks.push_back(ask);
        }
    }
    if (!rest.asks.empty()) jobs.push_back(std::move(rest));
    {
        std::lock_guard lock(mutex_);
        for (Job& one : jobs) queued_.push_back(std::move(one));
        if (threads_.empty()) {
            for (int i = 0; i < decoding_threads; ++i) threads_.emplace_back([this] { work(); });
        }
    }
    wake_.notify_all();
}

std::vector<RegionDecoder::Job> RegionDecoder::take_finished(bool wait_for_all) {
    std::unique_lock lock(mutex_);
    if (wait_for_all) finished_.wait(lock, [this] { return queued_.empty() && running_ == 0; });
    return std::exchange(done_, {});
}

bool RegionDecoder::idle() const {
    std::lock_guard lock(mutex_);
    return queued_.empty() && running_ == 0 && done_.empty();
}

void RegionDecoder::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        if (stopping_) return;
        Job job = std::move(queued_.front());
        queued_.pop_front();
        ++running_;
        lock.unlock();
        decode(job);
        lock.lock();
        --running_;
        done_.push_back(std::move(job));
        finished_.notify_all();
    }
}

const std::vector<FrameBox>& RegionDecoder::frame_files(const std::string& sheet) {
    std::lock_guard lock(listing_mutex_);
    auto [it, first] = listed_.try_emplace(sheet);
    if (!first) return it->second;
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(region_folder_of(sheet), failed)) {
        if (auto frame = frame_of_region_file(entry.path().filename().string())) it->second.push_back(*frame);
    }
    return it->second;
}

void RegionDecoder::decode(Job& job) {
    job.cuts.assign(job.asks.size(), Cut{});
    const std::vector<FrameBox>& files = frame_files(job.sheet);
    bool sheet_needed = false;
    for (size_t i = 0; i < job.asks.size(); ++i) {
        const Ask& ask = job.asks[i];
        auto holder =
            std::find_if(files.begin(), files.end(), [&](const FrameBox& f) { return f.holds(ask); });
        if (holder != files.end()) {
            const auto file = region_folder_of(job.sheet) / region_file_name(*holder);
            job.cuts[i] = cut_from_frame_file(file, *holder, ask, format_);
        }
        sheet_needed = sheet_needed || !job.cuts[i].surface;
    }
    if (!sheet_needed) {
        for (Cut& cut : job.cuts) scale_down(cut, job.detail);
        return;
    }
    // Regions without a sound file of their own are cut from the whole sheet.
    SDL_Surface* sheet = IMG_Load(job.sheet.c_str());
    if (!sheet) {
        job.error = IMG_GetError();
        return;
    }
    for (size_t i = 0; i < job.asks.size(); ++i) {
        if (job.cuts[i].surface) continue;
        const Ask& ask = job.asks[i];
        job.cuts[i] = cut_from(*sheet, ask.x, ask.y, ask.width, ask.height, format_);
    }
    SDL_FreeSurface(sheet);
    for (Cut& cut : job.cuts) scale_down(cut, job.detail);
}

}  // namespace engine
