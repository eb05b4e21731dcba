/*
 * Clones a template dot several times and hands each clone its index and the shared span. The dots
 * then move by themselves through DotFollower.
 */
#include "app/activities/DotTransit.h"

#include <string>

#include "app/activities/DotFollower.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

namespace TB::QL::SVGCharacter {

void DotTransit::Setup(float startPercent, float endPercent) {
    _startPercent = startPercent / 100.0f;
    _endPercent = endPercent / 100.0f;
    // Later calls store the new percents but create no second set of dots.
    if (_hasInit) return;
    _hasInit = true;
    if (!_dotObject) return;
    for (int k = 0; k < _dotCount; ++k) {
        engine::GameObject* dot = engine::Instantiate(_dotObject.get(), transform());
        if (!dot) continue;
        dot->SetName("Dot_" + std::to_string(k));
        // The template may be inactive in the scene, and a clone copies that state.
        dot->SetActive(true);
        DotFollower* follower = dot->GetComponent<DotFollower>();
        if (!follower) follower = dot->AddComponent<DotFollower>();
        // Fetches the follower that Setup needs.
        follower->Initialize();
        follower->Setup(_splineComputer.get(), k, _dotCount, _startPercent, _endPercent);
    }
}

}  // namespace TB::QL::SVGCharacter
