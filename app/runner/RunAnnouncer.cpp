/*
 * Turns framework events into log lines. The constructor subscribes one handler per event and
 * stores a matching undo closure in _unsubscribe, and the destructor runs those closures.
 * Aggregator events go through the Announce templates, while the connection manager's event is
 * hooked up by hand because it is added to and removed from directly.
 */
#include "app/runner/RunAnnouncer.h"

#include <string>

#include "TBFramework/TBBase/Connection/TBBaseConnectionManager.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {

using namespace Base::EventAggregator;

// Wraps the handler in the event's own action type and keeps a copy of that action in the undo
// closure, so Unsubscribe is given the counterpart of what Subscribe received. The event is
// captured by reference and therefore has to outlive this object.
template <class TEvent, class Handler>
void RunAnnouncer::Announce(Handler handler) {
    const typename TEvent::EventAction action(std::move(handler));
    auto& event = TBBaseEventAggregator::GetEvent<TEvent>();
    event.Subscribe(action);
    _unsubscribe.push_back([&event, action] { event.Unsubscribe(action); });
}

// For events that carry a module's configuration as text. Only its size is logged, never the
// content: a section of 2048 bytes gives "2048 bytes of module data". The name is captured as a
// bare pointer, so it must stay valid as long as the subscription; the callers pass string
// literals.
template <class TEvent>
void RunAnnouncer::AnnounceSection(const char* eventName) {
    Announce<TEvent>([eventName](const std::string& section) {
        engine::Debug::Log(std::string("quillora: ") + eventName + ": " + std::to_string(section.size()) +
                           " bytes of module data");
    });
}

RunAnnouncer::RunAnnouncer() {
    Announce<OnAllModulesInitializedEvent>(
        [] { engine::Debug::Log("quillora: OnAllModulesInitializedEvent: every framework module has initialised"); });
    Announce<OnDataFetchFailureEvent>(
        [](int code) { engine::Debug::Log("quillora: OnDataFetchFailureEvent: code " + std::to_string(code)); });
    Announce<OnGameDataReceivedEvent>([] {
        std::string detail;
        // The core data is read only when the framework root exists; otherwise the line carries
        // just the event's name.
        if (Base::TBBase::Current()) {
            const auto& game = Base::TBBase::RuntimeCoreDataIfAny().gameInformationData;
            detail = ": country " + Base::ToString(game.countryCode) + ", region " + Base::ToString(game.region) +
                     ", " + std::to_string(game.regionsEndpoints.size()) + " region endpoints";
        }
        engine::Debug::Log("quillora: OnGameDataReceivedEvent" + detail);
    });
    AnnounceSection<OnUpdaterReceiveDataEvent>("OnUpdaterReceiveDataEvent");
    AnnounceSection<OnMyCenterDataReceivedEvent>("OnMyCenterDataReceivedEvent");
    AnnounceSection<OnCPReceiveDataEvent>("OnCPReceiveDataEvent");
    AnnounceSection<OnCP3ReceiveDataEvent>("OnCP3ReceiveDataEvent");
    AnnounceSection<OnAccountReceiveDataEvent>("OnAccountReceiveDataEvent");
    AnnounceSection<OnWeChatReceiveDataEvent>("OnWeChatReceiveDataEvent");
    AnnounceSection<OnReferralReceiveDataEvent>("OnReferralReceiveDataEvent");
    AnnounceSection<OnHuaweiReceiveDataEvent>("OnHuaweiReceiveDataEvent");
    AnnounceSection<OnParentsLockDataEvent>("OnParentsLockDataEvent");
    AnnounceSection<OnCustomGameReceiveDataEvent>("OnCustomGameReceiveDataEvent");
    Announce<OnAllDataReceivedEvent>(
        [] { engine::Debug::Log("quillora: OnAllDataReceivedEvent: the backend configuration reached every module"); });

    // Held in a variable because the same handler is needed twice, once to add it and once, as a
    // captured copy, to remove it.
    const engine::Event<Base::TBBaseConnectionState>::Handler settled([](Base::TBBaseConnectionState state) {
        engine::Debug::Log(std::string("quillora: connection state settled: ") + Base::ToString(state));
    });
    Base::TBBaseConnectionManager::Instance().OnConnectionStatusUpdated.Add(settled);
    _unsubscribe.push_back([settled] {
        // The manager is looked up again at destruction and skipped when it is gone, instead of
        // keeping a reference from construction.
        if (auto* connection = Base::TBBaseConnectionManager::Current()) connection->OnConnectionStatusUpdated.Remove(settled);
    });
}

RunAnnouncer::~RunAnnouncer() {
    // Runs in the order of subscription. The closures capture no pointer to this object, so they
    // don't depend on its other state.
    for (auto& unsubscribe : _unsubscribe) unsubscribe();
}

}  // namespace TB::QL
