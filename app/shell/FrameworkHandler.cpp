#include "app/shell/FrameworkHandler.h"

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/TBBase.h"

namespace TB::QL::GameManagement::Framework {

bool FrameworkHandler::IsFrameworkInScreen() {
    return Base::TBBase::IsOnScreen() || Base::TBParentsLockManager::IsActiveAndVisible() ||
           Base::GenericPopup::TBGenericPopupManager::IsShowing();
}

}  // namespace TB::QL::GameManagement::Framework
