/*
 * Supplies the track's mixer, which needs no input count, so that argument is ignored.
 */
#include "app/activities/QLMonoPlayableTrack.h"

#include "app/activities/QLMonoPlayableMixerBehaviour.h"

namespace TB::QL::Core {

std::unique_ptr<engine::timeline::PlayableBehaviour> QLMonoPlayableTrack::CreateTrackMixer(int) const {
    return std::make_unique<QLMonoPlayableMixerBehaviour>();
}

}  // namespace TB::QL::Core
