#include "engine/sdl/WindowRenderer.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/core/FrameCosts.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/WindowInput.h"

namespace engine {

struct WindowRenderer::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
    WindowInput input;
    DrawList last_frame;
    bool video_ready = false;
    bool text_entry = true;  // SDL starts with text input on
    SDL_Rect text_entry_area{};

    // The system's text input (and input method) runs only while a field asks for it, and the input
    // method's candidates show at the field (in window coordinates).
    void want_text_entry(const Input& input) {
        if (input.text_entry_asked()) {
            const Input::Area& area = input.text_entry_area();
            const CanvasView view(pixel_width(), pixel_height());
            const Vec2 scale = pixels_per_point();
            const Vec2 top_left = view.to_pixels({area.min.x, area.max.y});
            const Vec2 bottom_right = view.to_pixels({area.max.x, area.min.y});
            const SDL_Rect rect{static_cast<int>(std::lround(top_left.x / scale.x)),
                                static_cast<int>(std::lround(top_left.y / scale.y)),
                                static_cast<int>(std::lround((bottom_right.x - top_left.x) / scale.x)),
                                static_cast<int>(std::lround((bottom_right.y - top_left.y) / scale.y))};
            if (!SDL_RectEquals(&rect, &text_entry_area) || !text_entry) {
                text_entry_area = rect;
                SDL_SetTextInputRect(&text_entry_area);
            }
        }
        if (input.text_entry_asked() == text_entry) return;
        text_entry = input.text_entry_asked();
        if (text_entry) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }

    int pixel_width() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return w;
    }
    int pixel_height() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return h;
    }

    ~Impl() {
        painter.reset();  // its textures belong to the renderer
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (video_ready) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Vec2 pixels_per_point() const {
        int pw, ph, ww, wh;
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        SDL_GetWindowSize(window, &ww, &wh);
        return {ww > 0 ? float(pw) / ww : 1.0f, wh > 0 ? float(ph) / wh : 1.0f};
    }
};

WindowRenderer::WindowRenderer(WindowOptions options) : impl_(std::make_unique<Impl>()) {
    // The system back button arrives as a key instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The painter's frame is made for SDL's software renderer (our own mesh filler, unblended opaque
    // copies), which draws every scene within a frame at the window's size. Without a GPU, SDL's OpenGL
    // renderer is the GL driver's software rasteriser instead: slower than ours on these frames (most
    // of a tour's frames over 20 ms under X) and about 75 MB of its own. The window's surface goes to
    // the X server through shared memory, never through GL (SDL would load GL just to ask whether GL
    // is fast). An SDL_RENDER_DRIVER or SDL_FRAMEBUFFER_ACCELERATION in the environment still decides.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    impl_->video_ready = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!impl_->video_ready) throw std::runtime_error(std::string("window: ") + SDL_GetError());
    impl_->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl_->window) throw std::runtime_error(std::string("window: ") + SDL_GetError());
    Uint32 flags = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, flags);
    if (!impl_->renderer) throw std::runtime_error(std::string("window renderer: ") + SDL_GetError());
    // A window never holds a frame back for a decode: it shows the last frame again meanwhile.
    // A software renderer draws into the window's surface, which its meshes are then filled into.
    std::function<SDL_Surface*()> software_target;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(impl_->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        SDL_Window* window = impl_->window;
        software_target = [window] { return SDL_GetWindowSurface(window); };
    }
    impl_->painter =
        std::make_unique<Painter>(impl_->renderer, TextureStore::Wait::for_none, std::move(software_target));
}

WindowRenderer::~WindowRenderer() = default;

int WindowRenderer::pixel_width() const { return impl_->pixel_width(); }

int WindowRenderer::pixel_height() const { return impl_->pixel_height(); }

WindowArea WindowRenderer::text_entry_area() const {
    const SDL_Rect& r = impl_->text_entry_area;
    return {r.x, r.y, r.w, r.h};
}

void WindowRenderer::present(const DrawList& list) {
    impl_->last_frame = list;
    impl_->painter->paint(list, pixel_width(), pixel_height());
    const TimedCost timed(FrameCost::present);
    SDL_RenderPresent(impl_->renderer);
}

bool WindowRenderer::save_png(const std::string& path, std::string& error) {
    try {
        OffscreenRenderer offscreen(pixel_width(), pixel_height());
        offscreen.present(impl_->last_frame);
        return offscreen.save_png(path, error);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

void WindowRenderer::wait_for_events(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

bool WindowRenderer::pump_events(Engine& engine) {
    bool open = true;
    impl_->want_text_entry(engine.input());
    engine.set_screen_size({float(pixel_width()), float(pixel_height())});
    CanvasView view(pixel_width(), pixel_height());
    Vec2 pixels_per_point = impl_->pixels_per_point();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                engine.set_application_paused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                engine.set_application_paused(false);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.set_application_paused(true);
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) engine.set_application_paused(false);
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    view = CanvasView(pixel_width(), pixel_height());
                    pixels_per_point = impl_->pixels_per_point();
                    engine.set_screen_size({float(pixel_width()), float(pixel_height())});
                }
                break;
            default:
                for (InputEvent& e : impl_->input.translate(event, view, pixels_per_point))
                    engine.input().push(std::move(e));
                break;
        }
    }
    return open;
}

}  // namespace engine
