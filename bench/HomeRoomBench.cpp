// The real home room with both pets: frames headless, a simulated stretch of
// game time, and frames drawn in software at 1080 x 1920 beside a bare SDL2
// loop drawing the same sprites.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Goals.h"
#include "RoomSetup.h"
#include "engine/render/CanvasView.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/OffscreenRenderer.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

const RoomSetup& room() {
    static RoomSetup setup;
    return setup;
}

// The room after its first second, its title tapped away as a player does.
std::unique_ptr<app::GameHost> open_room() {
    auto host = room().start();
    engine::Engine& engine = host->engine();
    engine.run_seconds(1);
    if (engine::GameObject* title = engine.find("title")) {
        engine.input().press(title->world_center());
        engine.step();
        engine.input().release(title->world_center());
        engine.step();
    }
    engine.run_seconds(1);
    return host;
}

void BM_HomeRoomFrameHeadless(benchmark::State& state) {
    auto host = open_room();
    auto counts = count_tree(host->engine());
    for (auto _ : state) host->engine().step();
    state.counters["objects"] = counts.objects;
    state.counters["active"] = counts.active;
    state.counters["components"] = counts.components;
}
BENCHMARK(BM_HomeRoomFrameHeadless)->Unit(benchmark::kMicrosecond);

// Game seconds simulated headless; a whole day with FENLOWE_BENCH_DAY=1.
double simulated_seconds() {
    const char* day = std::getenv("FENLOWE_BENCH_DAY");
    return day && std::string(day) == "1" ? 86400 : 3600;
}

