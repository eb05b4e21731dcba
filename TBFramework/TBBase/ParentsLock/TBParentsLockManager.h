#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "TBFramework/TBBase/ParentsLock/ITBParentsLockInitializable.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockDataManager.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockShowConfig.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockStatus.h"
#include "engine/core/Event.h"

namespace TB::Base {

class TBParentsLockController;

// The parental lock: the gate in front of everything meant for grown-ups. A caller asks with an
// access point (where the request comes from) and a callback, which learns whether the lock was
// passed: the slider (China, easy mode for that access point), the arithmetic task (China) or the
// year of birth (elsewhere); with the build's kill switch on, a request that is not forced passes
// at once. The framework root makes the one instance and initialises it. Main thread only.
class TBParentsLockManager : public ITBParentsLockInitializable {
public:
    static constexpr const char* CLASS_NAME = "TBParentsLockManager";
    using PassedCallback = std::function<void(bool passed)>;
    using StatusCallback = std::function<void(const TBParentsLockStatus&)>;

    TBParentsLockManager();
    ~TBParentsLockManager() override;

    void Initialize() override;

    static void Show(PassedCallback outcomeCallback, const std::string& accessPoint);
    static void Show(StatusCallback outcomeCallback, const std::string& accessPoint);
    static void ForceShow(PassedCallback outcomeCallback, const std::string& accessPoint);
    static void ForceShow(StatusCallback outcomeCallback, const std::string& accessPoint);
    static void ForceClose();
    static void AddShowConfigByAccessPoint(const std::string& accessPoint, TBParentsLockShowConfig config);
    static bool RemoveShowConfigByAccessPoint(const std::string& accessPoint);
    static bool IsActiveAndVisible();
    static bool IsInitialized();
    // The initialised instance; none before Initialize.
    static TBParentsLockManager* Instance();
    static engine::Event<>* OnParentsLockOpen();
    static engine::Event<bool>* OnParentsLockDestroy();
    static void SetOnParentsLockPanelScaleFinished(std::function<void()> callback);
    static std::function<void()> GetOnParentsLockPanelScaleFinished();

    TBParentsLockDataManager* DataManager() const { return _dataManager.get(); }
    TBParentsLockController* Controller() const { return _parentsLockController.get(); }

private:
    static void ShowParentsLock(StatusCallback outcomeCallback, const std::string& accessPoint, bool forceShow);
    static StatusCallback Wrap(PassedCallback callback);
    void HandleOnDataStatusChanged(TBParentsLockDataStatus status);

    bool _isInitialized = false;
    std::unique_ptr<TBParentsLockDataManager> _dataManager;
    std::unique_ptr<TBParentsLockController> _parentsLockController;
    std::map<std::string, TBParentsLockShowConfig> _showConfigDictionary;
};

}  // namespace TB::Base
