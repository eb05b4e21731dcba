#pragma once

namespace TB::QL::Lesson {

class FlyUpItem;

// The moves the reward items share.
class RewardFlight {
public:
    static constexpr float MinRiseTime = 3.0f;
    static constexpr float MaxRiseTime = 6.0f;
    static constexpr float RiseHeight = 15.0f;
    static constexpr float FloatTime = 3.0f;

    // After `delay`, the item's local y moves by RiseHeight × direction over t drawn from
    // [MinRiseTime, MaxRiseTime]; then its finish callback, and a third of the way more over t / 3.
    static void Rise(FlyUpItem* item, float delay, float direction);
    // After `delay`, the item's world y goes to the main camera's over FloatTime.
    static void Float(FlyUpItem* item, float delay);
};

}  // namespace TB::QL::Lesson
