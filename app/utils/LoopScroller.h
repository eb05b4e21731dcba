#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace TB::QL::Utils {

// A row of equally wide objects moved along x that wrap from one end of the row to the other;
// OnObjectWarp names the objects that wrapped in a scroll (with how many row widths, signed).
class LoopScroller : public engine::Behaviour {
public:
    struct Data {
        engine::Ref<engine::Transform> T;
        int WarpCount = 0;
    };

    engine::Event<const std::vector<Data>&> OnObjectWarp;
    engine::Event<float> OnScrollEvent;

    float ScrollerHalfWidth() const { return _scrollerHalfWidth; }
    float ScrollFactor() const { return scrollFactor; }
    void SetScrollFactor(float value) { scrollFactor = value; }

    void SetScrollObjects(const std::vector<engine::Transform*>& objects, float objectWidth, bool moveFirstObjectToCenter);
    void Scroll(float baseOffset);
    // Objects needed to fill the width without a gap while they wrap.
    static int CalculateObjectCount(float objectWidth, float desiredScrollerWidth);

private:
    void CheckBounds(float offset);

    float _scrollerHalfWidth = 0.0f;
    float scrollFactor = 1.0f;
    std::vector<engine::Ref<engine::Transform>> _scrollObjects;
    float _leftBoarder = 0.0f;
    float _rightBoarder = 0.0f;
    std::vector<Data> _datas;
};

}  // namespace TB::QL::Utils
