/*
 * Logs a tap together with the character progress, then opens the parents' center directly or once
 * the app's own gate is passed.
 */
#include "app/shell/Buttons/UIMyCenterButton.h"

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "app/shell/ShellLinks.h"
#include "app/data/CharactersData.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/QLParentsLock.h"

namespace TB::QL::Core {
namespace {

bool FrameworkLockSwitchedOff() {
    return Base::TBBase::RuntimeCoreDataIfAny().baseInformationData.killParentsLock;
}

}  // namespace

void UIMyCenterButton::TapLogic(const TapInfo& /*tapInfo*/) {
    const auto* records = DataManagement::RuntimeDataManager::CurrentCharactersData();
    // Logged ahead of the gate, so a tap that fails it is recorded too. Without character records
    // the progress goes in as 0.
    Common::ShellLinks::LogMyCenter(records ? records->GetCharacterProgress() : 0);
    if (!FrameworkLockSwitchedOff()) {
        MyCenter::TBMyCenter::TryOpenMyCenter();
        return;
    }
    QLParentsLock::Show(
        [](bool passed) {
            // A failed gate simply ends the tap.
            if (passed) MyCenter::TBMyCenter::TryOpenMyCenter();
        },
        QLParentsLockAccessPoint::MainHubMyCenterButton);
}

}  // namespace TB::QL::Core
