#pragma once

#include <vector>

namespace TBCommon {

class TBGesture;
class TBTouch;

// Feeds every registered recogniser each touch-down, touch update and touch-up of TBInput, in
// registration order (a recogniser added twice is fed twice). Recognisers stay registered until
// their owner removes them; the owner keeps them alive meanwhile. Also the kit's conversion of
// screen pixels to centimetres. Main thread only.
class TBGestureRecognizer {
public:
    static constexpr float inchesToCentimeters = 2.54f;

    static std::vector<TBGesture*>& Gestures();
    static void Initialize();
    static void AddGesture(TBGesture* gesture);
    static void RemoveGesture(TBGesture* gesture);
    static void RemoveAllGestures();

    static void OnTouchDown(TBTouch* touch);
    static void OnTouching(TBTouch* touch);
    static void OnTouchUp(TBTouch* touch);

    // The screen's dots per inch ÷ 2.54; 160 dots per inch when the screen reports none.
    static float ScreenPixelsPerCm();
    static float ScreenPixelsToCM(float pixels);
};

}  // namespace TBCommon
