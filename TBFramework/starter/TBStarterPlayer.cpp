#include "TBFramework/starter/TBStarterPlayer.h"

#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/starter/TBStarterLog.h"
#include "TBFramework/starter/TBStarterLogo.h"

namespace TB::Starter2::Core {

bool TBStarterPlayer::AssertLogoRequired() {
    return !Base::TBBase::RuntimeCoreDataIfAny().tbStarterData.showIntroVideo;
}

void TBStarterPlayer::Initialize() {
    if (logo) {
        logo->Initialize();
        logo->OnLogoComplete.Add(engine::Bind(this, &TBStarterPlayer::HandleOnLogoComplete));
    }
}

void TBStarterPlayer::Play() {
    if (AssertLogoRequired()) {
        TBStarterLog::Log("Video will not be played. Displaying static logo.");
    } else {
        TBStarterLog::LogError("VideoPlayer has reported an error: this build has no video playback");
        TBStarterLog::Log("Falling back to static logo.");
    }
    if (logo) {
        logo->Play();
    } else {
        HandleOnLogoComplete();
    }
}

void TBStarterPlayer::HandleOnLogoComplete() {
    if (_completed) return;
    _completed = true;
    OnComplete.Invoke();
}

}  // namespace TB::Starter2::Core
