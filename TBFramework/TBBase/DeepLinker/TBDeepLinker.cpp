/*
 * Matches a stored link name against the registered access points and either triggers one or
 * offers an update. Run is the common path, reached from the listener, from TryToRunAccessPoint
 * and from the editor test, and it ends by deleting the link. An unmatched name waits on two
 * flags, one set by Run and one by the arrival of the backend data; whichever comes second shows
 * the popup. Initialize has to come first, since it fills the list that Run searches.
 */
#include "TBFramework/TBBase/DeepLinker/TBDeepLinker.h"

#include "TBFramework/TBBase/DeepLinker/TBDeepLinkerListener.h"
#include "TBFramework/TBBase/DeepLinker/TBDeepLinkerMessages.h"
#include "TBFramework/TBBase/DeepLinker/TBDeepLinkerSettings.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupConfiguration.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseSettingsResource.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBBase/Utilities/TBBaseSingleton.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Utf.h"

namespace TB::Base::Utilities::DeepLinker {
namespace {

using EventAggregator::OnAllDataReceivedEvent;
using EventAggregator::TBBaseEventAggregator;

// A name comes from outside the app: logged as an excerpt only.
std::string StoredName() { return engine::Utf::LogExcerpt(engine::PlayerPrefs::GetString(TBDeepLinker::AccessPointKey)); }

}  // namespace

TBDeepLinker& TBDeepLinker::Instance() { return TBBaseSingleton<TBDeepLinker>::Instance(); }
// Can be null, so callers test it. The callbacks below look the linker up here when they fire and
// do not capture `this`, which could dangle by then.
TBDeepLinker* TBDeepLinker::Current() { return TBBaseSingleton<TBDeepLinker>::Current(); }

TBDeepLinker::TBDeepLinker() = default;

TBDeepLinker::~TBDeepLinker() {
    // Still set only if the backend data has not arrived, as HandleOnAllDataReceived empties it.
    if (_allDataReceivedHandler)
        TBBaseEventAggregator::GetEvent<OnAllDataReceivedEvent>().Unsubscribe(_allDataReceivedHandler);
}

void TBDeepLinker::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;

    auto* host = engine::GameObject::Create(TBDeepLinkerListener::CLASS_NAME);
    engine::DontDestroyOnLoad(host);
    _deepLinkerListener = host->AddComponent<TBDeepLinkerListener>();
    _deepLinkerListener->OnFindAccessPointParameterData.Add([] {
        if (auto* linker = Current()) linker->Run();
    });

    _deepLinkerAccessPointGates = TBBaseReflectionHelper::CreateNamedInstances<ITBDeepLinker>();
    for (const auto& gate : _deepLinkerAccessPointGates) {
        _implementedAccessPointsLog +=
            " Access point: " + gate.instance->AccessPoint() + " |  AccessPointClass: " + gate.className + "\n";
    }
    // Kept in a member because unsubscribing needs the same handler again.
    _allDataReceivedHandler = OnAllDataReceivedEvent::EventAction([] {
        if (auto* linker = Current()) linker->HandleOnAllDataReceived();
    });
    TBBaseEventAggregator::GetEvent<OnAllDataReceivedEvent>().Subscribe(_allDataReceivedHandler);
    TBLogger::Log(LogTag, "\n" + _implementedAccessPointsLog);
}

// Tests that the key exists, not what it holds, so a blank name also counts as waiting and goes
// through Run.
bool TBDeepLinker::HasAccessPointData() { return engine::PlayerPrefs::HasKey(AccessPointKey); }

void TBDeepLinker::TryToRunAccessPoint() {
    if (HasAccessPointData()) Run();
}

void TBDeepLinker::EditorTestRunAccessPoint(const std::string& accessPointName) {
    if (!engine::Application::isEditor()) return;
    engine::PlayerPrefs::SetString(AccessPointKey, accessPointName);
    Run();
}

