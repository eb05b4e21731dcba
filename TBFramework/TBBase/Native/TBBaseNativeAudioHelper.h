#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace TB::Base {

// The device audio category: playback normally, ambient while a web view is open (the web view
// then locks it). This platform has no audio category of its own, so a request is logged.
// Lives on the hidden object "TBBaseNativeAudioHelper", kept across scene loads. Main thread only.
class TBBaseNativeAudioHelper : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "TBBaseNativeAudioHelper";

    // Once, when the app loads: makes the hidden object.
    static void Initialize();
    static TBBaseNativeAudioHelper* Instance() { return _instance.get(); }

    // Act only while unlocked.
    static void SetAudioCategoryPlayback();
    static void SetAudioCategoryAmbient();
    static void ToggleAudioCategoryLock(bool locked);
    static bool IsLocked() { return _isLocked; }

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine PlaybackAfterTwoFrames();

    static engine::Ref<TBBaseNativeAudioHelper> _instance;
    static bool _shouldIgnoreMuteState;
    static bool _isLocked;
};

}  // namespace TB::Base
