#pragma once
// The runtime: one world with every platform subsystem plugged in, and the frame
// that drives them (docs/architecture.md, "One frame"). The program, the unit tests
// that need more than the bare world, and the benchmark all build on it.
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/ui/viewport.h"
#include <cstdint>
#include <functional>
#include <memory>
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

struct RuntimeOptions {
    bool headless = true;             ///< no window; drawing goes to an offscreen surface
    bool draw = true;                 ///< headless runs may skip drawing altogether
    bool audioDevice = false;         ///< open a sound device (a missing one is not an error)
    int width = 540, height = 960;    ///< window (or offscreen surface) size in pixels
    std::string dataDir;              ///< saves and service files; empty: SDL's user folder
    std::vector<std::string> contentDirs;  ///< searched in order; the built-in folder goes last
    std::uint64_t seed = 1;
    std::string tracePath;            ///< empty: no trace file
    /// Registers the component types of whoever builds on the platform (the game).
    std::function<void(Registry&)> registerTypes;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();

    World& world() { return world_; }
    Pointer& pointer() { return pointer_; }
    Viewport& viewport() { return viewport_; }
    Random& random() { return random_; }
    PhysicsWorld& physics() { return *physics_; }
    TweenSystem& tweens() { return *tweens_; }
    Audio& audio() { return *audio_; }
    PreferencesStore& store() { return *store_; }
    const RuntimeOptions& options() const { return options_; }

    /// One whole frame of `dt` seconds: world step (input, physics, update, delayed calls,
    /// tweens, destruction, scene load), then drawing.
    void frame(float dt);
    /// Draws the current state again (without stepping).
    void draw();
    /// Saves what is on screen now as PNG; false when nothing is drawn or the file fails.
    bool screenshot(const std::string& path);
    /// Follows a window resize.
    void resize(int width, int height);

    SDL_Window* window() { return window_; }

private:
    RuntimeOptions options_;
    World world_;
    Pointer pointer_;
    Viewport viewport_;
    Random random_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<PreferencesStore> store_;
    std::unique_ptr<PointerDispatcher> dispatcher_;
    std::unique_ptr<Renderer> renderer_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless drawing target
    SDL_Renderer* sdlRenderer_ = nullptr;
};

/// The one list of platform component types (Image, Text, ScrollView, GridLayout, bodies
/// and colliders, AudioSource, ParticleEmitter, DestroyAfter, ...).
void registerPlatformTypes(Registry& registry);

} // namespace qv
