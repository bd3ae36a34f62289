#include "platform/app/runtime.h"
#include "platform/app/back_key.h"
#include "platform/app/script.h"
#include "platform/audio/audio.h"
#include "platform/engine/log.h"
#include "platform/physics/physics_world.h"
#include "platform/render/renderer.h"
#include "platform/render/screenshot.h"
#include "platform/sdk/services.h"
#include "platform/store/preferences.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/pointer_dispatcher.h"
#include <SDL.h>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qv {
namespace fs = std::filesystem;

// A candidate counts only if it holds a "Scenes" folder. For a program in /opt/q/bin/ it tries
// /opt/q/bin/content, then /opt/q/content. The error_code overloads make a missing path a plain
// "no" instead of an exception.
std::string builtInContentFolder() {
    std::error_code ec;
    if (char* base = SDL_GetBasePath()) {
        fs::path dir(base);
        SDL_free(base);
        for (const fs::path& candidate : {dir / "content", dir / ".." / "content"})
            if (fs::is_directory(candidate / "Scenes", ec)) return fs::weakly_canonical(candidate, ec).string();
    }
#ifdef QV_CONTENT_DIR
    if (fs::is_directory(QV_CONTENT_DIR, ec)) return QV_CONTENT_DIR;
#endif
    return {};
}

std::string prepareDataFolder(const std::string& wanted) {
    std::string dir = wanted;
    if (dir.empty()) {
        char* pref = SDL_GetPrefPath("quorvel", "quorvel");
        if (!pref) throw std::runtime_error(std::string("no user data folder: ") + SDL_GetError());
        dir = pref;
        SDL_free(pref);
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    // This test decides, not the result of create_directories, which also returns false when the
    // folder already exists. It catches a plain file of the same name too.
    if (!fs::is_directory(dir, ec)) throw std::runtime_error("can't make the data folder '" + dir + "'");
    return dir;
}

namespace {

// Pictures are rasterised into pixel buffers of a megabyte or more that live only until their
// texture is made, and the screen's driver allocates as large. glibc raises its mapping
// threshold to the size of each large block freed, after which such blocks come from the heap
// and stay with the process once freed: it would keep its peak of pictures in flight for good.
// A fixed threshold gives every large block back to the system when it is freed. It is set
// after the first frame: while the screen's driver starts, it takes and frees large blocks
// often, and mapping each of them afresh would slow the start by several milliseconds.
// Not under SDL's software renderer, which scales and blends every copy through a scratch
// surface as large as the copy: mapped afresh for each, they would double a frame's time.
constexpr int kLargeBlock = 128 * 1024;

void giveLargeBlocksBack() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

} // namespace

// Without a graphics device OpenGL is Mesa's software rasteriser, which takes some 45 ms to
// start (it loads LLVM) and then does on the processor what SDL's own blitter does for less.
// Android keeps its devices elsewhere: desktops only.
bool windowDrawsInSoftware(const char* renderDriverHint, const std::string& deviceFolder) {
#if defined(__linux__) && !defined(__ANDROID__)
    if (renderDriverHint && *renderDriverHint) return false;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(deviceFolder, ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return false;
    return true;
#else
    (void)renderDriverHint, (void)deviceFolder;
    return false;
#endif
}

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)), random_(options_.seed) {
    for (const auto& dir : options_.contentDirs) world_.content().addFolder(dir);
    if (std::string builtIn = builtInContentFolder(); !builtIn.empty()) world_.content().addFolder(builtIn);
    else log::warn("the built-in content folder was not found");

    registerPlatformTypes(world_.registry());
    if (options_.registerTypes) options_.registerTypes(world_.registry());

    world_.provide<Runtime>(this);
    world_.provide<Random>(&random_);
    world_.provide<Pointer>(&pointer_);
    world_.provide<Viewport>(&viewport_);

    if (options_.keepTraceHistory) world_.trace().keepHistory();
    if (!options_.tracePath.empty() && !world_.trace().open(options_.tracePath))
        throw std::runtime_error("can't write the trace file '" + options_.tracePath + "'");
    dataDir_ = prepareDataFolder(options_.dataDir);
    // Checked before the screen opens, so that a bad name leaves nothing half made.
    if (!findServiceBackend(options_.servicesBackend))
        throw std::runtime_error("no service backend named '" + options_.servicesBackend + "'");
    store_ = std::make_unique<PreferencesStore>((fs::path(dataDir_) / "prefs.json").string(), &world_.trace());
    world_.provide<PreferencesStore>(store_.get());
    if (options_.crashAfterSaves > 0)
        store_->afterSave = [left = options_.crashAfterSaves]() mutable {
            // Nothing after the save gets to run: no destructor, no final save, no flush.
            if (--left == 0) ::raise(SIGKILL);
        };

    openScreen();

    // Subsystems in frame order: their hooks of one phase run in the order made here.
    backKey_ = std::make_unique<BackKey>(world_);
    world_.addHook(Phase::Input, [this] { traceEdges(); });
    // The services' overlay must be on top before presses are delivered; their reports are
    // delivered after the presses, by the hook the services add themselves.
    world_.addHook(Phase::Input, [this] {
        if (services_) services_->beforeInput();
    });
    dispatcher_ = std::make_unique<PointerDispatcher>(world_, pointer_, viewport_);
    physics_ = std::make_unique<PhysicsWorld>(world_);
    tweens_ = std::make_unique<TweenSystem>(world_);
    // The sound device opens while the screen's first frame is made.
    audio_ = std::make_unique<Audio>(world_, options_.audioDevice ? DeviceOpening::InBackground : DeviceOpening::None);
    renderer_ = std::make_unique<Renderer>(world_, sdlRenderer_, viewport_);

    ServiceOptions services;
    services.backend = options_.servicesBackend;
    services.dataDir = dataDir_;
    services.adFill = options_.adFill;
    services.adDelay = options_.adDelay;
    services.analyticsUnavailable = options_.analyticsUnavailable;
    services.now = options_.now;
    services_ = std::make_unique<Services>(world_, std::move(services));
    world_.addHook(Phase::Late, [this] {
        if (services_) services_->beforeDraw();
    });
    backKey_->capture([this] { return services_ && services_->takeBackKey(); });
}

