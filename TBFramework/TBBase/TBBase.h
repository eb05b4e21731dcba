#pragma once

#include <memory>
#include <string>

#include "TBFramework/TBBase/Privacy/TBBaseLegalAgreementStatus.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace TB::Base {

class TBBaseData;
class TBBaseModuleProxyManager;
class TBParentsLockManager;
struct TBBaseRuntimeCoreData;

// The root of the framework: a hidden object "TBBase" kept across scene loads. It starts by
// itself once the first scene has loaded, reads the runtime core data, starts the framework
// services in order, creates the module manager and, when the app hands over, launches the
// modules.
class TBBase : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "TBBase";
    static constexpr const char* LogTag = "<color=orange>TBBase</color>";

    engine::Event<> OnUtilitiesAndModulesInitialized;
    engine::Event<> OnUtilitiesAndModulesLaunched;
    engine::Event<std::string, bool> OnIsOnScreen;

    TBBase();
    ~TBBase() override;

    // The root, made and initialised on first use; null while the app is not playing.
    static TBBase* Instance();
    // The root if it exists, without making it.
    static TBBase* Current() { return _instance; }

    TBBaseRuntimeCoreData& RuntimeCoreData() { return *_runtimeCoreData; }
    // The runtime core data for a reader, without making or starting the root: the root's record
    // once it exists; before that, the record the start will read (read once, the same way, and
    // kept until the root exists); a default record while the app is not playing, when there is
    // no root to come.
    static const TBBaseRuntimeCoreData& RuntimeCoreDataIfAny();
    TBBaseModuleProxyManager* ModuleProxyManager() { return _moduleProxyManager.get(); }
    const std::string& DataFetcherJson() const { return _dataFetcherJson; }

    static bool IsOnScreen();
    static bool LogCurrentModuleOnScreen();

    // The app's hand-over at the end of its own start-up.
    void LaunchUtilitiesAndModules();

    // Registered to run once after the first scene has loaded; not for callers.
    static void TryAutoInitializeModules();
    // The privacy gate's outcome, leading into module initialisation.
    void HandleOnLegalCheckComplete(TBBaseLegalAgreementStatus status);

protected:
    void OnDestroy() override;

private:
    void Initialize();
    void HandleOnAllModulesInitialized();
    void TryFetchData();
    void FetchData(bool isForced);
    void HandleOnDataReFetchRequested();
    void HandleOnDataFetchComplete(std::string json);
    void HandleOnDataFetchFailure(int errorCode);
    void HandleOnAllModulesLaunched();
    void HandleOnModuleOnScreen(std::string moduleKey, bool isOnScreen);
    void HandleOnTestModeToggled(bool isEnabled);
    void HandleOnTestModeHidden();

    static TBBase* _instance;

    std::unique_ptr<TBBaseRuntimeCoreData> _runtimeCoreData;
    std::unique_ptr<TBBaseData> _baseData;
    std::unique_ptr<TBParentsLockManager> _parentsLockManager;
    std::unique_ptr<TBBaseModuleProxyManager> _moduleProxyManager;
    std::string _dataFetcherJson;
};

}  // namespace TB::Base
