/*
 * Converts colours to and from hex text, and builds, inverts and measures 2D affine transforms.
 */
#include "platform/engine/math.h"
#include <cstdio>
#include <numbers>

namespace qv {

std::optional<Color> Color::parse(const std::string& hex) {
    if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') return std::nullopt;
    unsigned v[4] = {0, 0, 0, 255};
    // Runs three or four times, one byte per pair of digits. With "#ff8000" the bytes are 255, 128
    // and 0, and alpha keeps its preset 255.
    for (size_t i = 0; i < (hex.size() - 1) / 2; ++i) {
        unsigned byte = 0;
        for (size_t k = 0; k < 2; ++k) {
            char ch = hex[1 + i * 2 + k];
            int digit = (ch >= '0' && ch <= '9') ? ch - '0'
                      : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                      : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10 : -1;
            if (digit < 0) return std::nullopt;
            byte = byte * 16 + unsigned(digit);
        }
        v[i] = byte;
    }
    return Color{v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
}

std::string Color::hex() const {
    // Clamps before scaling, so each byte fits two digits and the text fits buf: 0.5 gives 127.5,
    // rounded to 128, or "80".
    auto byte = [](float f) { return unsigned(std::lround(std::fmin(1.f, std::fmax(0.f, f)) * 255)); };
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

Affine Affine::rotate(float degrees) {
    float rad = degrees * float(std::numbers::pi) / 180.f;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs, sn, -sn, cs, 0, 0};
}

Affine Affine::inverse() const {
    float det = determinant();
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is the old translation put through the inverse linear part and negated: scale 2
    // with tx 10 gives scale 0.5 with tx -5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

float Affine::rotationDegrees() const {
    return std::atan2(b, a) * 180.f / float(std::numbers::pi);
}

} // namespace qv
