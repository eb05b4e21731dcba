#pragma once

#include <vector>

#include "app/activities/Activity.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/text/Json.h"

namespace TB::QL::Lesson::Modularized {

// Chooses the cut scene that opens a comprehensive lesson's radical board: one at random among
// the intros made for every lesson and those made for its number of radicals.
class RadicalIntroSetuper : public engine::Behaviour {
public:
    struct RadicalIntro {
        int RadicalCount = 0;
        bool IsCommonIntro = false;
        Core::Activity* CutsceneActivity = nullptr;
    };

    std::vector<RadicalIntro> _intros;

    // None (and an error line) when no intro fits.
    Core::Activity* Setup(int radicalCount);

private:
    ENGINE_FIELDS(_intros)
};

ENGINE_JSON_RECORD(RadicalIntroSetuper::RadicalIntro, RadicalCount, IsCommonIntro, CutsceneActivity)

}  // namespace TB::QL::Lesson::Modularized
