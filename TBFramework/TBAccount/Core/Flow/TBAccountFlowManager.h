#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "TBFramework/TBAccount/Core/Data/TBAccountData.h"
#include "TBFramework/TBAccount/Core/Flow/TBAccountFlow.h"
#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowNone.h"
#include "engine/core/Event.h"

namespace TB::Account::Core::Flow {

// A flow type and how to make one.
struct TBAccountFlowKind {
    std::type_index type;
    std::function<std::unique_ptr<TBAccountFlow>()> make;

    template <class T>
    static TBAccountFlowKind Of() {
        return {typeid(T), [] { return std::make_unique<T>(); }};
    }
};

// Which flow runs when: the first flow of every run (it completes once, with the connect
// result), the regional flow chosen online by the account configuration's flow type, and the
// flow without login (offline, or a flow type the table has no flow for).
struct TBAccountFlowTable {
    std::optional<TBAccountFlowKind> first;
    std::map<Data::TBAccountData::LoginTypes, TBAccountFlowKind> online;
    TBAccountFlowKind withoutLogin = TBAccountFlowKind::Of<TBAccountFlowNone>();

    // The module's own journeys, as far as they exist.
    static TBAccountFlowTable Default();
};

// Starts the first flow at launch and, when it completes, hands over to one flow until the app
// ends: by the flow type when online, the flow without login otherwise. Each flow type is made
// and initialised once per process. Main thread only.
class TBAccountFlowManager : public ITBAccountInitializable {
public:
    static constexpr const char* ClassName = "TBAccountFlowManager";

    using FlowTypeSource = std::function<Data::TBAccountData::LoginTypes()>;

    engine::Event<bool> OnScreen;
    engine::Event<> OnConnectedOnline;

    // flowType: the account configuration's flow type, asked when the first flow completes.
    TBAccountFlowManager(TBAccountFlowTable table, FlowTypeSource flowType);
    ~TBAccountFlowManager() override;

    // Registers the first flow and makes it current (none when the table has none, logged).
    void Initialize() override;
    // Starts the current flow.
    void Launch();

    // False until the first flow completes; then its result.
    bool IsOnline() const { return _isOnline; }
    TBAccountFlow* CurrentFlow() const { return _currentFlow; }
    const std::vector<std::unique_ptr<TBAccountFlow>>& Flows() const { return _flows; }

private:
    TBAccountFlow* RegisterFlow(const TBAccountFlowKind& kind);
    void Flow_OnComplete(bool isOnline);
    void SelectNextFlow();

    TBAccountFlowTable _table;
    FlowTypeSource _flowType;
    std::vector<std::unique_ptr<TBAccountFlow>> _flows;
    std::vector<std::type_index> _flowTypes;
    TBAccountFlow* _currentFlow = nullptr;
    bool _isOnline = false;
};

// Holds the non-skippable-flow switch of the runtime data's account information.
class TBAccountNonSkippableFlowManager : public ITBAccountInitializable {
public:
    void Initialize() override;
    bool IsNonSkippableFlowEnabled() const { return _isNonSkippableFlowEnabled; }

private:
    bool _isNonSkippableFlowEnabled = false;
};

}  // namespace TB::Account::Core::Flow
