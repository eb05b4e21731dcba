#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBBase/DeepLinker/ITBDeepLinker.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace TB::Base::Utilities::DeepLinker {

class TBDeepLinkerListener;

// Runs the access point a link from outside the app names. The native side leaves the name in
// the preference "TBDeepLinkerAccessPointKey" (and the whole link in
// "TBDeepLinkerAccessPointURLKey"); the deep linker triggers the first implementation of
// ITBDeepLinker whose name matches, ignoring case, and deletes both keys, so each link runs once.
// A name nobody answers means the app is too old for the link: once the backend configuration has
// arrived, an update is offered behind the parental lock. One instance, made on first use of
// Instance. Main thread only.
class TBDeepLinker {
public:
    static constexpr const char* ClassName = "TBDeepLinker";
    static constexpr const char* CLASS_NAME = ClassName;
    static constexpr const char* LogTag = "<color=orange>TBDeepLinker</color>";
    static constexpr const char* AccessPointKey = "TBDeepLinkerAccessPointKey";
    static constexpr const char* AccessPointURLKey = "TBDeepLinkerAccessPointURLKey";

    static TBDeepLinker& Instance();
    static TBDeepLinker* Current();

    TBDeepLinker();
    ~TBDeepLinker();
    TBDeepLinker(const TBDeepLinker&) = delete;
    TBDeepLinker& operator=(const TBDeepLinker&) = delete;

    // Once, from the framework root; later calls do nothing.
    void Initialize();
    // Runs a waiting link; called when every module has launched.
    void TryToRunAccessPoint();
    // The native side has left an access point name.
    static bool HasAccessPointData();
    // In the editor only: leaves the name as the native side would and runs it.
    void EditorTestRunAccessPoint(const std::string& accessPointName);

    // Where the app is downloaded: the backend's store address when it gives one, else the
    // framework's default address.
    static std::string StoreUrl();

    bool IsInitialized() const { return _isInitialized; }
    const std::string& ImplementedAccessPointsLog() const { return _implementedAccessPointsLog; }
    // The access point triggered last, or null.
    ITBDeepLinker* LastTriggeredAccessPoint() const { return _deepLinkerAccessPointGate; }

private:
    void Run();
    void TryShowNewVersionPopup();
    void HandleOnAllDataReceived();
    void OpenStore();

    bool _isInitialized = false;
    bool _hasWrongAccessPointRequestPending = false;
    bool _hasBackendData = false;
    engine::Ref<TBDeepLinkerListener> _deepLinkerListener;
    engine::Delegate<void()> _allDataReceivedHandler;  // while subscribed to the bus
    ITBDeepLinker* _deepLinkerAccessPointGate = nullptr;
    std::vector<TBBaseReflectionHelper::NamedInstance<ITBDeepLinker>> _deepLinkerAccessPointGates;
    std::string _implementedAccessPointsLog = "Implemented AccessPoints:\n";
};

}  // namespace TB::Base::Utilities::DeepLinker
