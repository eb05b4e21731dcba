/*
 * Checks the tween easing equations at two levels: through TBTweenEasing::GetEasingFactor, which
 * picks an equation by enum value, and by calling the Cs functions directly in double precision.
 * Both levels take time, start, change and duration in that order, and tables pair each ease with
 * its expected values. The dispatcher is held to 2e-6 or to exact equality, while most direct
 * calls go through ExpectSame, which allows about 1e-12 and also accepts an expected NaN. The
 * tests share only constant tables, so their order does not matter.
 */
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <limits>

#include "TBFramework/common/Tween/Easing/CsBack.h"
#include "TBFramework/common/Tween/Easing/CsBounce.h"
#include "TBFramework/common/Tween/Easing/CsCirc.h"
#include "TBFramework/common/Tween/Easing/CsCubic.h"
#include "TBFramework/common/Tween/Easing/CsElastic.h"
#include "TBFramework/common/Tween/Easing/CsExpo.h"
#include "TBFramework/common/Tween/Easing/CsLinear.h"
#include "TBFramework/common/Tween/Easing/CsQuad.h"
#include "TBFramework/common/Tween/Easing/CsQuart.h"
#include "TBFramework/common/Tween/Easing/CsQuint.h"
#include "TBFramework/common/Tween/Easing/CsSine.h"
#include "TBFramework/common/Tween/Easing/CsStrong.h"
#include "TBFramework/common/Tween/Easing/TBTweenEasing.h"

using namespace TBCommon;

