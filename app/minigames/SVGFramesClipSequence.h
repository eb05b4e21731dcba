#pragma once

#include <string>
#include <vector>

#include "app/activities/SVGAnimator.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// Plays several flip-book clips one after another on one animator, each for its own duration
// in scaled time; the animator knows each clip by its name. A clip the animator lacks is
// logged by the animator and waited out all the same.
class SVGFramesClipSequence : public engine::Behaviour {
public:
    std::vector<engine::AssetRef> clips;
    engine::Ref<TB::QL::Core::SVGAnimator> svgAnimator;
    // The routine started by the last Play.
    engine::Coroutine coroutineSeq;

    void Play();
    // Stops the sequence Play started last; the clip on screen plays on.
    void Stop();

    // The clips' names and durations in play order; a clip that does not load is left out.
    std::vector<std::pair<std::string, float>> Steps() const;

private:
    engine::Routine PlaySequence();

    ENGINE_FIELDS(clips, svgAnimator)
};
