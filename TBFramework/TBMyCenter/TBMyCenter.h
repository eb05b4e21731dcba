#pragma once

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"

namespace TB::MyCenter {

// The parents' center module's proxy for the framework; always initialised first.
// It reports initialised and launched as soon as it is asked.
//
// Its services are loaded while the app shows no lesson content: LoadMyCenter (once the module
// has initialised) tells them they may enable, UnloadMyCenter that they are disabled. The
// center's own screens come with the parents' area. Main thread only.
class TBMyCenter : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBMyCenter";

    TBMyCenter();

    void Initialize() override;

    // When initialised and not loaded: marks it loaded and publishes OnAllServicesCanEnable.
    static void LoadMyCenter();
    // When loaded: marks it unloaded and publishes OnAllServicesDisabled.
    static void UnloadMyCenter();
    static bool IsLoaded();
};

}  // namespace TB::MyCenter
