/*
 * Runs a timeline as an activity and can also read, without playing it, the scene state that
 * timeline would leave. The director is looked up in both Awake and Initialize; DoStart subscribes
 * to its stopped event and plays it, and that event leads to DoFinish after a short delay.
 * GetLastCommonState only walks the timeline's clips, so it works on a cut scene that was never
 * started.
 */
#include "app/lesson/CutScene.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "app/activities/QLMonoPlayableClip.h"
#include "app/activities/QLMonoPlayableTrack.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace TB::QL::Lesson {

void CutScene::FindDirector() {
    _director = GetComponentInChildren<engine::timeline::PlayableDirector>(true);
    // Keeps the timeline from starting by itself; DoStart plays it once the stopped handler is in
    // place.
    if (_director) _director->SetPlayOnAwake(false);
}

void CutScene::Awake() { FindDirector(); }

void CutScene::Initialize() { FindDirector(); }

void CutScene::DoStart() {
    if (!_director) {
        // Nothing to play: the step is over rather than holding its manager.
        DoFinish();
        return;
    }
    // A second start before the director has stopped must not subscribe again, or one stop would
    // finish the activity twice.
    if (!_listening) {
        _director->stopped().Add(engine::Bind(this, &CutScene::OnDirectorStopped));
        _listening = true;
    }
    _playing = true;
    _director->Play();
}

void CutScene::OnDirectorStopped(engine::timeline::PlayableDirector* director) {
    // Unsubscribes first, so each start handles one stop; clearing _listening lets a later start
    // subscribe again.
    director->stopped().Remove(engine::Bind(this, &CutScene::OnDirectorStopped));
    _listening = false;
    // The delayed callback holds this reference and tests it, since the cut scene may be gone by
    // the time the delay ends.
    engine::Ref<CutScene> self(this);
    DelayInvoker::Invoke(this, engine::Time::deltaTime(), [self] {
        if (self) self->DoFinish();
    });
}

void CutScene::DoToggleEnable(bool enable) {
    if (!_director) return;
    if (enable) {
        _director->Resume();
    } else {
        _director->Pause();
    }
}

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The latest clip of one kind seen so far, and what it set.
template <class T>
struct Latest {
    double start = -1.0;
    std::optional<T> value;
    void Offer(double clipStart, T clipValue) {
        // The first offer is taken whatever its start; later ones must start strictly later, so on
        // a tie the clip met first stays. Starts of 2, 5 and 3 s leave the value of the clip at 5
        // s, whatever the track order.
        if (value && clipStart <= start) return;
        start = clipStart;
        value = clipValue;
    }
};

}  // namespace

SectorLastCommonState CutScene::GetLastCommonState() const {
    SectorLastCommonState state;
    const auto* timeline = _director ? _director->playableAsset().get() : nullptr;
    if (!timeline) return state;
    Latest<bool> tobrik, nubo, board, mask;
    Latest<engine::Vector3> camera;
    for (const auto& track : timeline->GetOutputTracks()) {
        if (!dynamic_cast<const Core::QLMonoPlayableTrack*>(track.get())) continue;
        for (const auto& clip : track->GetClips()) {
            const auto* asset = dynamic_cast<const Core::QLMonoPlayableClip*>(clip.asset.get());
            if (!asset) continue;
            const std::string param = Lower(asset->clipTemplate.EventParam);
            switch (asset->clipTemplate.Type) {
                case Core::QLTimelineEvent::PlayTobrikAnimation:
                case Core::QLTimelineEvent::PlayNuboAnimation: {
                    // Other animations do not change whether the mascot is on screen, so they must
                    // not replace an earlier jump.
                    if (param != "jumpin" && param != "jumpout") break;
                    auto& latest = asset->clipTemplate.Type == Core::QLTimelineEvent::PlayTobrikAnimation ? tobrik : nubo;
                    latest.Offer(clip.start, param == "jumpin");
                    break;
                }
                case Core::QLTimelineEvent::MoveCamera:
                    // Parses the parameter as written, not the lower-cased copy that the other
                    // cases compare.
                    camera.Offer(clip.start, LessonUtilsHolder::ParseStringToPosition(asset->clipTemplate.EventParam).position);
                    break;
                // Any parameter other than "show", in whatever case, counts as hidden.
                case Core::QLTimelineEvent::MoveTeachingBoard: board.Offer(clip.start, param == "show"); break;
                case Core::QLTimelineEvent::ShowDarkMash: mask.Offer(clip.start, param == "show"); break;
                default: break;
            }
        }
    }
    // A kind without a matching clip stays empty, which tells the caller that the timeline does
    // not touch it, as opposed to hiding it.
    state.TeachingTobrikShown = tobrik.value;
    state.TeachingNuboShown = nubo.value;
    state.CameraPosition = camera.value;
    state.TeachingBoardShown = board.value;
    state.DarkMaskShown = mask.value;
    return state;
}

void CutScene::OnDestroy() {
    if (_listening && _director) _director->stopped().Remove(engine::Bind(this, &CutScene::OnDirectorStopped));
}

}  // namespace TB::QL::Lesson
