/*
 * Folds what a frame is drawn from into one 64-bit hash. The static of() starts a fresh
 * SceneFingerprint, feeds it the target size, the viewport and the fill colours, then walks the
 * roots in order. object() adds one object's rectangle and enabled components and calls itself for
 * the children. All of it ends in bytes(), where each step depends on the hash so far, so the
 * order of the calls is part of the result.
 */
#include "platform/render/scene_fingerprint.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "platform/ui/viewport.h"

namespace qv {

void SceneFingerprint::bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
}

std::uint64_t SceneFingerprint::of(const World& world, const Viewport& viewport, int targetW, int targetH, Color band,
                                   Color canvas) {
    SceneFingerprint f;
    f.value(targetW), f.value(targetH), f.value(viewport.scale()), f.value(viewport.offset());
    f.value(band), f.value(canvas);
    for (const auto& root : world.roots()) f.object(*root);
    return f.hash_;
}

// What the renderer reads, in the order it reads it; what it skips is skipped here too.
void SceneFingerprint::object(const Object& o) {
    if (o.destroyed() || !o.activeSelf()) return;
    const RectFields& r = o.rect();
    // The braces record nesting: without them a child and a following sibling with equal fields
    // would hash alike.
    value('{');
    value(r.anchorMin), value(r.anchorMax), value(r.pivot), value(r.anchoredPosition), value(r.sizeDelta);
    value(r.localScale), value(r.rotation);
    for (const auto& c : o.components()) {
        if (c->destroyed() || !c->enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(c.get())) {
            value('I');
            text(image->sprite.path);
            value(image->color), value(image->fillMethod), value(image->fillAmount), value(image->fillOrigin);
            value(image->fillClockwise);
        } else if (const auto* t = dynamic_cast<const Text*>(c.get())) {
            value('T');
            // text() puts the length before the characters, so "ab" with "c" differs from "a" with
            // "bc".
            text(t->text), text(t->font);
            value(t->fontSize), value(t->color), value(t->hAlign), value(t->vAlign), value(t->wrap);
        } else if (dynamic_cast<const RectMask*>(c.get())) {
            value('M');
        }
    }
    for (const auto& child : o.children()) object(*child);
    value('}');
}

} // namespace qv