void TBDeepLinker::Run() {
    const std::string name = engine::PlayerPrefs::GetString(AccessPointKey);
    bool found = false;
    for (const auto& gate : _deepLinkerAccessPointGates) {
        ITBDeepLinker& accessPoint = *gate.instance;
        if (!engine::Utf::EqualsIgnoreCaseAscii(name, accessPoint.AccessPoint())) continue;
        // Set before the tester check, so a refused tester link is not taken for an unknown name
        // and does not bring up the update popup.
        found = true;
        if (accessPoint.IsTestAccessPoint() && !TBBaseTestMode::Instance()->IsEnabled()) {
            TBLogger::LogWarning(LogTag, "The access point " + accessPoint.AccessPoint() +
                                             " is for testers and runs from a link only while test mode is on; "
                                             "the link was dropped.");
            break;
        }
        // Set before the call, so the access point counts as the last triggered one even if it
        // throws.
        _deepLinkerAccessPointGate = &accessPoint;
        // A failing access point must not leave its link behind to fail again at every focus change.
        try {
            accessPoint.OnAccessPointTriggered();
        } catch (...) {
            TBLogger::LogException(std::current_exception());
        }
        TBLogger::Log(LogTag, "Found AccessPoint implementation for parameter " + StoredName());
        break;
    }
    if (!found) {
        _hasWrongAccessPointRequestPending = true;
        TryShowNewVersionPopup();
    }
    // Reached for a matched, a refused and an unknown name alike. The "Found" line above reads the
    // key again through StoredName, so the deletion has to follow it.
    engine::PlayerPrefs::DeleteKey(AccessPointKey);
    engine::PlayerPrefs::DeleteKey(AccessPointURLKey);
    // So that a link runs once even when the app does not get to save at its end.
    engine::PlayerPrefs::Save();
}

void TBDeepLinker::HandleOnAllDataReceived() {
    // Unsubscribing from inside the handler makes it run for the first complete answer only; the
    // emptied delegate tells the destructor that nothing is left to remove.
    TBBaseEventAggregator::GetEvent<OnAllDataReceivedEvent>().Unsubscribe(_allDataReceivedHandler);
    _allDataReceivedHandler = {};
    _hasBackendData = true;
    TryShowNewVersionPopup();
}

void TBDeepLinker::TryShowNewVersionPopup() {
    // Run and HandleOnAllDataReceived both call this, in either order. With an unknown name at
    // start, the first call returns here and the arrival of the data shows the popup. Waiting also
    // gives StoreUrl the chance to use the backend's address.
    if (!_hasWrongAccessPointRequestPending || !_hasBackendData) return;
    // Cleared before showing, so one unknown link gives one popup; _hasBackendData stays set, so a
    // later unknown link shows its popup at once.
    _hasWrongAccessPointRequestPending = false;
    TBLogger::Log(LogTag, "No AccessPoint implementation was found for parameter " + StoredName());
    const GenericPopup::TBGenericPopupConfiguration configuration(
        TBDeepLinkerMessages::GetLocalizedMessage(TBDeepLinkerMessages::MessageNewVersionAvailable),
        TBDeepLinkerMessages::GetLocalizedMessage(TBDeepLinkerMessages::Yes),
        TBDeepLinkerMessages::GetLocalizedMessage(TBDeepLinkerMessages::No), GenericPopup::HeaderIcons::None, "",
        true, false);
    GenericPopup::TBGenericPopupManager::ShowPopup(configuration, [](bool isRightButton) {
        if (!isRightButton) return;
        // The store opens after two confirmations, the popup's right button and the parental lock;
        // failing either ends the request without a retry.
        TBParentsLockManager::Show(
            [](bool passed) {
                if (auto* linker = Current(); linker && passed) linker->OpenStore();
            },
            "");
    });
}

std::string TBDeepLinker::StoreUrl() {
    const std::string& storeUrl = TBBase::RuntimeCoreDataIfAny().gameInformationData.storeURL;
    // A blank address counts as not given, so a few spaces from the backend also lead to the
    // default.
    if (!engine::Utf::IsBlank(storeUrl)) return storeUrl;
    return TBBaseSettingsResource::Load<TBDeepLinkerSettings>(TBDeepLinkerSettings::Resource,
                                                               TBDeepLinkerSettings::LocalSettingsSection, LogTag)
        .defaultStoreUrl;
}

void TBDeepLinker::OpenStore() {
    // Repeats the test made in StoreUrl so that the log can tell where the address came from; the
    // two tests must stay alike.
    const bool setInCms = !engine::Utf::IsBlank(TBBase::RuntimeCoreDataIfAny().gameInformationData.storeURL);
    const std::string storeUrl = StoreUrl();
    TBLogger::Log(LogTag, setInCms ? " StoreURL set in CMS: " + storeUrl
                                   : "No StoreURL set in CMS; opening the framework's default address " + storeUrl);
    engine::Application::OpenURL(storeUrl);
}

}  // namespace TB::Base::Utilities::DeepLinker
