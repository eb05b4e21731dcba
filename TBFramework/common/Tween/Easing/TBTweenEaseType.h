/*
 * Numbers the easing shapes: four linear ones, then families of In, Out and InOut starting at 4,
 * 7, 10 and so on.
 */
#pragma once

#include <cstdint>

namespace TBCommon {

// The 37 shapes of a tween's interpolation; stored in motion records by number.
enum class TBTweenEaseType : int32_t {
    // Existing numbers must stay: a shape inserted after BounceInOut would make a stored 7 stop
    // meaning BackIn. New shapes can follow 36.
    LinearNone = 0,
    LinearEaseIn = 1,
    LinearEaseOut = 2,
    LinearEaseInOut = 3,
    BounceIn = 4,
    BounceOut = 5,
    BounceInOut = 6,
    BackIn = 7,
    BackOut = 8,
    BackInOut = 9,
    CircularIn = 10,
    CircularOut = 11,
    CircularInOut = 12,
    CubicIn = 13,
    CubicOut = 14,
    CubicInOut = 15,
    ElasticIn = 16,
    ElasticOut = 17,
    ElasticInOut = 18,
    ExpoIn = 19,
    ExpoOut = 20,
    ExpoInOut = 21,
    QuadIn = 22,
    QuadOut = 23,
    QuadInOut = 24,
    QuartIn = 25,
    QuartOut = 26,
    QuartInOut = 27,
    QuintIn = 28,
    QuintOut = 29,
    QuintInOut = 30,
    SineIn = 31,
    SineOut = 32,
    SineInOut = 33,
    StrongIn = 34,
    StrongOut = 35,
    StrongInOut = 36,
};

}  // namespace TBCommon
