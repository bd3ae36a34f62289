#pragma once
// The pass-code keypad: a row of digit wheels, each shown by a text and turned one on by a
// press on its button; the level is won when every wheel shows its digit of the code. It
// knows no level, so any template can carry one by giving it its lists and binding its
// buttons (btnGames with the wheel's index); the click is the level's sound 0.
#include "levels/toolkit/dials.h"
#include "platform/engine/registry.h"
#include "platform/ui/text.h"
#include <vector>

namespace qv {

class ObjPass : public DialRow {
public:
    /// Digits on a wheel, 0 to 9.
    static constexpr int WHEEL_FACES = 10;

    /// The text that shows each wheel's digit, at least as long as arrValue.
    std::vector<Handle<Text>> arrText;

    /// Every wheel written at start-up; the click comes first, on every press.
    ObjPass() : DialRow({.drawnAtStart = true, .sound = DialSound::Level0First}) {}

    static void describe(TypeBuilder<ObjPass>& t) {
        describeRow(t);
        t.field("arrText", &ObjPass::arrText);
    }
    void onDestroy() override;

private:
    int faceCount() const override { return WHEEL_FACES; }
    bool showFace(std::size_t i) override { return showText(*this, "arrText", arrText, i, std::to_string(arrValue[i])); }
    void checkFaces() const override;
};

} // namespace qv
