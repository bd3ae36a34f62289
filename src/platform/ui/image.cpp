/*
 * Fits an object's rectangle to the pixel size of its sprite and maps an image's template fields
 * onto the component. Most fields bind straight to members, while the fill fields go through
 * parsers that reject bad names or ranges. Those fields should be filled in before awake() runs,
 * since it reads nativeSize and sprite to decide whether to resize. The same name table serves
 * field parsing, the two free functions and the error text.
 */
#include "platform/ui/image.h"
#include "platform/engine/named_enum.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/sprite_size.h"

namespace qv {

namespace {
constexpr NamedEnum<FillMethod, 4> kFillMethods{
    "fill method",
    {{{"none", FillMethod::None},
      {"horizontal", FillMethod::Horizontal},
      {"vertical", FillMethod::Vertical},
      {"radial", FillMethod::Radial}}}};
} // namespace

std::optional<FillMethod> parseFillMethod(const std::string& name) { return kFillMethods.parse(name); }
const char* fillMethodName(FillMethod method) { return kFillMethods.name(method); }

bool Image::setNativeSize() {
    std::optional<Vec2> native = sprite.empty() ? std::nullopt : spriteSize(world().content(), sprite.path);
    if (!native) {
        // The key holds just the sprite path, so several images with the same unreadable sprite
        // share one warning, which names the first of them.
        log::once(log::Level::Warn, "native-size:" + sprite.path,
                  "image on '" + object().pathFrom(nullptr) + "': sprite '" + sprite.path + "' has no size to take");
        return false;
    }
    Object& o = object();
    const RectFields& r = o.rect();
    // size = anchor span x parent size + sizeDelta, so subtract what the anchors already give.
    Vec2 span = r.anchorMax - r.anchorMin;
    // What remains is anchor span x parent size. With a parent 400 wide, anchors 0 to 0.5 and
    // sizeDelta 20, size is 220 and this gives 200; a sprite 64 wide then needs sizeDelta 64 - 200
    // = -136.
    Vec2 fromAnchors = o.size() - r.sizeDelta;
    Vec2 delta = *native;
    if (span.x != 0) delta.x -= fromAnchors.x;
    if (span.y != 0) delta.y -= fromAnchors.y;
    o.setSizeDelta(delta);
    return true;
}

void Image::awake() {
    if (nativeSize) setNativeSize();
}

void Image::describe(TypeBuilder<Image>& t) {
    t.field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("fillMethod", [](Image& img, const nlohmann::json& j, FieldContext& ctx) {
            return kFillMethods.parseField(j, img.fillMethod, ctx);
        })
        .field("fillAmount", [](Image& img, const nlohmann::json& j, FieldContext& ctx) {
            float v = 0;
            if (!parseField(j, v, ctx)) return false;
            if (v < 0 || v > 1) return ctx.fail("fill amount goes from 0 to 1");
            img.fillAmount = v;
            return true;
        })
        .field("fillOrigin", [](Image& img, const nlohmann::json& j, FieldContext& ctx) {
            int v = 0;
            if (!parseField(j, v, ctx)) return false;
            if (v < 0 || v > 3) return ctx.fail("fill origin goes from 0 to 3");
            img.fillOrigin = v;
            // Straight fills have two ends only; checked once the method is known too.
            ctx.deferReference(".", [&img, &ctx](Object&) {
                // Origin 2 or 3 is already stored by now: it passes for radial or none and fails
                // for horizontal or vertical. Both captures are references, so the image and the
                // context must still be alive when this runs.
                bool straight = img.fillMethod == FillMethod::Horizontal || img.fillMethod == FillMethod::Vertical;
                if (straight && img.fillOrigin > 1)
                    return ctx.fail(std::string("a ") + fillMethodName(img.fillMethod) + " fill has origin 0 or 1");
                return true;
            });
            return true;
        })
        .field("fillClockwise", &Image::fillClockwise)
        .field("receptive", &Image::pointerReceptive)
        .field("nativeSize", &Image::nativeSize);
}

} // namespace qv
