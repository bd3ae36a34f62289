/*
 * Parses alignment words into a pair of enum values and declares the template fields of the text
 * component. The font, size and alignment fields check their input before they store it, so a
 * refused value leaves the component as it was. The alignment field hands its string to the parser
 * and turns an empty result into an error message that quotes the JSON.
 */
#include "platform/ui/text.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace qv {

std::optional<TextAlign> parseTextAlign(const std::string& text) {
    TextAlign out;
    bool haveH = false, haveV = false;
    size_t start = 0;
    int parts = 0;
    // The test is <= so that a trailing dash still yields one more, empty word, which matches
    // nothing: "left-" is refused, as is an empty string.
    while (start <= text.size()) {
        size_t dash = text.find('-', start);
        std::string word = text.substr(start, dash == std::string::npos ? std::string::npos : dash - start);
        if (++parts > 2) return std::nullopt;
        // Either order passes, but a second word on the same axis fails both tests: "left-right"
        // is refused, "left-top" is not.
        if (!haveH && (word == "left" || word == "center" || word == "right")) {
            out.h = word == "left" ? HAlign::Left : word == "right" ? HAlign::Right : HAlign::Center;
            haveH = true;
        } else if (!haveV && (word == "top" || word == "middle" || word == "bottom")) {
            out.v = word == "top" ? VAlign::Top : word == "bottom" ? VAlign::Bottom : VAlign::Middle;
            haveV = true;
        } else {
            return std::nullopt;
        }
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    return out;
}

void Text::describe(TypeBuilder<Text>& t) {
    t.field("text", &Text::text)
        .field("font", [](Text& txt, const nlohmann::json& j, FieldContext& ctx) {
            if (!j.is_string()) return ctx.fail("expected a font path");
            std::string path = j.get<std::string>();
            // The path is written without its extension; the check adds it.
            if (!txt.object().world().content().exists(path, ".ttf"))
                return ctx.fail("unknown font '" + path + "' (no " + path + ".ttf in the content folders)");
            txt.font = path;
            return true;
        })
        .field("size", [](Text& txt, const nlohmann::json& j, FieldContext& ctx) {
            int v = 0;
            if (!parseField(j, v, ctx)) return false;
            if (v <= 0) return ctx.fail("text size must be above 0");
            txt.fontSize = v;
            return true;
        })
        .field("color", &Text::color)
        .field("align", [](Text& txt, const nlohmann::json& j, FieldContext& ctx) {
            auto a = j.is_string() ? parseTextAlign(j.get<std::string>()) : std::nullopt;
            if (!a)
                return ctx.fail("unknown alignment " + j.dump() +
                                " (left, center, right, top, middle, bottom, or e.g. \"top-left\")");
            // Both axes are written even when one is named, so "top" also sets the horizontal
            // alignment to centre.
            txt.hAlign = a->h;
            txt.vAlign = a->v;
            return true;
        })
        .field("wrap", &Text::wrap);
}

} // namespace qv
