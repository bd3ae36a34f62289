#pragma once
// An image on an object's rectangle: sprite, colour (with alpha), fill, and whether
// pointer presses on it reach the object's handlers.
#include "platform/engine/component.h"
#include "platform/engine/field_parse.h"
#include "platform/engine/registry.h"
#include <optional>
#include <string>

namespace qv {

enum class FillMethod { None, Horizontal, Vertical, Radial };

class Image : public Component {
public:
    Sprite sprite;             ///< empty: a plain rectangle in `color`
    Color color;               ///< multiplies the sprite; alpha included
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;      ///< 0 to 1, the part of the image drawn by the fill
    int fillOrigin = 0;        ///< horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true; ///< radial fills only
    /// Takes presses only when a template (or the code) says so: most images are pictures.
    bool pointerReceptive = false;
    /// Set from the template: the rectangle takes the sprite's own size when the image awakes.
    bool nativeSize = false;

    /// Sets the rectangle's size to the sprite's own size (in reference pixels). On an axis
    /// whose anchors are apart, sizeDelta is chosen so that the size still comes out right.
    /// Returns false, logs once and leaves the size alone when the sprite has no readable size.
    bool setNativeSize();

    void awake() override;
    static void describe(TypeBuilder<Image>& t);
};

/// "none", "horizontal", "vertical" or "radial"; nothing for any other name.
std::optional<FillMethod> parseFillMethod(const std::string& name);
const char* fillMethodName(FillMethod method);

} // namespace qv
