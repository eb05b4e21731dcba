#pragma once

#include "app/lesson/activities/GeneralTapActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

namespace TB::QL::Lesson::Modularized {

// The warm-up of a character's sub flow: tap the picture that answers the question; its end is a
// big reward and a burst before the general finish. Main thread only.
class InteractionActivity : public GeneralTapActivity {
protected:
    void DoStart() override;
    void DoFinish() override;

private:
    engine::Routine FinishFlow();

    // A skip during the finish must not run it twice.
    bool _finishing = false;

    ENGINE_DERIVED_FIELDS(GeneralTapActivity)
};

}  // namespace TB::QL::Lesson::Modularized
