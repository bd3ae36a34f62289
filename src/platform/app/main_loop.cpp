#include "platform/app/main_loop.h"
#include "platform/app/back_key.h"
#include "platform/app/runtime.h"
#include "platform/app/script_runner.h"
#include "platform/store/preferences.h"
#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace qv {

void runHeadless(Runtime& runtime, ScriptRunner* script, const AppOptions& options) {
    const float dt = kHeadlessFrameTime;
    if (script) {
        while (script->beforeFrame(dt)) {
            runtime.frame(dt);
            if (runtime.world().quitRequested()) {
                script->stop("the game quit");
                return;
            }
        }
        return;
    }
    // Counted in frames rather than game time, so a run ends even while the time scale is 0.
    const long frames = std::lround(options.seconds / double(dt));
    for (long i = 0; i < frames && !runtime.world().quitRequested(); ++i) runtime.frame(dt);
}

namespace {

/// Turns SDL's events into the pointer, the back key and the window's life.
class EventPump {
public:
    explicit EventPump(Runtime& runtime) : rt_(runtime) {}
    bool running = true;

    void poll() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
    }

private:
    void handle(const SDL_Event& e) {
        Pointer& pointer = rt_.pointer();
        switch (e.type) {
        case SDL_QUIT: running = false; break;
        case SDL_APP_TERMINATING:
            rt_.store().save();
            running = false;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            // A phone may end a backgrounded app without another word: save now, draw nothing.
            rt_.store().save();
            rt_.setDrawing(false);
            rt_.world().trace().emit("app_background");
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            rt_.setDrawing(true);
            rt_.requestRedraw();
            rt_.world().trace().emit("app_foreground");
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int w = 0, h = 0;
                SDL_GetRendererOutputSize(SDL_GetRenderer(rt_.window()), &w, &h);
                rt_.resize(w, h);
                rt_.requestRedraw();
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                // The window system lost the picture under a still screen: draw it again.
                rt_.requestRedraw();
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && pointer.held()) {
                // The release may never reach us; don't leave a press hanging.
                pointer.release(pointer.position());
                fingerDown_ = false;
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) rt_.backKey().press();
            else if (e.key.keysym.sym == SDLK_F11) toggleFullScreen();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                pointer.press({float(e.button.x), float(e.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                pointer.release({float(e.button.x), float(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) pointer.moveTo({float(e.motion.x), float(e.motion.y)});
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID)
                pointer.scroll(float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
            break;
        // The first finger down is the pointer until it lifts; other fingers are ignored.
        case SDL_FINGERDOWN:
            if (!fingerDown_) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                pointer.press(fingerPoint(e));
            }
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == finger_) pointer.moveTo(fingerPoint(e));
            break;
        case SDL_FINGERUP:
            if (fingerDown_ && e.tfinger.fingerId == finger_) {
                fingerDown_ = false;
                pointer.release(fingerPoint(e));
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: rt_.requestRedraw(); break;
        default: break;
        }
    }

    Vec2 fingerPoint(const SDL_Event& e) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(rt_.window(), &w, &h);
        return {e.tfinger.x * float(w), e.tfinger.y * float(h)};
    }

    void toggleFullScreen() {
        SDL_Window* win = rt_.window();
        bool full = SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(win, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    Runtime& rt_;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
};

} // namespace

void runWindowed(Runtime& runtime, ScriptRunner* script, const AppOptions& options) {
    EventPump events(runtime);
    const double frequency = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double elapsed = 0;
    float dt = kHeadlessFrameTime;  // the first frame has no previous one to measure
    while (true) {
        events.poll();
        if (!events.running) {
            if (script) script->stop("the window was closed");
            break;
        }
        if (script && !script->beforeFrame(dt)) break;
        runtime.frame(dt);
        elapsed += dt;
        if (runtime.world().quitRequested()) {
            if (script) script->stop("the game quit");
            break;
        }
        if (!script && options.secondsGiven && elapsed + dt * 0.5 >= options.seconds) break;
        // Some renderers ignore vsync, and nothing waits for it while nothing is drawn:
        // hold the loop to 60 frames a second at most. A held frame was not shown, so the
        // next one, which may show the scene in place, follows at once.
        double spent = double(SDL_GetPerformanceCounter() - last) / frequency;
        if (!runtime.frameHeld() && spent < kHeadlessFrameTime)
            SDL_Delay(Uint32((kHeadlessFrameTime - spent) * 1000));
        Uint64 now = SDL_GetPerformanceCounter();
        dt = std::clamp(float(double(now - last) / frequency), 0.0f, kMaxFrameTime);
        last = now;
    }
}

} // namespace qv
