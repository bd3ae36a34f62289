#pragma once
// A text drawn in an object's rectangle.
#include "platform/engine/component.h"
#include "platform/engine/registry.h"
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

} // namespace qv
