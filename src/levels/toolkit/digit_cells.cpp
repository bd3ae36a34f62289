#include "levels/toolkit/digit_cells.h"
#include "levels/toolkit/dials.h"
#include "levels/toolkit/template_checks.h"

namespace qv {

bool countCellUp(const Component& owner, std::vector<int>& values, const std::vector<Handle<Text>>& texts, int inB) {
    int* value = templateEntry(owner, "arrValue", values, inB);
    if (!value) return false;
    Text* text = templateEntry(owner, "arrText", texts, inB);
    if (!text) return false;
    *value = nextFace(*value, kDigitFaces);
    text->text = std::to_string(*value);
    return true;
}

std::string cellLabel(int value) { return value < 0 ? "?" : std::to_string(value); }

} // namespace qv
