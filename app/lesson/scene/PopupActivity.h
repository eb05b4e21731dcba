#pragma once

#include <vector>

#include "app/activities/PopupBehaviour.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace TB::QL::Lesson {

// Pictures pop up one after another over its visual; then the screen is covered, the visual put
// away and uncovered before the activity ends. No input.
class PopupActivity : public CharacterActivity {
public:
    static constexpr float FirstDelay = 0.5f;
    static constexpr float PopupInterval = 0.3f;
    static constexpr float HoldTime = 1.5f;
    static constexpr float CoverTime = 0.5f;

    engine::Ref<engine::GameObject> visual;

    const std::vector<engine::Ref<Core::PopupBehaviour>>& Popups() const { return popups; }

protected:
    void Initialize() override;
    void DoStart() override;

private:
    engine::Routine Play();

    std::vector<engine::Ref<Core::PopupBehaviour>> popups;

    ENGINE_DERIVED_FIELDS(CharacterActivity, visual)
};

}  // namespace TB::QL::Lesson
