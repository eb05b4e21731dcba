/*
 * Checks easing curves at their ends and at known points, then the extra parameters of two of them
 * and the conversion between eases and names.
 */
#include "tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using tween::Ease;

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    // Walks the enum by number from 0 to InOutBounce, so it depends on the values having no gaps,
    // and an ease placed after InOutBounce would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(tween::Evaluate(ease, 0.0f), 0.0f) << tween::ToString(ease);
        EXPECT_EQ(tween::Evaluate(ease, 1.0f), 1.0f) << tween::ToString(ease);
        // Times outside 0 to 1 are held at the ends and not extrapolated.
        EXPECT_EQ(tween::Evaluate(ease, -0.5f), 0.0f) << tween::ToString(ease);
        EXPECT_EQ(tween::Evaluate(ease, 1.5f), 1.0f) << tween::ToString(ease);
        // Continuous at the ends: no jump on the first or last step.
        EXPECT_NEAR(tween::Evaluate(ease, 1e-6f), 0.0f, 0.01f) << tween::ToString(ease);
        EXPECT_NEAR(tween::Evaluate(ease, 1.0f - 1e-6f), 1.0f, 0.01f) << tween::ToString(ease);
    }
}

TEST(EaseTest, PennerValuesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InExpo is 2
    // to the power of -5 = 0.03125. InBack is negative because it first moves away from its goal.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},    {Ease::InQuint, 0.5f, 0.03125f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InExpo, 0.5f, 0.03125f},  {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},  {Ease::OutCirc, 0.5f, 0.8660254f}, {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(tween::Evaluate(c.ease, c.t), c.expected, 1e-5f) << tween::ToString(c.ease) << " at " << c.t;
    }
    // The default ease of tweens.
    EXPECT_EQ(tween::Evaluate(Ease::Unset, 0.5f), tween::Evaluate(tween::kDefaultEase, 0.5f));
}

TEST(EaseTest, ElasticOvershootsAndBackTakesItsOvershoot) {
    EXPECT_GT(tween::Evaluate(Ease::OutElastic, 0.1f, 1.0f, 0.3f), 1.0f);
    // InBack is t * t * ((s + 1) * t - s). At 0.3 an s of 3 gives -0.162 and an s of 1 gives
    // -0.036, so the larger one dips deeper.
    EXPECT_LT(tween::Evaluate(Ease::InBack, 0.3f, 3.0f), tween::Evaluate(Ease::InBack, 0.3f, 1.0f));
}

TEST(EaseTest, NamesReadBackIgnoringCase) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        Ease parsed;
        ASSERT_TRUE(tween::TryParseEase(tween::ToString(ease), parsed));
        EXPECT_EQ(parsed, ease);
    }
    Ease parsed = Ease::Linear;
    EXPECT_TRUE(tween::TryParseEase("outbounce", parsed));
    EXPECT_EQ(parsed, Ease::OutBounce);
    EXPECT_FALSE(tween::TryParseEase("Wobble", parsed));
    // A failed parse overwrites the output with Unset, so the OutBounce from the call before does
    // not survive.
    EXPECT_EQ(parsed, Ease::Unset);
}

}  // namespace
