#pragma once

namespace TB::QL::Utils {

// Named speeds of the engine's global time scale.
class TimeScale {
public:
    static constexpr float Normal = 1.0f;
    static constexpr float Pause = 0.0f;
    static constexpr float Fast = 5.0f;
    static constexpr float Slow = 0.2f;
};

}  // namespace TB::QL::Utils
