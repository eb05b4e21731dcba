#include "TBFramework/TBBase/TBFrameworkRegistry.h"

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupTemplates.h"
#include "TBFramework/TBBase/LoadingPopup/TBLoadingPopupTemplate.h"
#include "TBFramework/TBBase/Native/TBBaseNativeAudioHelper.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockTemplates.h"
#include "TBFramework/TBBase/Privacy/Popup/TBPrivacyPolicyPopupUI.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/Threading/TBBaseThreadManager.h"
#include "engine/core/Resources.h"
#include "engine/core/RuntimeInitializer.h"

namespace TB::Base {

void TBFrameworkRegistry::RegisterStartupHooks() {
    using engine::RuntimeInitializeLoadType;
    // The thread manager first, so that it exists before any work is handed to a worker.
    engine::RuntimeInitializer::Register(RuntimeInitializeLoadType::AfterSceneLoad, "TBBaseThreadManager.Initialize",
                                         &TBBaseThreadManager::Initialize);
    engine::RuntimeInitializer::Register(RuntimeInitializeLoadType::AfterSceneLoad, "TBBaseNativeAudioHelper.Initialize",
                                         &TBBaseNativeAudioHelper::Initialize);
    engine::RuntimeInitializer::Register(RuntimeInitializeLoadType::AfterSceneLoad, "TBBase.TryAutoInitializeModules",
                                         &TBBase::TryAutoInitializeModules);
}

void TBFrameworkRegistry::RegisterPrefabs() {
    GenericPopup::TBGenericPopupTemplates::Register();
    Utilities::TBLoadingPopupTemplate::Register();
    TBParentsLockTemplates::Register();
    engine::Resources::RegisterPrefab(TBPrivacyPolicyPopupUI::ClassName, &TBPrivacyPolicyPopupUI::BuildTemplate);
}

}  // namespace TB::Base
