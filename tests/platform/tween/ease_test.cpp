/*
 * Checks the path from an ease's name to the number it produces. Text goes through easeByName to
 * an Ease and then through applyEase, and the result is compared with the tweeny curve run
 * directly from 0 to 1. Other tests cover alternative spellings, rejected names and progress
 * outside 0 to 1. The last one follows the route of a data file: a registered component, JSON
 * parsed into a template, then instantiate for a good value and validate for bad ones.
 */
#include "platform/engine/world.h"
#include "platform/tween/ease.h"
#include <gtest/gtest.h>
#include <tweeny/easing.h>
#include <functional>
#include <string>

using namespace qv;

TEST(Ease, NamesReachTheMatchingTweenyCurve) {
    // Each name must land on its own curve: compared with tweeny's at points where the
    // families differ from one another.
    using E = tweeny::easing;
    struct Case { const char* name; std::function<float(float)> curve; };
    // The tweeny curves are objects of different types, so a generic lambda wraps each one in the
    // single function type the table can hold.
    auto f = [](auto curve) { return [curve](float t) { return curve.run(t, 0.0f, 1.0f); }; };
    const Case cases[] = {
        {"linear", f(E::linear)},
        {"easeInQuad", f(E::quadraticIn)},       {"easeOutQuad", f(E::quadraticOut)},
        {"easeInOutQuad", f(E::quadraticInOut)}, {"easeInCubic", f(E::cubicIn)},
        {"easeOutCubic", f(E::cubicOut)},        {"easeInOutCubic", f(E::cubicInOut)},
        {"easeInQuart", f(E::quarticIn)},        {"easeOutQuart", f(E::quarticOut)},
        {"easeInOutQuart", f(E::quarticInOut)},  {"easeInQuint", f(E::quinticIn)},
        {"easeOutQuint", f(E::quinticOut)},      {"easeInOutQuint", f(E::quinticInOut)},
        {"easeInSine", f(E::sinusoidalIn)},      {"easeOutSine", f(E::sinusoidalOut)},
        {"easeInOutSine", f(E::sinusoidalInOut)}, {"easeInExpo", f(E::exponentialIn)},
        {"easeOutExpo", f(E::exponentialOut)},   {"easeInOutExpo", f(E::exponentialInOut)},
        {"easeInCirc", f(E::circularIn)},        {"easeOutCirc", f(E::circularOut)},
        {"easeInOutCirc", f(E::circularInOut)},  {"easeInBack", f(E::backIn)},
        {"easeOutBack", f(E::backOut)},          {"easeInOutBack", f(E::backInOut)},
        {"easeInElastic", f(E::elasticIn)},      {"easeOutElastic", f(E::elasticOut)},
        {"easeInOutElastic", f(E::elasticInOut)}, {"easeInBounce", f(E::bounceIn)},
        {"easeOutBounce", f(E::bounceOut)},      {"easeInOutBounce", f(E::bounceInOut)},
    };
    // Ties the table to the enum: a new ease raises kEaseCount and stops the build until it has a
    // row here.
    static_assert(std::size(cases) == kEaseCount);
    for (const Case& c : cases) {
        auto e = easeByName(c.name);
        // Has to be an ASSERT, since the lines below dereference the optional.
        ASSERT_TRUE(e) << c.name;
        // The round trip fixes the spelling used in the table as the one easeName gives back.
        EXPECT_STREQ(easeName(*e), c.name);
        for (float t : {0.2f, 0.45f, 0.7f, 0.9f}) EXPECT_FLOAT_EQ(applyEase(*e, t), c.curve(t)) << c.name << " at " << t;
    }
}

TEST(Ease, OtherSpellingsAndUnknownNames) {
    struct Case { const char* name; std::optional<Ease> expected; };
    // Accepted forms ignore case, may drop the "ease" prefix, may put the direction before or
    // after the family, and may use tweeny's long family names. A missing family or direction, an
    // unknown direction or extra trailing characters, even one space, give nullopt.
    const Case cases[] = {
        {"EASEOUTQUAD", Ease::QuadOut},       {"quadOut", Ease::QuadOut},
        {"outQuad", Ease::QuadOut},           {"quadraticOut", Ease::QuadOut},
        {"backOut", Ease::BackOut},           {"sinusoidalInOut", Ease::SineInOut},
        {"inOutSine", Ease::SineInOut},       {"exponentialOut", Ease::ExpoOut},
        {"bounceIn", Ease::BounceIn},         {"Linear", Ease::Linear},
        {"easeInElastic", Ease::ElasticIn},   {"", std::nullopt},
        {"ease", std::nullopt},               {"easeOut", std::nullopt},
        {"easeOutQuadd", std::nullopt},       {"easeSideQuad", std::nullopt},
        {"quad", std::nullopt},               {"easeOutQuad ", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(easeByName(c.name), c.expected) << '"' << c.name << '"';
}

TEST(Ease, ProgressIsClampedAndEndsAtOne) {
    // Casting the index relies on the enumerators running from 0 to kEaseCount - 1 without gaps.
    for (int i = 0; i < kEaseCount; ++i) {
        Ease e = Ease(i);
        EXPECT_NEAR(applyEase(e, 0), 0, 1e-3) << easeName(e);
        EXPECT_NEAR(applyEase(e, 1), 1, 1e-3) << easeName(e);
        // Exact equality holds here, unlike at the ends above, because clamped progress feeds the
        // curve the same input: -2 becomes 0 and 3 becomes 1.
        EXPECT_EQ(applyEase(e, -2), applyEase(e, 0)) << easeName(e);
        EXPECT_EQ(applyEase(e, 3), applyEase(e, 1)) << easeName(e);
    }
}

namespace {
struct Eased : Component {
    // The default is not the easeInOutBack loaded below, so finding BackInOut shows that the
    // template's value was applied.
    Ease ease = kDefaultEase;
    static void describe(TypeBuilder<Eased>& t) { t.field("ease", &Eased::ease); }
};
} // namespace

TEST(Ease, TemplateFieldsNameTheirEase) {
    World world;
    world.registry().add<Eased>("Eased");
    Template t;
    t.file = "Eased.json";
    t.root = nlohmann::json::parse(R"({"components": [{"type": "Eased", "ease": "easeInOutBack"}]})");
    Object* made = world.templates().instantiate(t, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getComponent<Eased>()->ease, Ease::BackInOut);
    // One string that names no ease and one value that is no string. The quotes belong to the
    // first, as both are pasted into the JSON unchanged.
    for (const char* bad : {R"("wobbly")", "3"}) {
        t.root = nlohmann::json::parse(std::string(R"({"components": [{"type": "Eased", "ease": )") + bad + "}]}");
        std::string error;
        EXPECT_FALSE(world.templates().validate(t, &error)) << bad;
        // The message must lead an author to the spot: the template's file, then the JSON pointer
        // of the field.
        EXPECT_NE(error.find("Eased.json: /components/0/ease: "), std::string::npos) << error;
    }
}
