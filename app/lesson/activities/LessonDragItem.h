#pragma once

#include "app/utils/IRestPose.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace TB::QL::Lesson {

// A draggable item of a lesson activity, which returns to its rest pose when a drag is released.
class LessonDragItem : public engine::Behaviour, public Utils::IRestPose {
public:
    // Takes the item's local position, rotation and scale now as its rest pose.
    void ResetOriginPos() override;

    const engine::Vector3& originLocalPosition() const { return _originLocalPosition; }
    const engine::Quaternion& originLocalRotation() const { return _originLocalRotation; }
    const engine::Vector3& originLocalScale() const { return _originLocalScale; }

private:
    engine::Vector3 _originLocalPosition;
    engine::Quaternion _originLocalRotation;
    engine::Vector3 _originLocalScale = engine::Vector3::one();
};

}  // namespace TB::QL::Lesson
