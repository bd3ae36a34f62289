#pragma once
// The pass-code keypad: a row of digit wheels, each shown by a text and turned one on by a
// press on its button; the level is won when every wheel shows its digit of the code. It
// knows no level, so any template can carry one by giving it its lists and binding its
// buttons (btnGames with the wheel's index); the click is the level's sound 0.
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/registry.h"
#include "platform/ui/text.h"
#include <vector>

namespace qv {

class ObjPass : public Component {
public:
    /// Digits on a wheel, 0 to 9.
    static constexpr int WHEEL_FACES = 10;

    /// The digit each wheel shows; its length is the number of wheels.
    std::vector<int> arrValue;
    /// The code, at least as long as arrValue.
    std::vector<int> arrAnswer;
    /// The text that shows each wheel's digit, at least as long as arrValue.
    std::vector<Handle<Text>> arrText;

    static void describe(TypeBuilder<ObjPass>& t) {
        t.field("arrValue", &ObjPass::arrValue)
            .field("arrAnswer", &ObjPass::arrAnswer)
            .field("arrText", &ObjPass::arrText);
        t.handler("btnGames", &ObjPass::btnGames);
    }

    void start() override;
    /// Bound to the press of wheel inB's button; gated.
    void btnGames(int inB);
    void onDestroy() override;

private:
    /// Writes wheel i's digit into its text; false (and an error line) when it has none.
    bool showValue(std::size_t i);
};

} // namespace qv
