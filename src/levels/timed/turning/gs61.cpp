#include "levels/timed/turning/gs61.h"
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

namespace qv {

void GS61::describe(TypeBuilder<GS61>& t) {
    t.field("mRT", &GS61::mRT)
        .field("inValSel", &GS61::inValSel)
        .field("varAngle", &GS61::varAngle)
        .field("arrValue", [](GS61& c, const nlohmann::json& j, FieldContext& ctx) {
            // A list of flags, read one by one: a std::vector<bool> has no element to parse into.
            if (!j.is_array()) return ctx.fail("expected a list of true/false");
            c.arrValue.clear();
            for (std::size_t i = 0; i < j.size(); ++i) {
                bool v = false;
                ctx.pushIndex(i);
                const bool ok = parseField(j[i], v, ctx);
                ctx.popIndex();
                if (!ok) return false;
                c.arrValue.push_back(v);
            }
            return true;
        })
        .field("arrImg", &GS61::arrImg);
    t.handler("btnAdd", &GS61::btnAdd).handler("btnSub", &GS61::btnSub);
}

void GS61::start() {
    timeUpdate = 0;
    // Every rule below indexes the six positions: a list of another length or a start off
    // the dial would reach past them (or leave a value no turn can set), so the dial stays
    // still instead.
    const bool values = needInRange(*this, "the number of arrValue", static_cast<long long>(arrValue.size()), kPositions, kPositions);
    const bool images = needSameLength(*this, "arrValue", arrValue, "arrImg", arrImg);
    const bool sel = needInRange(*this, "inValSel", inValSel, 0, kPositions - 1);
    if (!values || !images || !sel) return;
    for (std::size_t i = 0; i < arrValue.size(); ++i) showValue(i);
}

void GS61::btnAdd() {
    if (!playing()) return;
    levelSound0();
    if (timeUpdate > 0 || !isWhole()) return;
    const int sel = inValSel + 3 > kPositions - 1 ? inValSel - 3 : inValSel + 3;
    startTurn(180, sel, varAngle + 180);
}

void GS61::btnSub() {
    if (!playing()) return;
    levelSound0();
    if (timeUpdate > 0 || !isWhole()) return;
    const int sel = inValSel - 2 < 0 ? inValSel + 4 : inValSel - 2;
    startTurn(-120, sel, varAngle - 120);
}

void GS61::update(float dt) {
    if (!isWhole()) return;
    if (!playing()) {
        // Before play the dial is brought to position 1 at angle 0; that turn runs, and flips
        // position 1, once play begins.
        if (inValSel != 1) startTurn(60.0f * static_cast<float>(1 - inValSel), 1, 0);
        return;
    }
    if (timeUpdate <= 0) return;
    timeUpdate -= dt;
    varAngle += mSpeed * dt;
    if (timeUpdate <= 0) {
        timeUpdate = 0;
        varAngle = varAngleTarget;
        const auto sel = static_cast<std::size_t>(inValSel);
        arrValue[sel] = !arrValue[sel];
        showValue(sel);
        if (std::all_of(arrValue.begin(), arrValue.end(), [](bool v) { return v; })) reportWin();
    }
    if (Object* dial = mRT.get()) dial->setRotation(varAngle);
}

bool GS61::isWhole() const {
    return arrValue.size() == kPositions && arrImg.size() == kPositions && inValSel >= 0 && inValSel < kPositions;
}

void GS61::startTurn(float speed, int sel, float target) {
    timeUpdate = 1;
    mSpeed = speed;
    inValSel = sel;
    varAngleTarget = target;
}

void GS61::showValue(std::size_t i) {
    if (Image* img = arrImg[i].get()) img->object().setActive(arrValue[i]);
}

} // namespace qv
