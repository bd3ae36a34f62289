/*
 * Checks the keypad's digit texts against its wheels and drops them on destruction.
 */
#include "levels/toolkit/obj_pass.h"
#include "levels/toolkit/template_checks.h"

namespace qv {

void ObjPass::onDestroy() {
    DialRow::onDestroy();
    arrText.clear();
}

void ObjPass::checkFaces() const { needAtLeast(*this, "arrText", arrText, arrValue.size()); }

} // namespace qv