Runtime::~Runtime() {
    // The scene goes while every subsystem its destroy entry points may call is still there.
    world_.clear();
    // The reverse of the order they were made in. The store and the back key stay until the
    // members are destroyed; world_ is declared before both and so outlives them.
    services_.reset();
    renderer_.reset();
    audio_.reset();
    tweens_.reset();
    physics_.reset();
    dispatcher_.reset();
    closeScreen();
}

void Runtime::openScreen() {
    if (options_.headless) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("no video: ") + SDL_GetError());
        videoStarted_ = true;
        window_ = SDL_CreateWindow("Quorvel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                                   options_.height, SDL_WINDOW_RESIZABLE);
        if (window_ && windowDrawsInSoftware(SDL_GetHint(SDL_HINT_RENDER_DRIVER), "/dev/dri")) {
            // Not even for the window's framebuffer, which SDL would otherwise keep in a GL texture.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            if (sdlRenderer_) log::info("no graphics device: drawing in software");
        }
        if (window_ && !sdlRenderer_) {
            sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!sdlRenderer_) {
                log::warn(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
                sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            }
        }
    }
    if (!sdlRenderer_) {
        std::string why = SDL_GetError();
        closeScreen();
        throw std::runtime_error("can't make the " + std::string(options_.headless ? "offscreen surface" : "window") +
                                 ": " + why);
    }
    int w = options_.width, h = options_.height;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    viewport_.setWindowSize(w, h);
}

// Copes with a half-opened screen, as after a failure in openScreen: each piece is freed only if
// it exists, then cleared, so a second call does nothing. The renderer goes before the surface or
// window it draws to.
void Runtime::closeScreen() {
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    sdlRenderer_ = nullptr;
    surface_ = nullptr;
    window_ = nullptr;
    // Undoes only an SDL_InitSubSystem that succeeded, because SDL counts these calls.
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoStarted_ = false;
}

// Pointer edges go to the trace in script points, so a trace reads like the script that made it.
void Runtime::traceEdges() {
    if (!pointer_.pressedThisFrame() && !pointer_.releasedThisFrame()) return;
    Vec2 p = canvasToScript(viewport_.screenToCanvas(pointer_.position()));
    // Rounded to one decimal: 123.456 becomes 1234.56, then 1235, then 123.5.
    nlohmann::json at = {{"x", std::round(p.x * 10) / 10}, {"y", std::round(p.y * 10) / 10}};
    // A press and a release in one frame (a very fast click) are both reported, in order.
    if (pointer_.pressedThisFrame()) world_.trace().emit("pointer_down", at);
    if (pointer_.releasedThisFrame()) world_.trace().emit("pointer_up", at);
}

void Runtime::frame(float dt) {
    world_.step(dt);
    pointer_.endFrame();
    backKey_->endFrame();
    heldFrames_ = world_.frameHeld() && heldFrames_ < kMostFramesHeld ? heldFrames_ + 1 : 0;
    if (!frameHeld() && drawing() && renderer_ && renderer_->drawIfChanged()) present();
    if (!largeBlocksSettled_) {
        if (!renderer_ || !drawing() || !renderer_->software()) giveLargeBlocksBack();
        largeBlocksSettled_ = true;
    }
}

void Runtime::requestRedraw() {
    if (renderer_) renderer_->invalidate();
}

// Doesn't ask drawing(), so a screenshot gets a fresh picture even in a run that otherwise skips
// drawing.
void Runtime::draw() {
    if (renderer_) renderer_->draw();
}

void Runtime::present() {
    if (window_ && sdlRenderer_) SDL_RenderPresent(sdlRenderer_);
}

bool Runtime::screenshot(const std::string& path) {
    draw();
    bool ok = saveScreenshot(sdlRenderer_, path);
    world_.trace().emit("screenshot", {{"file", path}, {"ok", ok}});
    return ok;
}

// Empty sizes are ignored, leaving the last usable one in place. Windowed, only the viewport
// changes; headless, going from 540x960 to 960x540 remakes the surface and both renderers.
void Runtime::resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (options_.headless && (width != options_.width || height != options_.height)) {
        // The renderer owns textures of the old SDL renderer: it goes first and comes back.
        renderer_.reset();
        SDL_DestroyRenderer(sdlRenderer_);
        SDL_FreeSurface(surface_);
        // Cleared before openScreen: if the new surface can't be made, sdlRenderer_ is left
        // untouched there, and a stale pointer would pass for success.
        sdlRenderer_ = nullptr;
        surface_ = nullptr;
        // openScreen takes its size from the options, so they are updated first.
        options_.width = width;
        options_.height = height;
        openScreen();
        renderer_ = std::make_unique<Renderer>(world_, sdlRenderer_, viewport_);
        return;
    }
    viewport_.setWindowSize(width, height);
}

} // namespace qv
