#include "app/activities/SVGAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Core {

void SVGAnimator::Start() {
    if (playOnStart) Play(true);
}

void SVGAnimator::OnDestroy() {
    _listeners.Clear();
    _isPlaying = false;
}

void SVGAnimator::Play(bool reset) {
    if (!clips.empty()) PlayClip(clips.front().get(), reset);
}

bool SVGAnimator::Play(const std::string& clipName, bool reset) {
    std::shared_ptr<const SVGFramesClip> clip;
    if (!GetClipByName(clipName, clip)) {
        engine::Debug::LogError("SVGAnimator: " + gameObject()->name() + " cant get clip: " + clipName);
        return false;
    }
    PlayClip(clip.get(), reset);
    return true;
}

void SVGAnimator::Play(int clipId, bool reset) {
    if (clipId < 0 || clipId >= static_cast<int>(clips.size())) {
        engine::Debug::LogError("SVGAnimator(" + gameObject()->name() + "): no clip " + std::to_string(clipId));
        return;
    }
    PlayClip(clips[static_cast<std::size_t>(clipId)].get(), reset);
}

void SVGAnimator::PlayClip(const SVGFramesClip* clip, bool reset) {
    if (!clip) {
        engine::Debug::LogError("SVGAnimator(" + gameObject()->name() + "): this clip to play is null!");
        return;
    }
    if (clip->Frames.empty() || clip->Duration() <= 0.0f) {
        // A clip of no time would never reach its end.
        engine::Debug::LogError("SVGAnimator(" + gameObject()->name() + "): clip " + clip->name + " has no frames");
        return;
    }
    if (reset || clip->name != _currentClipName) {
        _currentClipName = clip->name;
        currentFrames = clip->Frames;
        _duration = clip->Duration();
        _progress = 0.0f;
        _playSpeed = std::abs(_playSpeed);
        _loopType = clip->DefaultLoopType;
        _lastPosition = 0;
    }
    _isPlaying = true;
    ShowPosition(std::clamp(_lastPosition, 0, static_cast<int>(currentFrames.size()) - 1));
    Raise(PlayEvent::OnAnimationBegin);
}

void SVGAnimator::Update() {
    if (!_isPlaying) return;
    _progress += _playSpeed / _duration * engine::Time::deltaTime();
    ShowProgress();
    CheckEnd();
}

void SVGAnimator::SetProgress(float progress) {
    _progress = progress;
    if (_isPlaying && !currentFrames.empty()) ShowProgress();
}

void SVGAnimator::SetTime(float seconds) { SetProgress(_duration > 0.0f ? seconds / _duration : 0.0f); }

void SVGAnimator::ShowProgress() {
    const int count = static_cast<int>(currentFrames.size());
    const int position = std::clamp(static_cast<int>(std::floor(_progress * static_cast<float>(count))), 0, count - 1);
    if (position != _lastPosition) ShowPosition(position);
}

void SVGAnimator::ShowPosition(int position) {
    _lastPosition = position;
    _shownFrame = currentFrames[static_cast<std::size_t>(position)];
}

void SVGAnimator::CheckEnd() {
    const bool forward = _playSpeed >= 0.0f;
    if (forward ? _progress <= 1.0f : _progress >= 0.0f) return;
    switch (_loopType) {
        case LoopType::Once:
            StopCurrentClip();
            _shownFrame = forward ? currentFrames.back() : currentFrames.front();
            Raise(PlayEvent::OnAnimationEnd);
            OnAnimationFinish();
            break;
        case LoopType::Loop:
            Raise(PlayEvent::OnAnimationEnd);
            _progress += forward ? -1.0f : 1.0f;
            Raise(PlayEvent::OnAnimationBegin);
            break;
        case LoopType::PingPangOnce:
            if (!forward) {
                StopCurrentClip();
                Raise(PlayEvent::OnAnimationEnd);
                OnAnimationFinish();
                break;
            }
            [[fallthrough]];
        case LoopType::PingPang:
            Raise(PlayEvent::OnAnimationEnd);
            _playSpeed = -_playSpeed;
            Raise(PlayEvent::OnAnimationBegin);
            break;
    }
}

void SVGAnimator::Stop() {
    StopCurrentClip();
    Raise(PlayEvent::PlayInterrupted);
}

void SVGAnimator::StopCurrentClip() {
    _isPlaying = false;
    if (_lastPosition >= 0 && _lastPosition < static_cast<int>(currentFrames.size())) {
        _shownFrame = currentFrames[static_cast<std::size_t>(_lastPosition)];
    }
}

void SVGAnimator::Raise(PlayEvent playEvent) {
    if (_listeners.empty()) return;
    const std::string clipName = _currentClipName;  // a listener may start another clip
    _listeners.Invoke(playEvent, clipName);
}

void SVGAnimator::AddListener(PlayEventHandler listener) {
    if (!_listeners.Contains(listener)) _listeners.Add(std::move(listener));
}

void SVGAnimator::RemoveListener(const PlayEventHandler& listener) { _listeners.Remove(listener); }

bool SVGAnimator::GetClipByName(const std::string& clipName, std::shared_ptr<const SVGFramesClip>& clip) const {
    clip = nullptr;
    if (clipName.empty()) {
        if (!clips.empty()) clip = clips.front();
    } else {
        const auto found = std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c && c->name == clipName; });
        if (found != clips.end()) clip = *found;
    }
    return clip != nullptr;
}

bool SVGAnimator::GetClipById(int clipId, std::shared_ptr<const SVGFramesClip>& clip) const {
    clip = nullptr;
    const int index = clipId < 0 ? 0 : clipId;
    if (index < static_cast<int>(clips.size())) clip = clips[static_cast<std::size_t>(index)];
    return clip != nullptr;
}

}  // namespace TB::QL::Core
