/*
 * Sends requests for an audio category through one lock and logs those that pass. The hidden
 * component asks for playback two frames after it starts and again whenever the app resumes, while
 * other code may call the static setters directly. A request made under the lock is dropped, not
 * queued, so unlocking alone changes nothing.
 */
#include "TBFramework/TBBase/Native/TBBaseNativeAudioHelper.h"

#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"

namespace TB::Base {

engine::Ref<TBBaseNativeAudioHelper> TBBaseNativeAudioHelper::_instance;
bool TBBaseNativeAudioHelper::_shouldIgnoreMuteState = true;
bool TBBaseNativeAudioHelper::_isLocked = false;

void TBBaseNativeAudioHelper::Initialize() {
    // Registered once, on the first call; the values must match the initialisers above, so that a
    // reset leaves the same state as a fresh start.
    static const engine::StaticStateReset reset(ClassName, [] {
        _instance.reset();
        _shouldIgnoreMuteState = true;
        _isLocked = false;
    });
    // A repeated call keeps the existing object, so there is never a second component answering
    // resume events.
    if (_instance) return;
    auto* object = engine::GameObject::Create(ClassName);
    engine::DontDestroyOnLoad(object);
    _instance = object->AddComponent<TBBaseNativeAudioHelper>();
}

void TBBaseNativeAudioHelper::SetAudioCategoryPlayback() {
    if (_isLocked || !_shouldIgnoreMuteState) return;
    TBLogger::Log(ClassName, "Set audio category to Playback");
}

void TBBaseNativeAudioHelper::SetAudioCategoryAmbient() {
    if (_isLocked || !_shouldIgnoreMuteState) return;
    TBLogger::Log(ClassName, "Set audio category to Ambient");
}

void TBBaseNativeAudioHelper::ToggleAudioCategoryLock(bool locked) { _isLocked = locked; }

void TBBaseNativeAudioHelper::Start() { StartCoroutine(PlaybackAfterTwoFrames()); }

engine::Routine TBBaseNativeAudioHelper::PlaybackAfterTwoFrames() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // The lock is tested here, after the wait, so a lock taken during those two frames still wins.
    SetAudioCategoryPlayback();
}

void TBBaseNativeAudioHelper::OnApplicationPause(bool paused) {
    if (!paused) SetAudioCategoryPlayback();
}

}  // namespace TB::Base
