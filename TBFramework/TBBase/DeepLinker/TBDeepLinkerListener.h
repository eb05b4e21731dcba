#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TB::Base::Utilities::DeepLinker {

// Watches the app's focus for the deep linker: at every focus change (gained or lost) while a
// link waits and no framework UI is on screen, it asks the deep linker to run it. Lives on the
// hidden object "TBDeepLinkerListener", kept across scene loads. Main thread only.
class TBDeepLinkerListener : public engine::Behaviour {
public:
    static constexpr const char* CLASS_NAME = "TBDeepLinkerListener";
    static constexpr const char* LogTag = "<color=orange>TBDeepLinkerListener</color>";

    engine::Event<> OnFindAccessPointParameterData;

    // Framework screens that a link waits behind: a module on screen, a generic popup, the
    // parental lock.
    static bool IsFrameworkUIOnScreen();

protected:
    void OnApplicationFocus(bool focused) override;
};

}  // namespace TB::Base::Utilities::DeepLinker
