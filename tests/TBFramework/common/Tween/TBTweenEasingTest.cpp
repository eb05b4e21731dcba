#include <gmock/gmock.h>

#include <array>

#include "TBFramework/common/Tween/Easing/CsBack.h"
#include "TBFramework/common/Tween/Easing/CsElastic.h"
#include "TBFramework/common/Tween/Easing/TBTweenEasing.h"

using namespace TBCommon;

namespace {

struct EaseCase {
    TBTweenEaseType type;
    std::array<double, 5> at;  // the factor at t = 0, 0.25, 0.5, 0.75 and 1
};

// Worked out from the published equations, apart from this code.
const EaseCase EaseCases[] = {
        {TBTweenEaseType::LinearNone, {0, 0.25, 0.5, 0.75, 1}},
        {TBTweenEaseType::LinearEaseIn, {0, 0.25, 0.5, 0.75, 1}},
        {TBTweenEaseType::LinearEaseOut, {0, 0.25, 0.5, 0.75, 1}},
        {TBTweenEaseType::LinearEaseInOut, {0, 0.25, 0.5, 0.75, 1}},
        {TBTweenEaseType::BounceIn, {0, 0.02734375, 0.234375, 0.52734375, 1}},
        {TBTweenEaseType::BounceOut, {0, 0.47265625, 0.765625, 0.97265625, 1}},
        {TBTweenEaseType::BounceInOut, {0, 0.1171875, 0.5, 0.8828125, 1}},
        {TBTweenEaseType::BackIn, {0, -0.0641365625, -0.0876975, 0.182590312, 1}},
        {TBTweenEaseType::BackOut, {0, 0.817409688, 1.0876975, 1.06413656, 1}},
        {TBTweenEaseType::BackInOut, {0, -0.0996818437, 0.5, 1.09968184, 1}},
        {TBTweenEaseType::CircularIn, {0, 0.0317541634, 0.133974596, 0.338562172, 1}},
        {TBTweenEaseType::CircularOut, {0, 0.661437828, 0.866025404, 0.968245837, 1}},
        {TBTweenEaseType::CircularInOut, {0, 0.0669872981, 0.5, 0.933012702, 1}},
        {TBTweenEaseType::CubicIn, {0, 0.015625, 0.125, 0.421875, 1}},
        {TBTweenEaseType::CubicOut, {0, 0.578125, 0.875, 0.984375, 1}},
        {TBTweenEaseType::CubicInOut, {0, 0.0625, 0.5, 0.9375, 1}},
        {TBTweenEaseType::ElasticIn, {0, -0.00552427173, -0.015625, 0.0883883476, 1}},
        {TBTweenEaseType::ElasticOut, {0, 0.911611652, 1.015625, 1.00552427, 1}},
        {TBTweenEaseType::ElasticInOut, {0, 0.0119694444, 0.5, 0.988030556, 1}},
        {TBTweenEaseType::ExpoIn, {0, 0.00452427173, 0.03025, 0.175776695, 0.999}},
        {TBTweenEaseType::ExpoOut, {0, 0.823223305, 0.96875, 0.994475728, 1}},
        {TBTweenEaseType::ExpoInOut, {0, 0.015625, 0.5, 0.984375, 1}},
        {TBTweenEaseType::QuadIn, {0, 0.0625, 0.25, 0.5625, 1}},
        {TBTweenEaseType::QuadOut, {0, 0.4375, 0.75, 0.9375, 1}},
        {TBTweenEaseType::QuadInOut, {0, 0.125, 0.5, 0.875, 1}},
        {TBTweenEaseType::QuartIn, {0, 0.00390625, 0.0625, 0.31640625, 1}},
        {TBTweenEaseType::QuartOut, {0, 0.68359375, 0.9375, 0.99609375, 1}},
        {TBTweenEaseType::QuartInOut, {0, 0.03125, 0.5, 0.96875, 1}},
        {TBTweenEaseType::QuintIn, {0, 0.0009765625, 0.03125, 0.237304688, 1}},
        {TBTweenEaseType::QuintOut, {0, 0.762695312, 0.96875, 0.999023438, 1}},
        {TBTweenEaseType::QuintInOut, {0, 0.015625, 0.5, 0.984375, 1}},
        {TBTweenEaseType::SineIn, {0, 0.0761204675, 0.292893219, 0.617316568, 1}},
        {TBTweenEaseType::SineOut, {0, 0.382683432, 0.707106781, 0.923879533, 1}},
        {TBTweenEaseType::SineInOut, {0, 0.146446609, 0.5, 0.853553391, 1}},
        {TBTweenEaseType::StrongIn, {0, 0.0009765625, 0.03125, 0.237304688, 1}},
        {TBTweenEaseType::StrongOut, {0, 0.762695312, 0.96875, 0.999023438, 1}},
        {TBTweenEaseType::StrongInOut, {0, 0.015625, 0.5, 0.984375, 1}},
};

TEST(TBTweenEasingTest, EveryEaseHasItsValuesAtKnownPoints) {
    static_assert(std::size(EaseCases) == 37);
    const float points[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (const auto& c : EaseCases) {
        for (size_t i = 0; i < std::size(points); ++i) {
            EXPECT_NEAR(TBTweenEasing::GetEasingFactor(c.type, points[i], 0, 1, 1), c.at[i], 2e-6)
                << "ease " << static_cast<int>(c.type) << " at " << points[i];
        }
    }
}

TEST(TBTweenEasingTest, EndPointsThatMustBeExact) {
    EXPECT_EQ(TBTweenEasing::GetEasingFactor(TBTweenEaseType::ElasticOut, 1, 0, 1, 1), 1.0f);
    EXPECT_EQ(TBTweenEasing::GetEasingFactor(TBTweenEaseType::ElasticOut, 0, 0, 1, 1), 0.0f);
    EXPECT_EQ(TBTweenEasing::GetEasingFactor(TBTweenEaseType::ExpoIn, 0, 0, 1, 1), 0.0f);
    EXPECT_FLOAT_EQ(TBTweenEasing::GetEasingFactor(TBTweenEaseType::ExpoIn, 1, 0, 1, 1), 0.999f);
    EXPECT_EQ(TBTweenEasing::GetEasingFactor(static_cast<TBTweenEaseType>(37), 0.5f, 0, 1, 1), 0.0f);
    EXPECT_EQ(TBTweenEasing::GetEasingFactor(static_cast<TBTweenEaseType>(-1), 0.5f, 0, 1, 1), 0.0f);
}

TEST(TBTweenEasingTest, StartChangeAndDurationScaleTheCurve) {
    // t = 0.6 of 1.5 s from 2 by -3.
    struct Case {
        TBTweenEaseType type;
        double expected;
    };
    for (const auto& c : {Case{TBTweenEaseType::BounceIn, 1.3175}, Case{TBTweenEaseType::BackIn, 2.29805504},
                          Case{TBTweenEaseType::CircularIn, 1.74954542}, Case{TBTweenEaseType::CubicIn, 1.808},
                          Case{TBTweenEaseType::ElasticIn, 1.953125}, Case{TBTweenEaseType::ExpoIn, 1.956125}}) {
        EXPECT_NEAR(TBTweenEasing::GetEasingFactor(c.type, 0.6f, 2, -3, 1.5f), c.expected, 2e-6) << static_cast<int>(c.type);
    }
}

TEST(TBTweenEasingTest, StrongAndQuintAgreeEverywhere) {
    for (int i = 0; i <= 100; ++i) {
        const float t = static_cast<float>(i) / 100.0f;
        EXPECT_EQ(TBTweenEasing::GetEasingFactor(TBTweenEaseType::StrongInOut, t, 0, 1, 1),
                  TBTweenEasing::GetEasingFactor(TBTweenEaseType::QuintInOut, t, 0, 1, 1));
        EXPECT_EQ(TBTweenEasing::GetEasingFactor(TBTweenEaseType::StrongIn, t, 0, 1, 1),
                  TBTweenEasing::GetEasingFactor(TBTweenEaseType::QuintIn, t, 0, 1, 1));
    }
}

TEST(TBTweenEasingTest, ParameterisedFormsTakeTheirOvershootAndAmplitude) {
    EXPECT_DOUBLE_EQ(CsBack::EaseIn(0.5, 0, 1, 1, 0), 0.125);  // no overshoot: a cubic
    // An amplitude above the change keeps its size, with the phase from arcsin(c / a).
    EXPECT_NEAR(CsElastic::EaseOut(0.25, 0, 1, 1, 2, 0.5), 1.176776695, 1e-8);
    EXPECT_NEAR(CsElastic::EaseOut(0.25, 0, 1, 1, 0.5, 0.5), CsElastic::EaseOut(0.25, 0, 1, 1, 0, 0.5), 1e-12);
}

}  // namespace
