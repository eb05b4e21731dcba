/*
 * Defers setting one runtime data flag until the starter reports itself loaded.
 */
#include "app/runner/IntroVideoOption.h"

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/starter/TBStarter.h"

namespace TB::QL {

void IntroVideoOption::Apply() {
    Starter2::TBStarter::OnStarterLoaded().Add([] {
        // With no current base at that moment, the flag stays unchanged.
        if (auto* base = Base::TBBase::Current()) base->RuntimeCoreData().tbStarterData.showIntroVideo = true;
    });
}

}  // namespace TB::QL
