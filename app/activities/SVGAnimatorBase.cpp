/*
 * Plays one clip at a time as a fraction of its length. A Play overload picks a clip and PlayClip
 * copies its frames and timing into the members. From then on Update moves _progress, ShowProgress
 * turns it into a frame position, and CheckEnd applies the loop type once the fraction leaves
 * 0..1. UpdateRenderClip passes a new position to the subclass and starts the behaviours listed
 * for that frame's event, which may call back into this object.
 */
#include "app/activities/SVGAnimatorBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/activities/SVGFramesClipLoader.h"
#include "app/core/QLLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Core {

void SVGAnimatorBase::AddClip(std::shared_ptr<const SVGFramesClip> clip) {
    if (!clip) return;
    // The address in the path keeps two clips of the same name apart. The path must be built
    // before the next line moves the pointer away.
    const std::string path = fmt::format("SVGAnimatorBase/{}/{}", static_cast<const void*>(clip.get()), clip->name);
    clips.push_back(SVGFramesClipLoader::Register(path, std::move(clip)));
}

void SVGAnimatorBase::SetInitialClip(std::shared_ptr<const SVGFramesClip> clip) {
    if (!clip) return;
    const std::string path = fmt::format("SVGAnimatorBase/{}/{}", static_cast<const void*>(clip.get()), clip->name);
    auto asset = SVGFramesClipLoader::Register(path, std::move(clip));
    // Replaces entry 0 and inserts nothing: {A, B} with C becomes {C, B}, while an empty list
    // becomes {C}.
    if (clips.empty()) {
        clips.push_back(std::move(asset));
    } else {
        clips[0] = std::move(asset);
    }
}

void SVGAnimatorBase::Start() {
    if (playOnStart) Play(startFrameProgress);
    for (const auto& clipEvent : clipEventList)
        for (const auto& listener : clipEvent.listerners)
            if (listener) listener->DoInitialize();
}

void SVGAnimatorBase::OnDestroy() {
    clips.clear();
    currentFrames.clear();
    _currentClip = nullptr;
}

void SVGAnimatorBase::Play(float resetProgress) {
    if (!clips.empty()) PlayClip(SVGFramesClipLoader::Load(clips.front()), resetProgress);
}

void SVGAnimatorBase::PlayAtIndex(int index, float resetProgress) {
    // With 3 clips the indexes 0 to 2 play; other values are ignored without a log. The size is
    // cast to int so that the comparison stays signed.
    if (!clips.empty() && index >= 0 && index <= static_cast<int>(clips.size()) - 1)
        PlayClip(SVGFramesClipLoader::Load(clips[static_cast<std::size_t>(index)]), resetProgress);
}

bool SVGAnimatorBase::Play(const std::string& clipName, float resetProgress) {
    std::shared_ptr<const SVGFramesClip> clip;
    if (!GetClipByName(clipName, clip)) {
        engine::Debug::LogError("SVGAnimator: " + gameObject()->name() + " cant get clip: " + clipName);
        return false;
    }
    // The result only tells whether the name was found: PlayClip can still turn the clip down when
    // it has no frames, and this returns true all the same.
    PlayClip(std::move(clip), resetProgress);
    return true;
}

bool SVGAnimatorBase::GetClipByName(const std::string& clipName, std::shared_ptr<const SVGFramesClip>& clip) const {
    // Cleared first, so the caller holds null whenever false is returned.
    clip = nullptr;
    const std::string& name = gameObject()->name();
    if (clips.empty()) {
        QLCoreLogger::Log("SVGAnimatorBase", name + " get clip by name : " + clipName + " fail.  clips is null !", QLCoreLogger::Type::Error);
        return false;
    }
    // The first clip with the name wins. An entry that does not load is logged and passed over, so
    // it cannot hide a later match; a plain miss is left to the caller to log.
    for (std::size_t i = 0; i < clips.size(); ++i) {
        auto loaded = SVGFramesClipLoader::Load(clips[i]);
        if (!loaded) {
            QLCoreLogger::Log("SVGAnimatorBase", fmt::format("{} get clip by name : {} fail.  clips[{}] is null !", name, clipName, i),
                              QLCoreLogger::Type::Error);
            continue;
        }
        if (loaded->name == clipName) {
            clip = std::move(loaded);
            return true;
        }
    }
    return false;
}

