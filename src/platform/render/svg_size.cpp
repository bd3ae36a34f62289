/*
 * Finds the proportions of an SVG by searching its text rather than parsing it. declaredSvgSize()
 * cuts out the root start tag, tries width and height, and falls back on the viewBox. attribute()
 * returns a view into that tag and length() splits such a value into number and unit; whatever
 * they can't read counts as not declared.
 */
#include "platform/render/svg_size.h"
#include <charconv>
#include <cctype>
#include <string>

namespace qv {

namespace {

/// The value of attribute `name` in the start tag `tag`, without its quotes.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    // A match inside a longer name is passed over: in stroke-width="2" the "width" follows a '-',
    // so the search goes on behind it.
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A whole attribute name: preceded by space, followed by optional space and '='.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        size_t p = at + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return std::nullopt;
        // The value ends at the same kind of quote that opened it, so the other kind may occur
        // inside.
        size_t end = tag.find(tag[p], p + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(p + 1, end - p - 1);
    }
    return std::nullopt;
}

/// A positive number and what follows it ("12.5px" gives 12.5 and "px").
bool length(std::string_view text, float& value, std::string_view& unit) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Written as a negation so that NaN, which from_chars accepts, is refused along with zero and
    // negative numbers.
    if (ec != std::errc() || !(value > 0)) return false;
    unit = text.substr(size_t(end - text.data()));
    return true;
}

} // namespace

std::optional<SvgSize> declaredSvgSize(std::string_view document) {
    size_t open = document.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    size_t close = document.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view tag = document.substr(open + 4, close - open - 4);
    // Space must follow "<svg", so a longer element name gives nothing, and neither does a bare
    // "<svg>".
    if (tag.empty() || !std::isspace(static_cast<unsigned char>(tag.front()))) return std::nullopt;

    auto w = attribute(tag, "width"), h = attribute(tag, "height");
    SvgSize size;
    std::string_view wu, hu;
    // "100mm" and "50mm" give 100 by 50. "100px" with "50" differ in unit, so their ratio is
    // unknown and the viewBox decides.
    if (w && h && length(*w, size.width, wu) && length(*h, size.height, hu) && wu == hu && wu != "%") return size;

    auto box = attribute(tag, "viewBox");
    if (!box) return std::nullopt;
    // "min-x min-y width height", separated by spaces and/or commas.
    std::string numbers(*box);
    for (char& c : numbers)
        if (c == ',') c = ' ';
    float v[4];
    const char* p = numbers.data();
    const char* end = p + numbers.size();
    for (float& f : v) {
        while (p < end && *p == ' ') ++p;
        // With fewer than four numbers the range is empty here, from_chars reports an error and no
        // size is returned.
        auto [next, ec] = std::from_chars(p, end, f);
        if (ec != std::errc()) return std::nullopt;
        p = next;
    }
    if (!(v[2] > 0) || !(v[3] > 0)) return std::nullopt;
    // "0 0 24 12" gives 24 by 12; the origin is read only to get past it.
    return SvgSize{v[2], v[3]};
}

} // namespace qv
