#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/activities/SVGFramesClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TB::QL::Core {

// Plays flip-book clips on its object, one at a time, advancing with scaled game time. The clip
// id is the clip's position in `clips`. Listeners hear every start (OnAnimationBegin), every
// end, loop wrap and ping-pong turn (OnAnimationEnd, then OnAnimationBegin when it goes on), a
// finishing end (OnAnimationEnd, then PlayFinish) and Stop (PlayInterrupted), with the clip
// name; they may start another clip from inside the call. Main thread only.
//
// In this form the animator keeps the frame to show as state (ShownFrame); drawing it is the
// vector renderer's work, which is not there yet.
class SVGAnimator : public engine::Behaviour {
public:
    enum class PlayEvent { OnAnimationBegin = 0, OnAnimationEnd = 1, PlayFinish = 2, PlayInterrupted = 3 };
    using PlayEventHandler = engine::Delegate<void(PlayEvent, const std::string&)>;
    using LoopType = SVGFramesClip::LoopType;

    std::vector<std::shared_ptr<const SVGFramesClip>> clips;
    bool playOnStart = false;
    // The frames of the current clip.
    std::vector<std::string> currentFrames;

    // The first clip.
    void Play(bool reset);
    // False (logged) when no clip has that name. Without reset, the current clip resumes where
    // it was.
    bool Play(const std::string& clipName, bool reset);
    void Play(int clipId, bool reset);
    void Stop();

    bool IsPlaying() const { return _isPlaying; }
    bool IsPlaying(const std::string& clipName) const { return _isPlaying && _currentClipName == clipName; }
    const std::string& CurrentClipName() const { return _currentClipName; }
    // 0 at the first frame, 1 at the end of the last.
    float Progress() const { return _progress; }
    void SetProgress(float progress);
    float Time() const { return _progress * _duration; }
    void SetTime(float seconds);
    float Duration() const { return _duration; }
    void SetDuration(float duration) { _duration = duration; }
    LoopType GetLoopType() const { return _loopType; }
    void SetLoopType(LoopType loopType) { _loopType = loopType; }
    // 1 forwards, -1 backwards.
    float PlaySpeed() const { return _playSpeed; }
    // The drawing on screen, empty before any clip played.
    const std::string& ShownFrame() const { return _shownFrame; }

    // An equal handler is added once.
    void AddListener(PlayEventHandler listener);
    void RemoveListener(const PlayEventHandler& listener);
    void RemoveAllListeners() { _listeners.Clear(); }

    // An empty name gives the first clip.
    bool GetClipByName(const std::string& clipName, std::shared_ptr<const SVGFramesClip>& clip) const;
    // A negative id gives the first clip.
    bool GetClipById(int clipId, std::shared_ptr<const SVGFramesClip>& clip) const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // A clip played to its finishing end.
    virtual void OnAnimationFinish() { Raise(PlayEvent::PlayFinish); }

    void Raise(PlayEvent playEvent);

private:
    void PlayClip(const SVGFramesClip* clip, bool reset);
    void ShowProgress();
    void ShowPosition(int position);
    void CheckEnd();
    void StopCurrentClip();

    std::string _currentClipName;
    float _progress = 0.0f;
    bool _isPlaying = false;
    int _lastPosition = 0;
    float _playSpeed = 1.0f;
    float _duration = 0.0f;
    LoopType _loopType = LoopType::Once;
    std::string _shownFrame;
    engine::Event<PlayEvent, const std::string&> _listeners;
};

}  // namespace TB::QL::Core