void BM_SimulatedGameTime(benchmark::State& state) {
    const int frames = static_cast<int>(simulated_seconds() * engine::Clock::default_frames_per_second);
    for (auto _ : state) {
        state.PauseTiming();
        auto host = open_room();
        std::vector<double> frame_us;
        frame_us.reserve(static_cast<size_t>(frames));
        int commits = 0;
        host->engine().prefs().set_commit_hook([&commits] { ++commits; });
        state.ResumeTiming();
        const auto start = Clock::now();
        for (int i = 0; i < frames; ++i) {
            const auto before = Clock::now();
            host->engine().step();
            frame_us.push_back(micros(Clock::now() - before));
        }
        const double wall_seconds = micros(Clock::now() - start) / 1e6;
        state.PauseTiming();
        host->engine().prefs().set_commit_hook({});
        const double commits_a_second = commits / simulated_seconds();
        state.counters["commits_a_second"] = commits_a_second;
        // The pets live through the stretch: a need tick a second for both, and their actions now and then.
        record_against("store commits a game second (need ticks and actions)", commits_a_second, "", 1.2);
        std::sort(frame_us.begin(), frame_us.end());
        const double p99 = frame_us[frame_us.size() * 99 / 100];
        const double median = frame_us[frame_us.size() / 2];
        const double real_time = simulated_seconds() / wall_seconds;
        state.counters["x_real_time"] = real_time;
        state.counters["median_us"] = median;
        state.counters["p99_us"] = p99;
        state.counters["max_us"] = frame_us.back();
        record_against("headless simulation (x real time)", real_time, "x", 2000, true);
        record_against("  a game day at that speed", 86400 / real_time, "s", 45);
        record_against("update per frame, p99", p99, "us", 1000);
        record({"update per frame, median / max", median, "us",
                "max " + std::to_string(static_cast<int>(frame_us.back())) + " us", true});
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SimulatedGameTime)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same sprites blitted by a bare SDL2 loop: their atlas regions copied to
// the same pixel rectangles of a software renderer, nothing else.
class BareLoop {
  public:
    explicit BareLoop(const engine::DrawList& list) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        const engine::CanvasView view(1080, 1920);
        for (const auto& c : list.commands()) {
            const engine::SpriteData* sprite = c.sprite.data();
            if (c.kind != engine::DrawCommand::Kind::image || !sprite || sprite->placeholder) continue;
            SDL_Texture* texture = texture_of(sprite->texture);
            if (!texture) continue;
            const engine::Vec2 p0 = view.to_pixels(c.transform.apply({c.rect_min.x, c.rect_max.y}));
            const engine::Vec2 p1 = view.to_pixels(c.transform.apply({c.rect_max.x, c.rect_min.y}));
            blits_.push_back(
                {texture,
                 {sprite->x, sprite->y, sprite->width, sprite->height},
                 {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x), std::abs(p1.y - p0.y)}});
        }
    }
    ~BareLoop() {
        for (auto& [path, texture] : textures_) SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    void draw() {
        SDL_SetRenderDrawColor(renderer_, 255, 250, 240, 255);
        SDL_RenderClear(renderer_);
        for (const auto& b : blits_) SDL_RenderCopyF(renderer_, b.texture, &b.source, &b.target);
        SDL_RenderFlush(renderer_);
    }
    size_t sprites() const { return blits_.size(); }

  private:
    struct Blit {
        SDL_Texture* texture;
        SDL_Rect source;
        SDL_FRect target;
    };
    SDL_Texture* texture_of(const std::string& path) {
        if (auto it = textures_.find(path); it != textures_.end()) return it->second;
        SDL_Texture* texture = nullptr;
        if (SDL_Surface* image = IMG_Load(path.c_str())) {
            texture = SDL_CreateTextureFromSurface(renderer_, image);
            SDL_FreeSurface(image);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
        textures_[path] = texture;
        return texture;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::map<std::string, SDL_Texture*> textures_;
    std::vector<Blit> blits_;
};

// The frame's sprites drawn from their atlases, without its texts and cards:
// what the bare loop draws too.
engine::DrawList sprites_only(const engine::DrawList& list) {
    engine::DrawList sprites;
    for (const auto& c : list.commands()) {
        const engine::SpriteData* sprite = c.sprite.data();
        if (c.kind == engine::DrawCommand::Kind::image && sprite && !sprite->placeholder) sprites.add(c);
    }
    return sprites;
}

// The room's whole frame (update and drawing), and its sprites drawn by the
// engine and by the bare loop frame by frame in turn, so that a busy machine
// slows them alike.
void BM_DrawingBesideBareSdl(benchmark::State& state) {
    auto host = open_room();
    engine::OffscreenRenderer renderer(1080, 1920);
    engine::OffscreenRenderer sprite_renderer(1080, 1920);
    const engine::DrawList first = engine::build_draw_list(host->engine());
    BareLoop bare(first);
    renderer.present(first);
    sprite_renderer.present(sprites_only(first));
    bare.draw();
    double frame_us = 0, ours_us = 0, bare_us = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        host->engine().step();
        const engine::DrawList list = engine::build_draw_list(host->engine());
        renderer.present(list);
        auto sprites_start = Clock::now();
        sprite_renderer.present(sprites_only(list));
        auto bare_start = Clock::now();
        bare.draw();
        auto bare_end = Clock::now();
        frame_us += micros(sprites_start - start);
        ours_us += micros(bare_start - sprites_start);
        bare_us += micros(bare_end - bare_start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_ms"] = frame_us / n / 1000;
    state.counters["sprites_ms"] = ours_us / n / 1000;
    state.counters["bare_ms"] = bare_us / n / 1000;
    state.counters["ratio"] = ours_us / bare_us;
    state.counters["sprites"] = static_cast<double>(bare.sprites());
    state.counters["draws"] = static_cast<double>(first.commands().size());
    record_against("software drawing 1080x1920, sprites / bare SDL2 loop", ours_us / bare_us, "x", 1.10);
    record({"  the same sprites: engine", ours_us / n / 1000, "ms", "", true});
    record({"  sprites", static_cast<double>(bare.sprites()), "", "", true});
    record({"  the same sprites: bare SDL2 loop", bare_us / n / 1000, "ms", "", true});
    record_against("the room's whole frame drawn", frame_us / n / 1000, "ms", 25);
    record({"  its draws", static_cast<double>(first.commands().size()), "", "", true});
}
BENCHMARK(BM_DrawingBesideBareSdl)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

}  // namespace bench
