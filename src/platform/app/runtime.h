#pragma once
// The runtime: one world with every platform subsystem plugged in, and the frame
// that drives them (docs/architecture.md, "One frame"). The program, the unit tests
// that need more than the bare world, and the benchmark all build on it.
//
// Built in frame order: content folders, component types, the trace, the store, the
// screen, then the subsystems (back key, pointer dispatch, physics, tweens, audio), and
// the renderer, and last the services (adverts, analytics, notifications: docs/services.md).
// Components reach each piece with world.system<T>(): Runtime, Random, Pointer, Viewport,
// BackKey, PreferencesStore, AdsSdk, AnalyticsClient, NotificationService and every
// subsystem are provided.
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/ui/viewport.h"
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;

namespace qv {

class PhysicsWorld;
class TweenSystem;
class Audio;
class PreferencesStore;
class PointerDispatcher;
class Renderer;
class BackKey;
class Services;

struct RuntimeOptions {
    bool headless = true;             ///< no window; drawing goes to an offscreen surface
    bool draw = true;                 ///< headless runs may skip drawing altogether
    bool audioDevice = false;         ///< open a sound device (a missing one is not an error)
    int width = 540, height = 960;    ///< window (or offscreen surface) size in pixels
    std::string dataDir;              ///< saves and service files; empty: SDL's user folder
    std::vector<std::string> contentDirs;  ///< searched in order; the built-in folder goes last
    std::uint64_t seed = 1;
    std::string tracePath;            ///< empty: no trace file (events still reach Trace::listener)
    bool keepTraceHistory = false;    ///< keep every event in memory from the start, for a script's verdicts
    /// Registers the component types of what is built on the platform (the game).
    std::function<void(Registry&)> registerTypes;

    // The services (docs/services.md).
    std::string servicesBackend = "desktop";  ///< the backend record to build them from
    std::optional<float> adFill;              ///< overrides the settings' advert fill rate (0 to 1)
    std::optional<float> adDelay;             ///< overrides the settings' advert load time, seconds
    bool analyticsUnavailable = false;        ///< the analytics dependency check fails
    std::optional<std::chrono::system_clock::time_point> now;  ///< fixes the services' wall clock
    int crashAfterSaves = 0;  ///< > 0: SIGKILL right after that many saves of the store
};

/// Whether a window is drawn by SDL's software renderer, straight into its framebuffer, rather
/// than through OpenGL: when no graphics device is in `deviceFolder` (/dev/dri) and
/// SDL_RENDER_DRIVER (`renderDriverHint`) names no renderer of its own choice.
bool windowDrawsInSoftware(const char* renderDriverHint, const std::string& deviceFolder);

class Runtime {
public:
    /// Builds everything; throws std::runtime_error when the trace file, the data folder or
    /// the screen can't be made (the message says which).
    explicit Runtime(RuntimeOptions options);
    /// Destroys the scene first (so components' destroy entry points still find every
    /// subsystem), then the subsystems, then the screen.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    World& world() { return world_; }
    Pointer& pointer() { return pointer_; }
    Viewport& viewport() { return viewport_; }
    Random& random() { return random_; }
    PhysicsWorld& physics() { return *physics_; }
    TweenSystem& tweens() { return *tweens_; }
    Audio& audio() { return *audio_; }
    PreferencesStore& store() { return *store_; }
    BackKey& backKey() { return *backKey_; }
    Renderer* renderer() { return renderer_.get(); }
    Services& services() { return *services_; }
    const RuntimeOptions& options() const { return options_; }
    bool headless() const { return options_.headless; }
    /// The folder of saves and service files (created if it was missing).
    const std::string& dataDir() const { return dataDir_; }

    /// One whole frame of `dt` seconds: world step (input, physics, update, delayed calls,
    /// tweens, destruction, scene load), the end of the frame's pointer and back-key edges,
    /// then drawing and presenting when drawing is on and what is drawn has changed since the
    /// last frame drawn (a still screen costs no drawing).
    /// A frame the world holds (its scene not in place yet) is neither drawn nor presented, up
    /// to kMostFramesHeld in a row: a hold that never ends must not leave the screen frozen.
    void frame(float dt);
    static constexpr int kMostFramesHeld = 8;
    /// The last frame was held: the next one should follow at once.
    bool frameHeld() const { return heldFrames_ > 0; }
    /// Draws the current state again (without stepping or presenting).
    void draw();
    /// Shows what was drawn (windowed); nothing to do on an offscreen surface.
    void present();
    /// Draws the current state and saves it as PNG; false (logged) when the file fails.
    /// Traced as "screenshot" {"file", "ok"}.
    bool screenshot(const std::string& path);
    /// Follows a window resize: `width` x `height` are the drawable's pixels. Headless, the
    /// offscreen surface is made again at the new size.
    void resize(int width, int height);
    /// Drawing stops while the app is in the background (a phone's home screen) and while
    /// this is false; frames still run.
    void setDrawing(bool drawing) { drawing_ = drawing; }
    bool drawing() const { return options_.draw && drawing_; }
    /// The next frame draws and presents even if nothing drawn has changed (the window lost
    /// its picture: an expose, a return from the background).
    void requestRedraw();

    SDL_Window* window() { return window_; }
    SDL_Renderer* sdlRenderer() { return sdlRenderer_; }

private:
    void openScreen();
    void closeScreen();
    void traceEdges();

    RuntimeOptions options_;
    std::string dataDir_;
    World world_;
    Pointer pointer_;
    Viewport viewport_;
    Random random_;
    std::unique_ptr<BackKey> backKey_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<PreferencesStore> store_;
    std::unique_ptr<PointerDispatcher> dispatcher_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Services> services_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless drawing target
    SDL_Renderer* sdlRenderer_ = nullptr;
    bool videoStarted_ = false;
    bool drawing_ = true;
    int heldFrames_ = 0;  // frames held in a row, up to the last one
    bool largeBlocksSettled_ = false;  // whether freed large blocks go back to the system: set at the first frame
};

/// The folder of saves and service files: `wanted`, or SDL's user data folder when it is
/// empty; made if missing. Throws std::runtime_error when it can't be made.
std::string prepareDataFolder(const std::string& wanted);

/// The content folder that ships with the program: a "content" folder beside the program or
/// beside its parent folder (installed copies), else the source tree's. Empty when none exists.
std::string builtInContentFolder();

/// The one list of platform component types (Image, Text, ScrollView, GridLayout, bodies
/// and colliders, AudioSource, ParticleEmitter, DestroyAfter, ...).
void registerPlatformTypes(Registry& registry);

} // namespace qv
