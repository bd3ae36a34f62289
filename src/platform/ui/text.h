#pragma once
// A text drawn in an object's rectangle.
#include "platform/engine/component.h"
#include "platform/engine/registry.h"
#include <optional>
#include <string>

namespace qv {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class Text : public Component {
public:
    std::string text;              ///< UTF-8
    std::string font = "fonts/main";  ///< resource path of a .ttf under content/
    int fontSize = 48;             ///< in reference pixels
    Color color{0, 0, 0, 1};
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;              ///< wrap at the rectangle's width

    static void describe(TypeBuilder<Text>& t);
};

struct TextAlign {
    HAlign h = HAlign::Center;
    VAlign v = VAlign::Middle;
};

/// Reads an alignment: a horizontal word ("left", "center", "right"), a vertical word ("top",
/// "middle", "bottom"), or one of each joined by '-' ("top-left", "bottom-center"). The part
/// not named stays centred. Nothing for anything else.
std::optional<TextAlign> parseTextAlign(const std::string& text);

} // namespace qv
