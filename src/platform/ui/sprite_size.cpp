/*
 * Finds a sprite's width and height by reading just the start tag of an SVG or the leading bytes
 * of a PNG. For SVG, the root tag's attributes are collected into a map, then lengths and the
 * viewBox are parsed from it and combined. Each step returns nothing on input it can't use, and
 * that result passes up to the caller of spriteSize().
 */
#include "platform/ui/sprite_size.h"
#include <cctype>
#include <cstdlib>
#include <map>

namespace qv {
namespace {

// Attributes of the first <svg ...> start tag, by name.
std::map<std::string, std::string> rootAttributes(std::string_view doc) {
    std::map<std::string, std::string> attrs;
    size_t at = 0;
    // Past the XML declaration, comments and doctype: the first tag named exactly "svg".
    for (;;) {
        at = doc.find('<', at);
        if (at == std::string_view::npos) return attrs;
        // Comments are skipped whole, so an "<svg" written inside one is not taken for the root.
        if (doc.substr(at, 4) == "<!--") {
            at = doc.find("-->", at + 4);
            if (at == std::string_view::npos) return attrs;
            continue;
        }
        // The character after the name tells "<svg>" from a longer name such as "<svgfoo>"; the
        // end of the text counts as a closing bracket.
        char next = at + 4 < doc.size() ? doc[at + 4] : '>';
        if (doc.substr(at, 4) == "<svg" &&
            (std::isspace(static_cast<unsigned char>(next)) || next == '>' || next == '/'))
            break;
        // Step past this bracket, or the next search would find it again and never end.
        ++at;
    }
    size_t i = at + 4;
    while (i < doc.size()) {
        while (i < doc.size() && std::isspace(static_cast<unsigned char>(doc[i]))) ++i;
        if (i >= doc.size() || doc[i] == '>' || doc[i] == '/') break;
        size_t nameStart = i;
        while (i < doc.size() && doc[i] != '=' && !std::isspace(static_cast<unsigned char>(doc[i])) && doc[i] != '>') ++i;
        std::string name(doc.substr(nameStart, i - nameStart));
        while (i < doc.size() && std::isspace(static_cast<unsigned char>(doc[i]))) ++i;
        if (i >= doc.size() || doc[i] != '=') continue;  // an attribute without a value
        ++i;
        while (i < doc.size() && std::isspace(static_cast<unsigned char>(doc[i]))) ++i;
        if (i >= doc.size() || (doc[i] != '"' && doc[i] != '\'')) break;
        char quote = doc[i++];
        size_t end = doc.find(quote, i);
        if (end == std::string_view::npos) break;
        // A repeated attribute keeps its last value. The search resumes after the closing quote,
        // so a '>' inside a value does not end the tag.
        attrs[name] = std::string(doc.substr(i, end - i));
        i = end + 1;
    }
    return attrs;
}

// A length in pixels at 96 per inch; percentages and unknown units give nothing.
std::optional<float> parseLength(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    float v = std::strtof(begin, &end);
    // Written as !(v > 0) so that NaN is refused along with zero and negative lengths.
    if (end == begin || !(v > 0)) return std::nullopt;
    std::string unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
    static const std::map<std::string, float> perUnit = {
        {"", 1}, {"px", 1}, {"pt", 96.f / 72}, {"pc", 16}, {"mm", 96 / 25.4f}, {"cm", 96 / 2.54f}, {"in", 96}};
    // Whatever follows the number is the unit: "72pt" gives 72 x 96 / 72 = 96, while "100%" leaves
    // "%", which is not in the table.
    auto it = perUnit.find(unit);
    if (it == perUnit.end()) return std::nullopt;
    return v * it->second;
}

std::optional<Vec2> parseViewBox(const std::string& text) {
    float v[4];
    const char* p = text.c_str();
    // Four numbers separated by spaces or commas; the first two are the origin and don't affect
    // the size, so "0 0 200 100" gives 200 by 100.
    for (float& f : v) {
        while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
        char* end = nullptr;
        f = std::strtof(p, &end);
        if (end == p) return std::nullopt;
        p = end;
    }
    if (!(v[2] > 0) || !(v[3] > 0)) return std::nullopt;
    return Vec2{v[2], v[3]};
}

} // namespace

std::optional<Vec2> svgSize(std::string_view document) {
    auto attrs = rootAttributes(document);
    std::optional<Vec2> box;
    if (auto it = attrs.find("viewBox"); it != attrs.end()) box = parseViewBox(it->second);
    std::optional<float> w, h;
    if (auto it = attrs.find("width"); it != attrs.end()) w = parseLength(it->second);
    if (auto it = attrs.find("height"); it != attrs.end()) h = parseLength(it->second);
    if (w && h) return Vec2{*w, *h};
    if (box) {
        // One given side keeps the viewBox's proportions, as a renderer would.
        if (w) return Vec2{*w, *w * box->y / box->x};
        // With a viewBox of 200 by 100, a height of 50 alone gives 50 x 200 / 100 = 100 wide.
        if (h) return Vec2{*h * box->x / box->y, *h};
        return box;
    }
    return std::nullopt;
}

std::optional<Vec2> pngSize(std::string_view bytes) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 24 bytes are the signature (8), the first chunk's length and type (4 each), then width
    // and height (4 each), so the reads below stay in bounds.
    if (bytes.size() < 24) return std::nullopt;
    for (size_t i = 0; i < 8; ++i)
        if (static_cast<unsigned char>(bytes[i]) != signature[i]) return std::nullopt;
    if (bytes.substr(12, 4) != "IHDR") return std::nullopt;
    auto be32 = [&](size_t at) {
        unsigned long v = 0;
        // The most significant byte comes first: 0, 0, 1, 64 gives 256 + 64 = 320.
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    unsigned long w = be32(16), h = be32(20);
    if (w == 0 || h == 0) return std::nullopt;
    return Vec2{float(w), float(h)};
}

std::optional<Vec2> spriteSize(const Content& content, const std::string& path) {
    // Once an SVG is read its answer is final: if it yields no size, the PNG is not tried.
    if (auto svg = content.read(path, ".svg")) return svgSize(*svg);
    if (auto png = content.read(path, ".png")) return pngSize(*png);
    return std::nullopt;
}

} // namespace qv
