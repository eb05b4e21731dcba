#pragma once

#include <string>

#include "app/lesson/LessonAnimal.h"
#include "app/lesson/TobrikCamera.h"

namespace TB::QL::Lesson {



// The Tobrik mascot: a lesson animal that raises a camera and prints photos. Main thread only.
class LessonTobrik : public LessonAnimal {
public:
    static constexpr float CameraShowDelay = 0.3f;
    static constexpr float CameraHideDelay = 0.16f;
    static constexpr float PrintDelay = 0.8f;

    engine::Ref<TobrikCamera> camera;

    bool IsHoldingCamera() const { return _holdingCamera; }

    void Initialize() override;
    void PlayAnimation(const std::string& animationName) override;
    // Camera up: a name holding "hide" lowers it, any other prints at once. Camera down: raises
    // it and prints the photo a little later.
    void TakePhoto(const std::string& photoName);

private:
    void PrintPhoto(const std::string& photoName);

    bool _holdingCamera = false;

    ENGINE_DERIVED_FIELDS(LessonAnimal, camera)
};

}  // namespace TB::QL::Lesson
