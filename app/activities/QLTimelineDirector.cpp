/*
 * Builds a timeline in memory from the component's own track and clip data when it wakes. Clips
 * with unusable times are logged and left out, while the rest of their track is kept. Bindings are
 * collected as the tracks are made and applied once the finished timeline is set.
 */
#include "app/activities/QLTimelineDirector.h"

#include <cmath>
#include <memory>

#include "app/activities/QLMonoPlayableClip.h"
#include "app/activities/QLMonoPlayableTrack.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Core {

void QLTimelineDirector::Awake() { BuildTimeline(); }

void QLTimelineDirector::BuildTimeline() {
    auto timeline = std::make_shared<engine::timeline::TimelineAsset>(gameObject()->name());
    std::vector<std::pair<const engine::timeline::TrackAsset*, TimelineMonoBehaviour*>> bindings;
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        const Track& data = tracks[t];
        auto* track = timeline->CreateTrack<QLMonoPlayableTrack>(data.name);
        track->SetMuted(data.muted);
        for (std::size_t c = 0; c < data.clips.size(); ++c) {
            const Clip& clip = data.clips[c];
            // The finite checks are needed because NaN makes both comparisons false and would pass
            // as a valid time.
            if (!std::isfinite(clip.start) || !std::isfinite(clip.duration) || clip.start < 0.0 || clip.duration <= 0.0) {
                engine::Debug::LogError("QLTimelineDirector: " + gameObject()->name() + ": tracks[" + std::to_string(t) +
                                        "].clips[" + std::to_string(c) + "] needs a start of 0 or more and a duration above 0");
                continue;
            }
            auto asset = std::make_shared<QLMonoPlayableClip>();
            asset->name = clip.displayName;
            asset->clipTemplate = clip.behaviour;
            track->CreateClip(std::move(asset), clip.start, clip.duration, clip.displayName);
        }
        // A track without a binding is listed with null; its clips then make no calls.
        bindings.emplace_back(track, data.binding.get());
    }
    SetPlayableAsset(std::move(timeline));
    for (const auto& [track, binding] : bindings) SetGenericBinding(track, binding);
    // The play settings come last, when the timeline and its bindings are in place.
    SetPlayOnAwake(autoPlay);
    SetExtrapolationMode(wrapMode);
}

}  // namespace TB::QL::Core
