#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/activities/FinishListener.h"
#include "app/activities/SVGFramesClip.h"
#include "app/utils/EventHelper.h"
#include "app/utils/IEventListener.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/text/Json.h"

namespace TB::QL::Core {

// The behaviours started when a frame whose entry carries `eventName` shows.
struct ClipEvent {
    std::string eventName;
    std::vector<engine::Ref<FinishListener>> listerners;
};
ENGINE_JSON_RECORD(ClipEvent, eventName, listerners)

// The second flip-book animator family: it plays clips (`clips`, SVGFramesClipLoader) by the
// same timing as SVGAnimator, starts the behaviours of `clipEventList` whose name is the shown
// entry's event name at every frame shown (an empty name matches every entry without one), and
// tells its listeners the clip's name when a clip finishes. It draws nothing itself: a subclass
// shows the frames (SVGImageAnimator). Main thread only.
class SVGAnimatorBase : public engine::Behaviour {
public:
    using LoopType = SVGFramesClip::LoopType;

    std::vector<engine::AssetRef> clips;
    bool playOnStart = false;
    // Where playOnStart starts, 0..1.
    float startFrameProgress = 0.0f;
    std::vector<ClipEvent> clipEventList;
    std::vector<VectorAsset> currentFrames;

    // A negative resetProgress keeps the current progress.
    void Play(float resetProgress);
    void PlayAtIndex(int index, float resetProgress);
    bool Play(const std::string& clipName, float resetProgress);
    void Stop() { StopCurrentClip(); }
    // Stops and shows the first frame (its events raised).
    void ResetToStart();

    bool IsPlaying() const { return _isPlaying; }
    bool IsPlaying(const std::string& clipName) const { return _isPlaying && _currentClipName == clipName; }
    const std::string& CurrentClipName() const { return _currentClipName; }
    const std::shared_ptr<const SVGFramesClip>& CurrentClip() const { return _currentClip; }
    float Progress() const { return _progress; }
    void SetProgress(float progress);
    float Time() const { return _progress * _duration; }
    void SetTime(float seconds);
    float Duration() const { return _duration; }
    void SetDuration(float duration) { _duration = duration; }
    LoopType GetLoopType() const { return _loopType; }
    void SetLoopType(LoopType loopType) { _loopType = loopType; }
    int LastShownPosition() const { return _lastPosition; }
    void ToggleDirection(bool playForward) { _playForward = playForward; }

    void AddListener(Utils::IEventListener<std::string>* listener) { _finishEvent.AddListener(listener); }
    void RemoveListener(Utils::IEventListener<std::string>* listener) { _finishEvent.RemoveListener(listener); }

    void GotoNextFrame();
    void GotoNextFrame(const std::string& clipName);
    // Puts the clip first in `clips`.
    void SetInitialClip(std::shared_ptr<const SVGFramesClip> clip);
    // Registers a clip made in code and appends it to `clips`.
    void AddClip(std::shared_ptr<const SVGFramesClip> clip);

protected:
    virtual void InitializeRenderer() {}
    virtual void SetVectorGraphics(const VectorAsset& /*asset*/) {}
    virtual void SetRenderClip(int /*position*/) {}
    virtual void StopCurrentClip() { _isPlaying = false; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool GetClipByName(const std::string& clipName, std::shared_ptr<const SVGFramesClip>& clip) const;

private:
    void PlayClip(std::shared_ptr<const SVGFramesClip> clip, float resetProgress);
    void ShowProgress();
    void UpdateRenderClip(int position);
    void CheckEnd();

    std::shared_ptr<const SVGFramesClip> _currentClip;
    std::string _currentClipName;
    float _progress = 0.0f;
    float _duration = 0.0f;
    bool _isPlaying = false;
    bool _playForward = true;
    int _lastPosition = 0;
    LoopType _loopType = LoopType::Once;
    Utils::EventHelper<std::string> _finishEvent;

    ENGINE_FIELDS(clips, playOnStart, startFrameProgress, clipEventList)
};

}  // namespace TB::QL::Core
