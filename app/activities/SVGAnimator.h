#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/activities/SVGFramesClip.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Core {

// Plays flip-book clips on the vector renderer of its object, one at a time, advancing with
// scaled game time. `clips` names the clip assets (SVGFramesClipLoader); a clip's id is its
// position there. Each frame position of a clip is drawn by a child renderer of its own
// ("<name>_clip_<n>", made on demand, kept in RenderList), so changing frames only switches
// renderers on and off; they follow the main renderer's enabled state, colour and sorting.
// While a clip plays the main renderer shows nothing; at a stop it takes the frame shown last.
//
// Listeners hear every start (OnAnimationBegin), every loop wrap and ping-pong turn
// (OnAnimationEnd, then OnAnimationBegin), a finishing end (OnAnimationEnd, then PlayFinish)
// and Stop (PlayInterrupted), with the clip name; they may start another clip from inside the
// call. A clip must show at least one frame. Main thread only.
class SVGAnimator : public engine::Behaviour {
public:
    enum class PlayEvent { OnAnimationBegin = 0, OnAnimationEnd = 1, PlayFinish = 2, PlayInterrupted = 3 };
    using PlayEventHandler = engine::Delegate<void(PlayEvent, const std::string&)>;
    using LoopType = SVGFramesClip::LoopType;

    std::vector<engine::AssetRef> clips;
    bool playOnStart = false;
    // The expanded frames of the current clip.
    std::vector<VectorAsset> currentFrames;
    // One child renderer per frame position.
    std::vector<engine::Ref<engine::vector::VectorRenderer>> RenderList;

    // Registers a clip made in code and appends it to `clips`.
    void AddClip(std::shared_ptr<const SVGFramesClip> clip);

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
    int LastShownPosition() const { return _lastPosition; }
    // The drawing on screen: the shown child's while one is on, else the main renderer's.
    VectorAsset ShownFrame() const;

    // An equal handler is added once.
    void AddListener(PlayEventHandler listener);
    void RemoveListener(const PlayEventHandler& listener);
    void RemoveAllListeners() { _listeners.Clear(); }

    // An empty name gives the first clip.
    bool GetClipByName(const std::string& clipName, std::shared_ptr<const SVGFramesClip>& clip) const;
    // A negative id gives the first clip.
    bool GetClipById(int clipId, std::shared_ptr<const SVGFramesClip>& clip) const;

    // One frame on (playing or not), then the end check.
    void GotoNextFrame();
    // For another clip: shows its first frame, stopped.
    void GotoNextFrame(const std::string& clipName);
    // Shows the first clip's first frame (its last while playing backwards); name, progress and
    // playing flag stay.
    void ResetToDefaultAnimation();

    // The main renderer: the object's vector renderer, added when it has none.
    engine::vector::VectorRenderer* Render();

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
    void HideChild(int position);
    engine::vector::VectorRenderer* ChildAt(int position);

    std::string _currentClipName;
    float _progress = 0.0f;
    bool _isPlaying = false;
    int _lastPosition = 0;
    float _playSpeed = 1.0f;
    float _duration = 0.0f;
    LoopType _loopType = LoopType::Once;
    engine::Ref<engine::vector::VectorRenderer> _render;
    engine::Event<PlayEvent, const std::string&> _listeners;

    ENGINE_FIELDS(clips, playOnStart, RenderList)
};

ENGINE_ENUM_NAMES(SVGAnimator::PlayEvent, OnAnimationBegin, OnAnimationEnd, PlayFinish, PlayInterrupted)

}  // namespace TB::QL::Core
