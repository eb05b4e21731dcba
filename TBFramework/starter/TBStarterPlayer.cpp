/*
 * Runs the video or the logo and leads each ending into HandleOnLogoComplete, which raises
 * OnComplete. Initialize must come before Play, because it binds the handlers through which those
 * endings arrive. The runtime data is read again at each decision, not stored.
 */
#include "TBFramework/starter/TBStarterPlayer.h"

#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/starter/TBStarterLog.h"
#include "TBFramework/starter/TBStarterLogo.h"
#include "TBFramework/starter/TBStarterVideo.h"

namespace TB::Starter2::Core {

bool TBStarterPlayer::AssertLogoRequired() {
    return !Base::TBBase::RuntimeCoreDataIfAny().tbStarterData.showIntroVideo;
}

void TBStarterPlayer::Initialize() {
    if (logo) {
        logo->Initialize();
        logo->OnLogoComplete.Add(engine::Bind(this, &TBStarterPlayer::HandleOnLogoComplete));
    }
    if (video) {
        video->OnComplete.Add(engine::Bind(this, &TBStarterPlayer::HandleOnVideoComplete));
        video->OnInterrupted.Add(engine::Bind(this, &TBStarterPlayer::HandleOnVideoInterrupted));
        if (!AssertLogoRequired()) video->Initialize();
    }
}

void TBStarterPlayer::Play() {
    if (AssertLogoRequired() || !video) {
        TBStarterLog::Log("Video will not be played. Displaying static logo.");
        if (video) video->DisableVideo();
        if (logo) {
            logo->Play();
        } else {
            HandleOnLogoComplete();
        }
        return;
    }
    _isStarterVideoPlaying = true;
    video->Play();
}

void TBStarterPlayer::Skip() {
    if (video) video->Skip();
}

void TBStarterPlayer::OnApplicationPause(bool paused) {
    // A pause counts only once the video has begun to play; during preparation it changes nothing,
    // and neither does a resume.
    if (!paused || !video || !video->CanBeInterrupted() || AssertLogoRequired()) return;
    video->Interrupt();
}

void TBStarterPlayer::HandleOnVideoComplete() {
    _isStarterVideoPlaying = false;
    HandleOnLogoComplete();
}

void TBStarterPlayer::HandleOnVideoInterrupted() {
    _isStarterVideoPlaying = false;
    if (logo) {
        logo->Play();
    } else {
        HandleOnLogoComplete();
    }
}

void TBStarterPlayer::HandleOnLogoComplete() {
    // Endings of the video, the logo and a missing logo all meet here. The flag is set before the
    // event, so a handler that leads back here cannot raise it twice.
    if (_completed) return;
    _completed = true;
    OnComplete.Invoke();
}

}  // namespace TB::Starter2::Core