void SVGAnimatorBase::PlayClip(std::shared_ptr<const SVGFramesClip> clip, float resetProgress) {
    if (!clip) return;
    auto frames = clip->FramesWithFPS();
    // Tested before any member changes, so a clip that is refused leaves the current one playing
    // as it was.
    if (frames.empty() || clip->Duration() <= 0.0f) {
        engine::Debug::LogError("SVGAnimatorBase(" + gameObject()->name() + "): clip " + clip->name + " has no frames");
        return;
    }
    _currentClip = std::move(clip);
    _currentClipName = _currentClip->name;
    currentFrames = std::move(frames);
    _duration = _currentClip->Duration();
    if (resetProgress >= 0.0f) _progress = resetProgress;
    const int position = _currentClip->GetIndexByProgress(_progress);
    _playForward = true;
    _loopType = _currentClip->DefaultLoopType;
    InitializeRenderer();
    // Set before the first frame is shown: a behaviour started by that frame may stop the
    // animator, and setting the flag afterwards would undo the stop.
    _isPlaying = true;
    // Called directly and not through ShowProgress, which would skip the frame if the previous
    // clip had stopped at the same position. The clamp keeps the position inside the frame list, 0
    // to 7 for 8 frames.
    UpdateRenderClip(std::clamp(position, 0, static_cast<int>(currentFrames.size()) - 1));
}

void SVGAnimatorBase::UpdateRenderClip(int position) {
    if (currentFrames.empty()) return;
    SetRenderClip(position);
    _lastPosition = position;
    const std::string* eventName = _currentClip ? _currentClip->GetEventByIndex(position) : nullptr;
    if (!eventName) return;
    // Copied: a started behaviour may change the list.
    const std::string name = *eventName;
    const auto events = clipEventList;
    for (const auto& clipEvent : events) {
        if (clipEvent.eventName != name) continue;
        for (const auto& listener : clipEvent.listerners)
            if (listener) listener->StartInteract(nullptr);
    }
}

void SVGAnimatorBase::Update() {
    if (!_isPlaying || _duration <= 0.0f) return;
    // Progress is a share of the clip, so the time step is divided by the duration: 0.1 s of a 2 s
    // clip adds 0.05, or takes it away when playing backward. The test above also keeps the
    // divisor from being zero.
    _progress += engine::Time::deltaTime() * (_playForward ? 1.0f : -1.0f) / _duration;
    ShowProgress();
    CheckEnd();
}

void SVGAnimatorBase::ShowProgress() {
    const int count = static_cast<int>(currentFrames.size());
    if (count == 0) return;
    const int position = SVGFramesClip::PositionAt(_progress, count);
    // Several updates usually fall on one frame; drawing only on a change keeps its event from
    // being raised again on each of them.
    if (position != _lastPosition) UpdateRenderClip(position);
}

void SVGAnimatorBase::CheckEnd() {
    // Exactly 1 forward or 0 backward is not yet the end; the fraction has to pass it.
    if (_playForward ? _progress <= 1.0f : _progress >= 0.0f) return;
    switch (_loopType) {
        case LoopType::Once:
            StopCurrentClip();
            SetVectorGraphics(currentFrames.back());
            // Raised last, so a listener that starts another clip from here is not stopped again
            // by this one's ending.
            _finishEvent.TriggerEvent(_currentClipName);
            break;
        // Shifts by a whole clip and does not reset, so the overshoot is kept and the pace stays
        // even: 1.03 becomes 0.03, and backward -0.02 becomes 0.98.
        case LoopType::Loop: _progress += _playForward ? -1.0f : 1.0f; break;
        // Progress may stay at 1.03 after the turn: the end test follows the direction, so
        // backward it waits for a value below 0.
        case LoopType::PingPang: _playForward = !_playForward; break;
        case LoopType::PingPangOnce:
            if (_playForward) {
                _playForward = false;
            } else {
                StopCurrentClip();
                _finishEvent.TriggerEvent(_currentClipName);
            }
            break;
    }
}

void SVGAnimatorBase::SetProgress(float progress) {
    _progress = progress;
    // While stopped only the value is stored and the picture stays. The end is not checked here;
    // that happens in the next Update.
    if (_isPlaying) ShowProgress();
}

void SVGAnimatorBase::SetTime(float seconds) { SetProgress(_duration > 0.0f ? seconds / _duration : 0.0f); }

void SVGAnimatorBase::ResetToStart() {
    _isPlaying = false;
    UpdateRenderClip(0);
}

void SVGAnimatorBase::GotoNextFrame() {
    if (currentFrames.empty()) return;
    // One frame's share, 0.125 for 8 frames, whether the clip is playing or not. CheckEnd then
    // applies the loop type, so with Loop 1.125 comes back to 0.125.
    _progress += 1.0f / static_cast<float>(currentFrames.size());
    ShowProgress();
    CheckEnd();
}

void SVGAnimatorBase::GotoNextFrame(const std::string& clipName) {
    if (clipName == _currentClipName) {
        GotoNextFrame();
        return;
    }
    std::shared_ptr<const SVGFramesClip> clip;
    if (!GetClipByName(clipName, clip)) {
        engine::Debug::LogError("Cant find clip by name: " + clipName);
        return;
    }
    // Switching clips does not step: -1 keeps the progress, so the new clip shows its frame at the
    // same fraction and is stopped there. The next call with this name takes the step.
    PlayClip(std::move(clip), -1.0f);
    StopCurrentClip();
}

}  // namespace TB::QL::Core
