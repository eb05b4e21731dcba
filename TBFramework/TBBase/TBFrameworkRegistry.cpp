#include "TBFramework/TBBase/TBFrameworkRegistry.h"

#include "TBFramework/TBBase/TBBase.h"
#include "engine/RuntimeInitializer.h"

namespace TB::Base {

void TBFrameworkRegistry::RegisterStartupHooks() {
    using engine::RuntimeInitializeLoadType;
    engine::RuntimeInitializer::Register(RuntimeInitializeLoadType::AfterSceneLoad, "TBBase.TryAutoInitializeModules",
                                         &TBBase::TryAutoInitializeModules);
}

}  // namespace TB::Base
