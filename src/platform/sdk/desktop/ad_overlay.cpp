/*
 * Builds the banner strip and both advert panels as one inactive tree, then only switches parts on
 * and off, rewrites their texts and moves the banner. The show calls and setBanner() go through
 * root(), which builds the tree on demand, while the other setters reach it through handles and do
 * nothing when an object is gone. No time or advert state is kept here: the caller passes in the
 * seconds left, hears close clicks through the two callbacks and hides the panel itself.
 */
#include "platform/sdk/desktop/ad_overlay.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include <string>

namespace qv {

namespace {

constexpr Color kInk{0.18f, 0.227f, 0.349f, 1};      // #2E3A59
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kMist{0.788f, 0.812f, 0.871f, 1};    // #C9CFDE
constexpr Color kGrey{0.42f, 0.45f, 0.565f, 1};      // #6B7390
constexpr Color kNight{0.078f, 0.102f, 0.165f, 1};   // #141A2A
constexpr float kBannerHeight = 150;
// The line under the video's countdown says what the player is waiting for, then that it came.
constexpr const char* kWatchLine = "Watch to the end to get your reward";
constexpr const char* kRewardLine = "Your reward is in. Close the video to go on";
constexpr float kVeilSize = 6000;  // well past the canvas, so the bands beside it take presses too

Object& element(World& world, Object& parent, const char* name, Vec2 pos, Vec2 size) {
    Object& o = world.createObject(name, &parent);
    o.setAnchoredPosition(pos);
    o.setSizeDelta(size);
    return o;
}

// A null `sprite` leaves the path alone, which is how the veils and the progress bar become plain
// colour. Presses are off by default; the veils, the interstitial's card and the two close buttons
// ask for them.
Image& image(Object& o, const char* sprite, Color color = kWhite, bool receptive = false) {
    auto& img = o.addComponent<Image>();
    if (sprite) img.sprite.path = sprite;
    img.color = color;
    img.pointerReceptive = receptive;
    return img;
}

Text& text(Object& o, const std::string& s, int size, Color color, bool bold = false, HAlign align = HAlign::Center) {
    auto& t = o.addComponent<Text>();
    t.text = s;
    t.fontSize = size;
    t.color = color;
    t.hAlign = align;
    if (bold) t.font = "fonts/bold";
    return t;
}

// Compares the object's own flag, not its parents', so a part can be prepared while its panel is
// still hidden. Repeating the same state each frame costs no call to the object.
void setActive(const Handle<Object>& h, bool active) {
    if (Object* o = h.get(); o && o->activeSelf() != active) o->setActive(active);
}

// Counts the parents too: a panel under an inactive root is not shown, and neither is one that was
// destroyed.
bool shown(const Handle<Object>& h) {
    Object* o = h.get();
    return o && o->activeInHierarchy();
}

void setText(const Handle<Object>& h, const std::string& s) {
    if (Object* o = h.get())
        if (auto* t = o->getComponent<Text>()) t->text = s;
}

} // namespace

AdOverlay::AdOverlay(World& world) : world_(world) {}

// The handle is empty when the tree was never built or is already gone. The world is held by
// reference, so it must outlive the overlay.
AdOverlay::~AdOverlay() {
    if (Object* r = root_.get()) world_.destroy(*r);
}

Object& AdOverlay::root() {
    // Built on first use, and again if something destroyed it meanwhile.
    if (!root_) build();
    return *root_.get();
}

// Root order is drawing order. Taking the root out and adopting it again puts it last; when it is
// last already, nothing is touched, so this can run every frame.
void AdOverlay::keepOnTop() {
    Object* r = root_.get();
    if (!r) return;
    const auto& roots = world_.roots();
    if (!roots.empty() && roots.back().get() == r) return;
    world_.adoptRoot(world_.detachRoot(r));
}

// Sets every handle afresh, so after a rebuild none still refers to the old tree. Everything
// starts inactive: a panel that was up when the tree was destroyed stays down until the next show
// call.
void AdOverlay::build() {
    Object& r = world_.createObject("AdOverlay");
    r.keepAcrossScenes = true;
    // Anchors in opposite corners with no extra size make the root stretch with the area it lies
    // in.
    r.setAnchors({0, 0}, {1, 1});
    r.setSizeDelta({0, 0});
    root_ = Handle<Object>(&r);

    // Positions count from the parent's centre, with y upwards. For a canvas of height H the
    // strip's centre is at -(H - 150) / 2, which puts its lower edge on -H / 2, the bottom of the
    // canvas.
    Object& banner = element(world_, r, "Banner", {0, -(World::kCanvasSize.y - kBannerHeight) / 2},
                             {World::kCanvasSize.x, kBannerHeight});
    image(banner, "sdk/ad_banner");
    text(element(world_, banner, "Badge", {-484, 0}, {64, 60}), "Ad", 30, kInk, true);
    text(element(world_, banner, "Label", {70, 0}, {760, 100}), "Ad \xC2\xB7 Quorvel", 46, kInk, true, HAlign::Left);
    text(element(world_, banner, "Open", {415, 0}, {190, 74}), "Open", 34, kWhite, true);
    banner.setActive(false);
    banner_ = Handle<Object>(&banner);

    // The interstitial: a veil over everything and a card with a made-up advert.
    Object& inter = element(world_, r, "Interstitial", {0, 0}, World::kCanvasSize);
    // Made before the card, so the card and its close button lie above it and still get their
    // presses.
    image(element(world_, inter, "Veil", {0, 0}, {kVeilSize, kVeilSize}), nullptr, {kInk.r, kInk.g, kInk.b, 0.86f},
          true);
    Object& card = element(world_, inter, "Card", {0, 0}, {900, 1400});
    image(card, "sdk/ad_card", kWhite, true);
    text(element(world_, card, "Label", {-190, 630}, {440, 60}), "Advertisement", 36, kGrey, false, HAlign::Left);
    Object& countdown = element(world_, card, "Countdown", {290, 630}, {260, 60});
    text(countdown, "", 36, kGrey, false, HAlign::Right);
    Object& close = element(world_, card, "Close", {375, 625}, {100, 100});
    image(close, "sdk/ad_close", kWhite, true);
    // The callback is looked up at the click, so the owner may set or replace it after the build.
    // The lambda holds `this`, which works because the destructor takes these objects away.
    close.events.click.push_back({{}, nullptr, 0, [this] {
                                      if (onInterstitialClose) onInterstitialClose();
                                  }});
    image(element(world_, card, "Picture", {0, 210}, {760, 620}), "sdk/ad_picture");
    text(element(world_, card, "Headline", {0, -200}, {840, 110}), "Try Quorvel Pro!", 76, kInk, true);
    text(element(world_, card, "Body", {0, -315}, {780, 120}), "Every puzzle, no adverts, and a hint a day.", 42,
         kGrey);
    Object& install = element(world_, card, "Install", {0, -530}, {520, 130});
    image(install, "sdk/ad_button");
    text(element(world_, install, "Label", {0, 6}, {480, 100}), "Install", 52, kWhite, true);
    inter.setActive(false);
    interstitial_ = Handle<Object>(&inter);
    interCountdown_ = Handle<Object>(&countdown);
    interClose_ = Handle<Object>(&close);

    // The rewarded video: a dark screen with the playing "video", a progress bar and a countdown.
    Object& video = element(world_, r, "Video", {0, 0}, World::kCanvasSize);
    image(element(world_, video, "Veil", {0, 0}, {kVeilSize, kVeilSize}), nullptr, kNight, true);
    Object& vcard = element(world_, video, "Card", {0, 0}, {1000, 1300});
    text(element(world_, vcard, "Label", {-200, 560}, {600, 60}), "Rewarded video", 36, kMist, false, HAlign::Left);
    Object& vclose = element(world_, vcard, "Close", {440, 560}, {100, 100});
    image(vclose, "sdk/ad_close", kWhite, true);
    vclose.events.click.push_back({{}, nullptr, 0, [this] {
                                       if (onVideoClose) onVideoClose();
                                   }});
    image(element(world_, vcard, "Screen", {0, 160}, {1000, 562}), "sdk/ad_video");
    image(element(world_, vcard, "Track", {0, -165}, {1000, 16}), nullptr, {1, 1, 1, 0.2f});
    Object& progress = element(world_, vcard, "Progress", {0, -165}, {1000, 16});
    Image& bar = image(progress, nullptr, {1, 0.761f, 0.235f, 1});  // sun
    // The bar has the track's exact place and size; progress changes how much of it is filled, not
    // its width.
    bar.fillMethod = FillMethod::Horizontal;
    bar.fillAmount = 0;
    Object& vcount = element(world_, vcard, "Countdown", {0, -290}, {1000, 100});
    text(vcount, "", 64, kWhite, true);
    Object& vhint = element(world_, vcard, "Hint", {0, -385}, {1000, 70});
    text(vhint, kWatchLine, 40, kMist);
    video.setActive(false);
    video_ = Handle<Object>(&video);
    videoCountdown_ = Handle<Object>(&vcount);
    videoClose_ = Handle<Object>(&vclose);
    videoProgress_ = Handle<Object>(&progress);
    videoHint_ = Handle<Object>(&vhint);
}

// root() comes first because the handles are empty before the first build. The countdown is set
// before the panel goes active, so the last showing's text and close button never appear.
void AdOverlay::showInterstitial(int secondsLeft) {
    root();
    setInterstitialCountdown(secondsLeft);
    setActive(interstitial_, true);
    keepOnTop();
}

// At 3 the text reads "Close in 3" and the button is hidden; at 0 or below they swap.
void AdOverlay::setInterstitialCountdown(int secondsLeft) {
    setText(interCountdown_, secondsLeft > 0 ? "Close in " + std::to_string(secondsLeft) : "");
    setActive(interCountdown_, secondsLeft > 0);
    setActive(interClose_, secondsLeft <= 0);
}

void AdOverlay::hideInterstitial() { setActive(interstitial_, false); }

void AdOverlay::showVideo(int secondsLeft) {
    root();
    setVideoProgress(secondsLeft, 0);
    setActive(video_, true);
    keepOnTop();
}

// The close button follows `secondsLeft` alone, so the caller must keep passing 0 once the reward
// is earned or the button would vanish again.
void AdOverlay::setVideoProgress(int secondsLeft, float watched) {
    setText(videoCountdown_, secondsLeft > 0 ? "Reward in " + std::to_string(secondsLeft) : "Reward earned");
    setActive(videoClose_, secondsLeft <= 0);
    setText(videoHint_, secondsLeft > 0 ? kWatchLine : kRewardLine);
    // The last frame usually runs past the video's end, so a share such as 1.02 is drawn as 1.
    if (Object* p = videoProgress_.get())
        if (auto* img = p->getComponent<Image>()) img->fillAmount = watched < 0 ? 0 : watched > 1 ? 1 : watched;
}

void AdOverlay::hideVideo() { setActive(video_, false); }

void AdOverlay::setBanner(bool visible, BannerPosition position) {
    // Hiding a banner that was never built needs no tree.
    if (!visible && !root_) return;
    root();
    if (Object* b = banner_.get()) {
        // The position is set even when the strip is being hidden.
        float y = (World::kCanvasSize.y - kBannerHeight) / 2;
        b->setAnchoredPosition({0, position == BannerPosition::Top ? y : -y});
    }
    setActive(banner_, visible);
    keepOnTop();
}

// Both answers come from the objects themselves rather than a flag, so if the tree is destroyed no
// panel counts as up.
bool AdOverlay::panelShown() const { return shown(interstitial_) || shown(video_); }
bool AdOverlay::bannerShown() const { return shown(banner_); }

} // namespace qv