namespace {

// One row of the dispatcher's table. A factor of 0 means the start value and 1 the full change;
// Back and Elastic rows leave that range, such as 1.0876975 for BackOut at 0.5.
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

// When adding a row, note that In and Out mirror each other: Out(t) = 1 - In(1 - t). QuadIn gives
// 0.0625 at 0.25, so QuadOut gives 0.9375 at 0.75. Expo is the exception, because its In curve is
// lowered by 0.001: 0.00452 at 0.25, against 1 - 0.99448 = 0.00552 from the Out curve.
TEST(TBTweenEasingTest, EveryEaseHasItsValuesAtKnownPoints) {
    // Four linear eases plus In, Out and InOut for eleven families make 37, so a row lost in an
    // edit stops the build instead of leaving an ease unchecked.
    static_assert(std::size(EaseCases) == 37);
    // Quarters are exact in binary, so the inputs bring no rounding of their own. Their order has
    // to match EaseCase::at.
    const float points[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (const auto& c : EaseCases) {
        for (size_t i = 0; i < std::size(points); ++i) {
            // Start 0, change 1 and duration 1 leave the bare factor. The tolerance covers float
            // rounding, about 1e-7 near 1, and the nine digits kept in the table.
            EXPECT_NEAR(TBTweenEasing::GetEasingFactor(c.type, points[i], 0, 1, 1), c.at[i], 2e-6)
                << "ease " << static_cast<int>(c.type) << " at " << points[i];
        }
    }
}

// A tolerance would hide small misses at the ends, so most of these compare exactly. The plain
// Elastic Out formula at 1 gives 1 + 2^-10 * 0.5 = 1.000488, so reaching exactly 1 takes a case of
// its own.
TEST(TBTweenEasingTest, EndPointsThatMustBeExact) {
    EXPECT_EQ(TBTweenEasing::GetEasingFactor(TBTweenEaseType::ElasticOut, 1, 0, 1, 1), 1.0f);
    EXPECT_EQ(TBTweenEasing::GetEasingFactor(TBTweenEaseType::ElasticOut, 0, 0, 1, 1), 0.0f);
    // The plain formula would give 2^-10 - 0.001 = -0.0000234 here, a small step backwards before
    // the motion begins.
    EXPECT_EQ(TBTweenEasing::GetEasingFactor(TBTweenEaseType::ExpoIn, 0, 0, 1, 1), 0.0f);
    // The 0.001 is not made up at this end, so the curve stops at 0.999 of the change. A caller
    // that must land on its target has to write the target itself.
    EXPECT_FLOAT_EQ(TBTweenEasing::GetEasingFactor(TBTweenEaseType::ExpoIn, 1, 0, 1, 1), 0.999f);
    // A number that names no ease yields 0 rather than an error, whether it is too large or
    // negative.
    EXPECT_EQ(TBTweenEasing::GetEasingFactor(static_cast<TBTweenEaseType>(37), 0.5f, 0, 1, 1), 0.0f);
    EXPECT_EQ(TBTweenEasing::GetEasingFactor(static_cast<TBTweenEaseType>(-1), 0.5f, 0, 1, 1), 0.0f);
}

// A start other than 0, a negative change and a duration other than 1 expose an argument that is
// swapped or ignored, which calls with 0, 1, 1 can miss.
TEST(TBTweenEasingTest, StartChangeAndDurationScaleTheCurve) {
    // t = 0.6 of 1.5 s from 2 by -3.
    struct Case {
        TBTweenEaseType type;
        double expected;
    };
    // The progress is 0.6 / 1.5 = 0.4 and each result is 2 - 3 * factor. Cubic In: 0.4^3 = 0.064,
    // so 2 - 0.192 = 1.808. Expo In: 2^-6 - 0.001 = 0.014625, so 2 - 0.043875 = 1.956125.
    for (const auto& c : {Case{TBTweenEaseType::BounceIn, 1.3175}, Case{TBTweenEaseType::BackIn, 2.29805504},
                          Case{TBTweenEaseType::CircularIn, 1.74954542}, Case{TBTweenEaseType::CubicIn, 1.808},
                          Case{TBTweenEaseType::ElasticIn, 1.953125}, Case{TBTweenEaseType::ExpoIn, 1.956125}}) {
        EXPECT_NEAR(TBTweenEasing::GetEasingFactor(c.type, 0.6f, 2, -3, 1.5f), c.expected, 2e-6) << static_cast<int>(c.type);
    }
}

TEST(TBTweenEasingTest, StrongAndQuintAgreeEverywhere) {
    for (int i = 0; i <= 100; ++i) {
        // Dividing afresh for each point keeps rounding errors from adding up, and makes the last
        // point exactly 1.
        const float t = static_cast<float>(i) / 100.0f;
        // Equality without a tolerance asks both names to round alike. Rewriting one of them in a
        // form that is equal only on paper can fail here.
        EXPECT_EQ(TBTweenEasing::GetEasingFactor(TBTweenEaseType::StrongInOut, t, 0, 1, 1),
                  TBTweenEasing::GetEasingFactor(TBTweenEaseType::QuintInOut, t, 0, 1, 1));
        EXPECT_EQ(TBTweenEasing::GetEasingFactor(TBTweenEaseType::StrongIn, t, 0, 1, 1),
                  TBTweenEasing::GetEasingFactor(TBTweenEaseType::QuintIn, t, 0, 1, 1));
    }
}

// What every equation gave, in double precision, from 2 by -3 over 1.5 s at t = -0.3, 0, 0.45,
// 0.75, 1.05, 1.5 and 1.8: past both ends the equations run on as written (a circle past its
// end has no value).
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// One row per equation function. Back and Elastic also have forms with extra parameters, and the
// pointer's four-argument type is what selects the plain form when their address is taken.
const struct {
    // Called with time, start, change and duration.
    double (*equation)(double, double, double, double);
    // Matched by index with the times array in the test that walks this table, so the two must be
    // changed together.
    std::array<double, 7> at;
} EquationCases[] = {
        {&CsLinear::EaseNone, {2.6000000000000001, 2, 1.1000000000000001, 0.5, -0.10000000000000009, -1, -1.6000000000000001}},
        {&CsLinear::EaseIn, {2.6000000000000001, 2, 1.1000000000000001, 0.5, -0.10000000000000009, -1, -1.6000000000000001}},
        {&CsLinear::EaseOut, {2.6000000000000001, 2, 1.1000000000000001, 0.5, -0.10000000000000009, -1, -1.6000000000000001}},
        {&CsLinear::EaseInOut, {2.6000000000000001, 2, 1.1000000000000001, 0.5, -0.10000000000000009, -1, -1.6000000000000001}},
        {&CsBounce::EaseIn, {3.3199999999999994, 2, 1.791875000000001, 1.296875, 1.0418749999999997, -1, -0.092499999999999361}},
        {&CsBounce::EaseOut, {1.0925, 2, -0.041874999999999662, -0.296875, -0.79187500000000099, -1, -2.3199999999999994}},
        {&CsBounce::EaseInOut, {4.2275000000000009, 2, 1.8649999999999998, 0.5, -0.86499999999999932, -1, -3.2275000000000009}},
        {&CsBack::EaseIn, {2.2690275199999999, 2, 2.2405986200000001, 2.2630925, 1.7213967799999998, -0.99999999999999911, -4.6541651199999974}},
        {&CsBack::EaseOut, {5.6541651199999983, 1.9999999999999993, -0.72139678000000096, -1.2630925, -1.2405986200000001, -1, -1.2690275199999999}},
        {&CsBack::EaseInOut, {2.9678895919999997, 2, 2.236500452, 0.5, -1.236500452, -1, -1.9678895919999997}},
        {&CsCirc::EaseIn, {1.9393876913398136, 2, 1.861817604250837, 1.5980762113533158, 1.142428528562855, -1, NaN}},
        {&CsCirc::EaseOut, {NaN, 2, -0.14242852856285504, -0.59807621135331601, -0.8618176042508372, -1, -0.93938769133981381}},
        {&CsCirc::EaseInOut, {1.874772708486752, 2, 1.7000000000000002, 0.5, -0.70000000000000018, -1, -0.87477270848675204}},
        {&CsCubic::EaseIn, {2.024, 2, 1.919, 1.625, 0.97099999999999986, -1, -3.1839999999999993}},
        {&CsCubic::EaseOut, {4.1840000000000002, 2, 0.028999999999999915, -0.625, -0.91900000000000004, -1, -1.024}},
        {&CsCubic::EaseInOut, {2.0960000000000001, 2, 1.6760000000000002, 0.5, -0.67600000000000016, -1, -1.0960000000000001}},
        {&CsElastic::EaseIn, {1.999267578125, 2, 2.01171875, 2.046875, 1.6249999999999998, -1, 8.0000000000000071}},
        {&CsElastic::EaseOut, {-6.9999999999999964, 2, -0.625, -1.046875, -1.01171875, -1, -0.999267578125}},
        {&CsElastic::EaseInOut, {1.9999298665365797, 2, 1.9281833334575957, 0.5, -0.92818333345759596, -1, -0.99992986653657967}},
        {&CsExpo::EaseIn, {2.0022675781250001, 2, 1.9795624999999999, 1.9092499999999999, 1.6279999999999997, -0.997, -9.9969999999999963}},
        {&CsExpo::EaseOut, {11, 2, -0.625, -0.90625, -0.9765625, -1, -0.999267578125}},
        {&CsExpo::EaseInOut, {1.999908447265625, 2, 1.90625, 0.5, -0.90625, -1, -0.999908447265625}},
        {&CsQuad::EaseIn, {1.8800000000000001, 2, 1.73, 1.25, 0.5299999999999998, -1, -2.3199999999999994}},
        {&CsQuad::EaseOut, {3.3200000000000003, 2, 0.4700000000000002, -0.25, -0.72999999999999954, -1, -0.87999999999999989}},
        {&CsQuad::EaseInOut, {1.76, 2, 1.46, 0.5, -0.45999999999999996, -1, -0.76000000000000023}},
        {&CsQuart::EaseIn, {1.9952000000000001, 2, 1.9757, 1.8125, 1.2796999999999998, -1, -4.2207999999999988}},
        {&CsQuart::EaseOut, {5.2207999999999997, 2, -0.27970000000000006, -0.8125, -0.97569999999999979, -1, -0.99519999999999964}},
        {&CsQuart::EaseInOut, {1.9616, 2, 1.8056000000000001, 0.5, -0.80560000000000009, -1, -0.96159999999999979}},
        {&CsQuint::EaseIn, {2.0009600000000001, 2, 1.99271, 1.90625, 1.49579, -1, -5.4649599999999978}},
        {&CsQuint::EaseOut, {6.4649599999999996, 2, -0.4957900000000004, -0.90625, -0.99270999999999976, -1, -1.0009600000000001}},
        {&CsQuint::EaseInOut, {2.0153599999999998, 2, 1.8833600000000001, 0.5, -0.88336000000000015, -1, -1.0153600000000003}},
        {&CsSine::EaseIn, {1.8531695488854605, 2, 1.6730195725651038, 1.1213203435596428, 0.36197149921864047, -1, -1.9270509831248419}},
        {&CsSine::EaseOut, {2.9270509831248424, 2, 0.63802850078135975, -0.12132034355964239, -0.67301957256510336, -1, -0.85316954888546093}},
        {&CsSine::EaseInOut, {1.7135254915624212, 2, 1.3816778784387096, 0.50000000000000022, -0.38167787843870915, -1, -0.71352549156242118}},
        {&CsStrong::EaseIn, {2.0009600000000001, 2, 1.99271, 1.90625, 1.49579, -1, -5.4649599999999978}},
        {&CsStrong::EaseOut, {6.4649599999999996, 2, -0.4957900000000004, -0.90625, -0.99270999999999976, -1, -1.0009600000000001}},
        {&CsStrong::EaseInOut, {2.0153599999999998, 2, 1.8833600000000001, 0.5, -0.88336000000000015, -1, -1.0153600000000003}},
};

// Compares one result with its table value. A failure is reported at a line in this helper, so
// callers set a SCOPED_TRACE to tell which row it came from.
void ExpectSame(double actual, double expected) {
    // NaN is unequal to everything, itself included, so EXPECT_NEAR could not pass for a circle
    // past its end. The reverse case, a NaN where a number is expected, still fails in the other
    // branch.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << actual;
    } else {
        // The tolerance grows with values above 1 but never drops below 1e-12: an expected 11
        // allows 1.1e-11, while 0.5 allows 1e-12. A purely relative one would be too strict near
        // zero.
        EXPECT_NEAR(actual, expected, 1e-12 * std::max(1.0, std::abs(expected)));
    }
}

// Pins the behaviour outside the duration as well: the equations do not clamp the time, so a
// caller that wants the motion to stop at its target must limit the time itself.
TEST(TBTweenEasingTest, EveryEquationKeepsItsValuesInsideAndPastItsEnds) {
    static_assert(std::size(EquationCases) == 37);
    // Over 1.5 s these are progresses of -0.2, 0, 0.3, 0.5, 0.7, 1 and 1.2. Linear at 1.2 gives 2
    // - 3.6 = -1.6. Circular In at 1.2 needs the root of 1 - 1.44, hence its NaN, whereas InOut
    // handles each half separately and still has a value there.
    const double times[] = {-0.3, 0, 0.45, 0.75, 1.05, 1.5, 1.8};
    for (size_t row = 0; row < std::size(EquationCases); ++row) {
        for (size_t i = 0; i < std::size(times); ++i) {
            // Rows count from 0 in table order, so "equation 4" is CsBounce::EaseIn.
            SCOPED_TRACE("equation " + std::to_string(row) + " at " + std::to_string(times[i]));
            ExpectSame(EquationCases[row].equation(times[i], 2, -3, 1.5), EquationCases[row].at[i]);
        }
    }
}

// Covers the longer forms of Back and Elastic, whose extra arguments the function pointers in
// EquationCases cannot pass.
TEST(TBTweenEasingTest, OvershootAmplitudeAndPeriodKeepTheirValues) {
    // At t = 1.05 of 1.5 s from 2 (Elastic Out at t = 0.45), for a rise of 3 and a fall of 3.
    const struct {
        double overshoot;
        // Expected results in the order In, Out, InOut. With overshoot 0 they equal the CsCubic
        // values for t = 1.05. With 2.5, Back In at progress 0.7 gives 0.49 * (3.5 * 0.7 - 2.5) =
        // -0.0245, so 2 + 0.0735 = 2.0735.
        std::array<double, 3> inOutInOut;
    } backCases[] = {
        {0, {0.97099999999999986, -0.91900000000000004, -0.67600000000000016}},
        {2.5, {2.0734999999999997, -1.3915000000000002, -1.4995000000000003}},
    };
    for (const auto& c : backCases) {
        SCOPED_TRACE(c.overshoot);
        ExpectSame(CsBack::EaseIn(1.05, 2, -3, 1.5, c.overshoot), c.inOutInOut[0]);
        ExpectSame(CsBack::EaseOut(1.05, 2, -3, 1.5, c.overshoot), c.inOutInOut[1]);
        ExpectSame(CsBack::EaseInOut(1.05, 2, -3, 1.5, c.overshoot), c.inOutInOut[2]);
    }
    // The rows show when a parameter is replaced. An amplitude below the size of the change, -5 as
    // well as 0, acts as the change itself, so those rows agree. A period of 0 selects a default;
    // for In and Out the values fit 0.3 * 1.5 = 0.45.
    const struct {
        double amplitude, period, change;
        // In the order In, Out, InOut. In with period 0.45 is exactly one period from its end at t
        // = 1.05, so only the phase counts: amplitude 4 gives 4 * 0.125 * 0.75 = 0.375, the same
        // 2.375 as amplitude 0.
        std::array<double, 3> inOutInOut;
    } elasticCases[] = {
        {0, 0, 3, {2.375, 4.625, 4.9281833334575964}},
        {0, 0, -3, {1.6249999999999998, -0.625, -0.92818333345759596}},
        {0, 0.5, 3, {2.3033813728906054, 4.6966186271093946, 4.9710296567773486}},
        {0, 0.5, -3, {1.6966186271093948, -0.69661862710939504, -0.97102965677734909}},
        {4, 0, 3, {2.375, 4.625, 4.8750378284243387}},
        {4, 0, -3, {1.6249999999999991, -0.625, -0.98132883849085317}},
        {4, 0.5, 3, {2.1089896726559498, 4.502226926874739, 5.0496627513049877}},
        {4, 0.5, -3, {1.502226926874739, -0.89101032734405017, -0.89239656224971053}},
        {-5, 0, 3, {2.375, 4.625, 4.9281833334575964}},
        {-5, 0, -3, {1.6249999999999998, -0.625, -0.92818333345759596}},
        {-5, 0.5, 3, {2.3033813728906054, 4.6966186271093946, 4.9710296567773486}},
        {-5, 0.5, -3, {1.6966186271093948, -0.69661862710939504, -0.97102965677734909}},
    };
    for (const auto& c : elasticCases) {
        SCOPED_TRACE(std::to_string(c.amplitude) + " " + std::to_string(c.period) + " " + std::to_string(c.change));
        ExpectSame(CsElastic::EaseIn(1.05, 2, c.change, 1.5, c.amplitude, c.period), c.inOutInOut[0]);
        // At 0.45 Out is as far from its start as In at 1.05 is from its end. With amplitude 0 the
        // two results therefore add up to 2 * 2 + change, as in 2.375 + 4.625 = 7.
        ExpectSame(CsElastic::EaseOut(0.45, 2, c.change, 1.5, c.amplitude, c.period), c.inOutInOut[1]);
        ExpectSame(CsElastic::EaseInOut(1.05, 2, c.change, 1.5, c.amplitude, c.period), c.inOutInOut[2]);
    }
}

// Amplitude 2 over a change of 1 has phase arcsin(0.5), which is 30 degrees. At t = 0.25 with
// period 0.5 the sine is taken at 180 - 30 = 150 degrees, giving 1 + 2 * 2^-2.5 * 0.5 = 1.176777.
TEST(TBTweenEasingTest, ParameterisedFormsTakeTheirOvershootAndAmplitude) {
    EXPECT_DOUBLE_EQ(CsBack::EaseIn(0.5, 0, 1, 1, 0), 0.125);  // no overshoot: a cubic
    // An amplitude above the change keeps its size, with the phase from arcsin(c / a).
    EXPECT_NEAR(CsElastic::EaseOut(0.25, 0, 1, 1, 2, 0.5), 1.176776695, 1e-8);
    // An amplitude of 0.5 is smaller than the change of 1, so it is raised to 1, just as 0 is.
    // Taken as given, it would leave arcsin(1 / 0.5) without a value.
    EXPECT_NEAR(CsElastic::EaseOut(0.25, 0, 1, 1, 0.5, 0.5), CsElastic::EaseOut(0.25, 0, 1, 1, 0, 0.5), 1e-12);
}

}  // namespace
