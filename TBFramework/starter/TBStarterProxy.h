#pragma once

#include "TBFramework/TBBase/Facades/IStarterProxy.h"
#include "engine/core/Event.h"

namespace TB::Starter2::Core {

// The start module as the framework's starter facade sees it: it hears when every module has
// initialised and re-raises the starter's intro and release. Lives for the process; main thread
// only.
class TBStarterProxy : public Base::IStarterProxy {
public:
    static TBStarterProxy* Instance();

    engine::Event<> OnAllModulesInitialized;
    engine::Event<> OnReleaseComplete;

    ~TBStarterProxy() override;

    engine::Event<>& OnIntroComplete() override { return _onIntroComplete; }
    engine::Event<>& OnReleaseStart() override { return _onReleaseStart; }
    void Initialize() override;
    bool IsShowingIntro() override;

    bool IsAllModulesInitialized() const { return _isAllModulesInitialized; }

private:
    void HandleOnAllModulesInitialized();
    void HandleOnStarterLoaded();
    void RegisterWithStarter();
    void HandleOnIntroComplete() { _onIntroComplete.Invoke(); }
    void HandleOnReleaseStart();
    void HandleOnReleaseComplete();

    engine::Event<> _onIntroComplete;
    engine::Event<> _onReleaseStart;
    bool _isAllModulesInitialized = false;
};

}  // namespace TB::Starter2::Core
