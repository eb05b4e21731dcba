/*
 * Answers each focus change by asking the other framework classes afresh, without state of its
 * own, and ends in an event whose subscribers do the actual work.
 */
#include "TBFramework/TBBase/DeepLinker/TBDeepLinkerListener.h"

#include "TBFramework/TBBase/DeepLinker/TBDeepLinker.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Utf.h"

namespace TB::Base::Utilities::DeepLinker {

bool TBDeepLinkerListener::IsFrameworkUIOnScreen() {
    return TBBase::IsOnScreen() || GenericPopup::TBGenericPopupManager::IsShowing() ||
           TBParentsLockManager::IsActiveAndVisible();
}

void TBDeepLinkerListener::OnApplicationFocus(bool) {
    const bool hasData = TBDeepLinker::HasAccessPointData();
    TBLogger::Log(LogTag, std::string(" has access point data: ") + (hasData ? "True" : "False"));
    // A link held back here is not queued: its next chance is the next focus change, when both
    // conditions are read again.
    if (!hasData || IsFrameworkUIOnScreen()) return;
    TBLogger::Log(CLASS_NAME,
                  "Has access point data: True || " +
                      engine::Utf::LogExcerpt(engine::PlayerPrefs::GetString(TBDeepLinker::AccessPointKey)));
    OnFindAccessPointParameterData.Invoke();
}

}  // namespace TB::Base::Utilities::DeepLinker
