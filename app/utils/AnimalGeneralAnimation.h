#pragma once

#include <string>

namespace TB::QL::Common {

// The animation state names shared by the mascot animals.
class AnimalGeneralAnimation {
public:
    static constexpr const char* Ask = "Ask";
    static constexpr const char* Comfort = "Comfort";
    static constexpr const char* Confuse = "Confuse";
    static constexpr const char* Greet = "Greet";
    static constexpr const char* Happy = "Happy";
    static constexpr const char* HighFive = "HighFive";
    static constexpr const char* Idle = "Idle";
    static constexpr const char* JumpIn = "JumpIn";
    static constexpr const char* JumpOut = "JumpOut";
    static constexpr const char* Point = "Point";
    static constexpr const char* Wave = "Wave";
    static constexpr const char* WaveBye = "WaveBye";
    static constexpr const char* Hear = "Hear";

    static constexpr int BaseLayer = 0;
    static constexpr int CloseUpLayer = 1;

    // "Congratulate" followed by a random 1 to 3.
    static std::string Congratulate();
    // "Waiting" followed by a random 1 or 2.
    static std::string Waiting();
};

}  // namespace TB::QL::Common
