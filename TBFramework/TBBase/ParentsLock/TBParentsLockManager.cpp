/*
 * Fronts the parental lock with static calls that act on one registered instance. Initialize
 * registers it, then creates the data manager and the controller. The Show and ForceShow overloads
 * all end in ShowParentsLock, which gets show data from the data manager, adds the options
 * registered for the access point and passes the result to the controller with the callback.
 * Before Initialize, a request is answered as not passed, and the other static calls do nothing or
 * return false, null or an empty function.
 */
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"

#include "TBFramework/TBBase/ParentsLock/TBParentsLockAPIVersion.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockController.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockLogger.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockTemplates.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "engine/core/StaticState.h"
#include "engine/graphics/TextureCache.h"
#include "engine/text/Format.h"

namespace TB::Base {
namespace {

// Not an owner: Initialize sets it, and the destructor or the static reset clears it without
// deleting anything.
TBParentsLockManager* instance = nullptr;
const engine::StaticStateReset reset("TB::Base::TBParentsLockManager", [] { instance = nullptr; });

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// TBParentsLockController, and unique_ptr needs the complete type to delete it.
TBParentsLockManager::TBParentsLockManager() = default;

TBParentsLockManager::~TBParentsLockManager() {
    // Destroying an instance that is not the registered one must leave the registered one in
    // place.
    if (instance == this) instance = nullptr;
}

void TBParentsLockManager::Initialize() {
    TBParentsLockLogger::Log(CLASS_NAME, "Trying to initialize");
    if (_isInitialized) {
        TBParentsLockLogger::Log(CLASS_NAME, "Already initialized. Skipping.");
        return;
    }
    instance = this;
    if (auto* root = TBBase::Instance()) root->RuntimeCoreData().parentsLockInformationData.apiVersion = TBParentsLockAPIVersion::APIVersion;
    _dataManager = std::make_unique<TBParentsLockDataManager>();
    // Subscribed before Initialize, so a status raised during that call is not missed. The handler
    // reads _dataManager, which is already assigned by then.
    _dataManager->OnDataStatusChanged.Add(engine::Bind(this, &TBParentsLockManager::HandleOnDataStatusChanged));
    _dataManager->Initialize();
    _parentsLockController = std::make_unique<TBParentsLockController>();
    // Set only once both helpers exist, since ShowParentsLock uses them without a null check and
    // relies on this flag.
    _isInitialized = true;
    // Decoding the card and keys took most of the gate's first frame: they are decoded on the
    // worker pool now, long before a parent taps.
    const int before = engine::TextureCache::decodingAhead();
    engine::TextureCache::DecodeAhead(TBParentsLockTemplates::Pictures(TBBaseOrientationController::Instance().IsLandscape()));
    TBParentsLockLogger::Log(CLASS_NAME, "Decoding " + std::to_string(engine::TextureCache::decodingAhead() - before) +
                                             " pictures of the gate ahead");
}

void TBParentsLockManager::HandleOnDataStatusChanged(TBParentsLockDataStatus status) {
    TBParentsLockLogger::Log(CLASS_NAME, engine::Format("Data Status: {0}", ToString(status)));
    // The version is copied to the runtime data only on Received; other statuses are just logged.
    if (status != TBParentsLockDataStatus::Received) return;
    if (auto* root = TBBase::Instance()) {
        root->RuntimeCoreData().parentsLockInformationData.cmsDataVersion = _dataManager->Data.cmsDataVersion;
    }
}

// Reduces the full status to its passed flag. The wrapper itself is never empty, even around an
// empty callback, so the null test in ShowParentsLock cannot catch that case and the lambda has to
// test again.
TBParentsLockManager::StatusCallback TBParentsLockManager::Wrap(PassedCallback callback) {
    return [callback = std::move(callback)](const TBParentsLockStatus& status) {
        if (callback) callback(status.IsPassed());
    };
}

void TBParentsLockManager::Show(PassedCallback outcomeCallback, const std::string& accessPoint) {
    ShowParentsLock(Wrap(std::move(outcomeCallback)), accessPoint, false);
}
void TBParentsLockManager::Show(StatusCallback outcomeCallback, const std::string& accessPoint) {
    ShowParentsLock(std::move(outcomeCallback), accessPoint, false);
}
void TBParentsLockManager::ForceShow(PassedCallback outcomeCallback, const std::string& accessPoint) {
    ShowParentsLock(Wrap(std::move(outcomeCallback)), accessPoint, true);
}
void TBParentsLockManager::ForceShow(StatusCallback outcomeCallback, const std::string& accessPoint) {
    ShowParentsLock(std::move(outcomeCallback), accessPoint, true);
}

void TBParentsLockManager::ShowParentsLock(StatusCallback outcomeCallback, const std::string& accessPoint, bool forceShow) {
    if (!instance || !instance->_isInitialized) {
        // Not passed: without the lock nothing it guards may open.
        TBParentsLockLogger::LogError(CLASS_NAME, "The parental lock is not initialized; the request is refused.");
        // The refusal reaches the caller before this call returns, with an empty lock type and
        // zero attempts.
        if (outcomeCallback) outcomeCallback(TBParentsLockStatus(accessPoint, "", false, 0));
        return;
    }
    auto showData = instance->_dataManager->GenerateShowData(accessPoint, forceShow);
    // Options stored under an empty access point are never applied, because the lookup is skipped
    // for it.
    if (!accessPoint.empty()) {
        if (auto it = instance->_showConfigDictionary.find(accessPoint); it != instance->_showConfigDictionary.end()) {
            showData.ShowConfig = it->second;
        }
    }
    instance->_parentsLockController->Show(showData, std::move(outcomeCallback));
}

void TBParentsLockManager::ForceClose() {
    if (instance && instance->_parentsLockController) instance->_parentsLockController->ForceClose();
}

// Adding options again for the same access point replaces the earlier ones, and they apply to each
// later request until removed. Calls made before Initialize are dropped, so register afterwards.
void TBParentsLockManager::AddShowConfigByAccessPoint(const std::string& accessPoint, TBParentsLockShowConfig config) {
    if (instance) instance->_showConfigDictionary[accessPoint] = std::move(config);
}

bool TBParentsLockManager::RemoveShowConfigByAccessPoint(const std::string& accessPoint) {
    return instance && instance->_showConfigDictionary.erase(accessPoint) > 0;
}

bool TBParentsLockManager::IsActiveAndVisible() {
    return instance && instance->_parentsLockController && instance->_parentsLockController->IsActiveAndVisible();
}

bool TBParentsLockManager::IsInitialized() { return instance && instance->_isInitialized; }

TBParentsLockManager* TBParentsLockManager::Instance() { return instance; }

// Null until the controller exists, so check it before subscribing. The event belongs to the
// controller and must not be used after the manager is gone.
engine::Event<>* TBParentsLockManager::OnParentsLockOpen() {
    return instance && instance->_parentsLockController ? &instance->_parentsLockController->OnParentsLockOpen : nullptr;
}

engine::Event<bool>* TBParentsLockManager::OnParentsLockDestroy() {
    return instance && instance->_parentsLockController ? &instance->_parentsLockController->OnParentsLockDestroy : nullptr;
}

void TBParentsLockManager::SetOnParentsLockPanelScaleFinished(std::function<void()> callback) {
    if (instance && instance->_parentsLockController) instance->_parentsLockController->OnParentsLockPanelScaleFinished = std::move(callback);
}

std::function<void()> TBParentsLockManager::GetOnParentsLockPanelScaleFinished() {
    return instance && instance->_parentsLockController ? instance->_parentsLockController->OnParentsLockPanelScaleFinished
                                                        : std::function<void()>();
}

}  // namespace TB::Base
