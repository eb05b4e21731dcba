#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/graphics/Renderer.h"

namespace TB::QL::Lesson {

// The Tobrik mascot's camera prop: a printed photo hangs under `photo` and slides out. Photos
// are built-in templates ("Lesson/Photos/" + name). Main thread only.
class TobrikCamera : public engine::Behaviour {
public:
    static constexpr const char* PhotoPath = "Lesson/Photos/";
    static constexpr float PhotoOutY = -0.29f;
    static constexpr float PhotoSlideSeconds = 1.0f;

    engine::Ref<engine::Transform> photo;
    engine::Ref<engine::Renderer> myReference;

    engine::GameObject* CurrentPhoto() const { return _currentPhoto.get(); }

    void ToggleRender(bool on);
    // Nothing for a name without a template.
    void PrintPhoto(const std::string& photoName);
    void CleanImage();
    void ShowPhoto();

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> _currentPhoto;

    ENGINE_FIELDS(photo, myReference)
};

}  // namespace TB::QL::Lesson
