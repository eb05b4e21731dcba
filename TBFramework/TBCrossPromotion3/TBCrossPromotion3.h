#pragma once

#include "TBFramework/TBBase/Modules/TBBaseImmediateModuleProxy.h"

namespace TB::CrossPromotion3 {

// The cross-promotion module's proxy for the framework. The key's lower-case p is how the
// module records of the runtime data spell it, and they must match.
// It reports initialised and launched as soon as it is asked.
//
// Its panel of other apps is shown and hidden by the app once the module has initialised,
// animated or at once; the panel's own screen comes with the module's outreach content, so for
// now the module keeps whether it shows and logs each change. Main thread only.
class TBCrossPromotion3 : public Base::TBBaseImmediateModuleProxy {
public:
    static constexpr const char* ModuleKey = "TBCrosspromotion3";

    TBCrossPromotion3();

    void Initialize() override;

    // Nothing before the module has initialised, or when the panel is already so.
    static void AnimateIn();
    static void AnimateInInstantly();
    static void AnimateOut();
    static void AnimateOutInstantly();
    static bool IsPanelShowing();
};

}  // namespace TB::CrossPromotion3
