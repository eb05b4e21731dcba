#pragma once

#include "app/activities/InteractBehaviourTrigger.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/modularized/LoadingScreenHelper.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson::Modularized {

// A loading screen as a step of a chain: the lesson's background loader covers the screen, the
// logo plays on the white cover, the screen is uncovered and the chain goes on. Main thread only.
class LoadingWithLogoBehaviour : public Core::InteractBehaviourTrigger {
public:
    engine::Ref<LessonUtilsHolder> utilsHolder;
    engine::Ref<LoadingScreenHelper> loadingScreenHelper;
    LoadingScreenHelper::Type logoTypeToShow = LoadingScreenHelper::Type::QuestTime;

protected:
    void DoMyInteractLogic() override;

private:
    void ShowLogo();

    ENGINE_DERIVED_FIELDS(Core::InteractBehaviourTrigger, utilsHolder, loadingScreenHelper, logoTypeToShow)
};

}  // namespace TB::QL::Lesson::Modularized
