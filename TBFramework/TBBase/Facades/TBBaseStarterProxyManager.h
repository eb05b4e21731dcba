#pragma once

#include <memory>

#include "TBFramework/TBBase/Facades/IStarterProxy.h"
#include "engine/core/Event.h"

namespace TB::Base {

// The facade to the start module: when the intro ends and the start scene's release begins.
// Without the module IsShowingIntro is false and the events never fire. Main thread only.
class TBBaseStarterProxyManager {
public:
    static constexpr const char* ClassName = "TBBaseStarterProxyManager";

    engine::Event<> OnIntroComplete;
    engine::Event<> OnReleaseStart;

    static TBBaseStarterProxyManager& Instance();

    void Initialize();
    bool HasProxy() const { return _starterProxy != nullptr; }

    bool IsShowingIntro();

private:
    void HandleOnIntroComplete() { OnIntroComplete.Invoke(); }
    void HandleOnReleaseStart() { OnReleaseStart.Invoke(); }

    std::unique_ptr<IStarterProxy> _starterProxy;
    bool _isInitialized = false;
};

}  // namespace TB::Base
