#pragma once

#include <string>

#include "app/activities/InteractBehaviourTrigger.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson::Modularized {

// The warm-up's word panel: the word pops in with its key character in red under a frame, and is
// spoken; it stays shown. Main thread only.
class InteractionShowWordBehaviour : public Core::InteractBehaviourTrigger {
public:
    static constexpr float PopTime = 0.5f;
    static constexpr float SpeakTime = 2.5f;

    engine::Transform* visual = nullptr;
    engine::TextMesh* text = nullptr;
    engine::Transform* grid = nullptr;
    // The panel's picture is one unit wide, so its x scale is its drawn width.
    engine::Transform* background = nullptr;
    std::string vo;

    void SetWord(const std::string& key, const std::string& word, const std::string& voName);
    void BreakBehaviour() override;

protected:
    void DoMyInteractLogic() override;

private:
    engine::Routine SpeakFlow();

    engine::Coroutine _speaking;
    std::string _word;

    ENGINE_DERIVED_FIELDS(Core::InteractBehaviourTrigger, visual, text, grid, background, vo)
};

}  // namespace TB::QL::Lesson::Modularized
