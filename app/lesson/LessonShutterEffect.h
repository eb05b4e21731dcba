#pragma once

#include "app/activities/ChangeAlphaBehaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Renderer.h"

namespace TB::QL::Lesson {

// The camera's flash when a mascot takes a photo: the flash renderer shows while the alpha change
// runs and is switched off again when it ends. Main thread only.
class LessonShutterEffect : public Core::ChangeAlphaBehaviour {
public:
    engine::Ref<engine::Renderer> flashRender;

    void Play();

    ENGINE_DERIVED_FIELDS(Core::ChangeAlphaBehaviour, flashRender)

protected:
    void DoFinishSpecialLogic() override;
};

}  // namespace TB::QL::Lesson
