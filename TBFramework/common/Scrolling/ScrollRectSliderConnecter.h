#pragma once

#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine::ui {
class ScrollRect;
class Slider;
}  // namespace engine::ui

namespace TBCommon {

// Keeps a scroll area and a slider in step both ways along one direction (reversed when asked),
// without echoing a change back to where it came from. Main thread only.
class ScrollRectSliderConnecter : public engine::Behaviour {
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };

    engine::Ref<engine::ui::ScrollRect> ScrollView;
    engine::Ref<engine::ui::Slider> ScrollSlider;
    Direction ScrollDirection = Direction::Horizontal;
    bool Reverse = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnScrollChanged(engine::Vector2 value);
    void OnSliderChanged(float value);

    engine::Vector2 m_LastViewValue{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    float m_LastSliderValue = std::numeric_limits<float>::lowest();
    engine::Delegate<void(engine::Vector2)> _onScroll;
    engine::Delegate<void(float)> _onSlider;
};

}  // namespace TBCommon
