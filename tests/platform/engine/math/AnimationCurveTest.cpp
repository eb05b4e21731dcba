/*
 * Checks how a curve of keys is evaluated inside, at and beyond its keyed range, and how it is
 * built and stored. Linear and eased curves come first, then the wrap modes that map an outside
 * time back into the range. The rest covers key insertion, stepped segments and an exact JSON
 * round trip.
 */
#include "engine/math/AnimationCurve.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationCurveTest, LinearAndEaseMeetTheirKeysAndShapeBetweenThem) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 1);
    // The slope is 1 over 2, so time 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(line.Evaluate(2.0f), 1.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // slow out of the first key
    EXPECT_GT(ease.Evaluate(0.9f), 0.9f);
    // A curve without keys answers 0 at this time instead of failing.
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
}

TEST(AnimationCurveTest, WrapModesRepeatOrHoldTheKeyedRange) {
    struct Case {
        WrapMode mode;
        float time;
        float value;
    };
    // Over a range of 0 to 1, Loop maps 3.25 to 0.25 and -0.25 to 0.75, while PingPong runs
    // backwards on odd laps, so 1.25 becomes 0.75.
    const Case cases[] = {
        {WrapMode::ClampForever, 3.5f, 1.0f}, {WrapMode::Once, 3.5f, 1.0f},  {WrapMode::Loop, 3.25f, 0.25f},
        {WrapMode::PingPong, 1.25f, 0.75f},   {WrapMode::PingPong, 2.5f, 0.5f}, {WrapMode::Loop, -0.25f, 0.75f},
    };
    for (const Case& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
        // Both sides are set because times before the first key use preWrapMode and later ones
        // postWrapMode.
        curve.preWrapMode = curve.postWrapMode = c.mode;
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f) << static_cast<int>(c.mode) << " at " << c.time;
    }
    AnimationCurve loop = AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_FALSE(loop.repeats());
    loop.postWrapMode = WrapMode::Loop;
    EXPECT_TRUE(loop.repeats());
}

TEST(AnimationCurveTest, KeysStayInTimeOrderAndAnInfiniteSlopeSteps) {
    AnimationCurve curve;
    // AddKey returns the index where the key landed: the key at 0.0 goes in front of the one at
    // 1.0 and also gets 0.
    EXPECT_EQ(curve.AddKey(1.0f, 5.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 1.0f), 0);
    EXPECT_EQ(curve.AddKey(1.0f, 9.0f), -1);  // a key already sits there
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.lastTime(), 1.0f);
    // An infinite tangent holds the left value, 1, right up to the next key, where the curve jumps
    // to 5.
    curve.keys[0].outTangent = std::numeric_limits<float>::infinity();
    EXPECT_EQ(curve.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, ReadsBackFromJsonAsWritten) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 2);
    curve.postWrapMode = WrapMode::PingPong;
    const std::string text = Json::ToJson(curve);
    // The text is compared whole, so field order, the trailing .0 and the numeric wrap modes are
    // part of the stored format. The slope of 2 sits between the keys, and the outer tangents are
    // 0.
    EXPECT_EQ(text,
              R"({"keys":[{"time":0.0,"value":0.0,"inTangent":0.0,"outTangent":2.0},{"time":1.0,"value":2.0,"inTangent":2.0,"outTangent":0.0}],"preWrapMode":8,"postWrapMode":4})");
    AnimationCurve back;
    ASSERT_TRUE(Json::FromJson(text, back));
    EXPECT_EQ(back, curve);
}

}  // namespace
}  // namespace engine
