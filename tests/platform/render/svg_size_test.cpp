/*
 * Checks how the size of an SVG document is read from its text. A table pairs each document with
 * the size expected, and one parameterised test runs declaredSvgSize over the rows. They cover
 * which source is preferred, width and height or the view box, and the inputs that yield no size.
 */
#include "platform/render/svg_size.h"
#include <gtest/gtest.h>

using namespace qv;

namespace {

struct SvgSizeCase {
    // Ends the generated test's name, so GoogleTest needs it unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    const char* document;
    float width, height;  // 0 x 0: nothing declared that the size can be read from
};

class DeclaredSvgSize : public testing::TestWithParam<SvgSizeCase> {};

TEST_P(DeclaredSvgSize, ComesFromTheRootElement) {
    const auto& c = GetParam();
    auto size = declaredSvgSize(c.document);
    if (c.width == 0) {
        EXPECT_FALSE(size.has_value());
        return;
    }
    ASSERT_TRUE(size.has_value());
    EXPECT_FLOAT_EQ(size->width, c.width);
    EXPECT_FLOAT_EQ(size->height, c.height);
}

// A view box lists min-x, min-y, width and height, so -5 -5 80 40 gives 80 x 40. Matching units
// are dropped, 40mm by 20mm giving 40 x 20, but 40mm by 20px can't be compared as bare numbers and
// falls back to the view box.
INSTANTIATE_TEST_SUITE_P(
    Render, DeclaredSvgSize,
    testing::Values(
        SvgSizeCase{"width_and_height", R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="120">)", 240, 120},
        // The element's own size wins over its view box, as the rasteriser scales to it.
        SvgSizeCase{"size_over_view_box", R"(<svg width="100" height="50" viewBox="0 0 10 10">)", 100, 50},
        SvgSizeCase{"same_units", R"(<svg width='40mm' height = '20mm'>)", 40, 20},
        SvgSizeCase{"mixed_units_use_the_view_box", R"(<svg width="40mm" height="20px" viewBox="0 0 3 1">)", 3, 1},
        SvgSizeCase{"percentages_use_the_view_box", R"(<svg width="100%" height="100%" viewBox="0,0,300,200">)", 300, 200},
        SvgSizeCase{"view_box_alone", R"(<?xml version="1.0"?><svg viewBox="-5 -5 80 40"><rect/></svg>)", 80, 40},
        SvgSizeCase{"stroke_width_is_not_width", R"(<svg stroke-width="3" line-height="9" viewBox="0 0 8 4">)", 8, 4},
        SvgSizeCase{"nothing_declared", R"(<svg xmlns="http://www.w3.org/2000/svg"><circle r="4"/></svg>)", 0, 0},
        SvgSizeCase{"zero_size", R"(<svg width="0" height="10">)", 0, 0},
        SvgSizeCase{"broken_view_box", R"(<svg viewBox="0 0 abc">)", 0, 0},
        SvgSizeCase{"unclosed_tag", R"(<svg width="10" height="10")", 0, 0},
        SvgSizeCase{"no_svg_element", R"(<html width="10" height="10">)", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
