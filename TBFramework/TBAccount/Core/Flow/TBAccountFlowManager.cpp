#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowManager.h"

#include <algorithm>
#include <string>

#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowRegional.h"
#include "TBFramework/TBAccount/Core/Flow/TBAccountFlowUnified.h"
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"

namespace TB::Account::Core::Flow {

TBAccountFlowTable TBAccountFlowTable::Default() {
    TBAccountFlowTable table;
    table.first = TBAccountFlowKind::Of<TBAccountFlowUnified>();
    table.online.emplace(Data::TBAccountData::LoginTypes::PhoneNumber, TBAccountFlowKind::Of<TBAccountFlowChina>());
    table.online.emplace(Data::TBAccountData::LoginTypes::Email, TBAccountFlowKind::Of<TBAccountFlowGlobal>());
    return table;
}

TBAccountFlowManager::TBAccountFlowManager(TBAccountFlowTable table, FlowTypeSource flowType)
    : _table(std::move(table)), _flowType(std::move(flowType)) {}

TBAccountFlowManager::~TBAccountFlowManager() = default;

void TBAccountFlowManager::Initialize() {
    TBAccountLogger::Log(ClassName, "Initializing");
    if (!_table.first) {
        TBAccountLogger::LogError(ClassName, "No first flow to run.");
        return;
    }
    _currentFlow = RegisterFlow(*_table.first);
}

void TBAccountFlowManager::Launch() {
    if (_currentFlow) _currentFlow->Start();
}

TBAccountFlow* TBAccountFlowManager::RegisterFlow(const TBAccountFlowKind& kind) {
    const auto known = std::find(_flowTypes.begin(), _flowTypes.end(), kind.type);
    if (known != _flowTypes.end()) return _flows[static_cast<size_t>(known - _flowTypes.begin())].get();
    auto flow = kind.make();
    TBAccountFlow* raw = flow.get();
    raw->OnComplete.Add(engine::Bind(this, &TBAccountFlowManager::Flow_OnComplete));
    for (const auto& listener : OnScreen.Handlers()) raw->OnScreen.Add(listener);
    raw->Initialize();
    _flows.push_back(std::move(flow));
    _flowTypes.push_back(kind.type);
    return raw;
}

void TBAccountFlowManager::Flow_OnComplete(bool isOnline) {
    _isOnline = isOnline;
    SelectNextFlow();
}

void TBAccountFlowManager::SelectNextFlow() {
    const auto flowType = _flowType ? _flowType() : Data::TBAccountData::LoginTypes::None;
    TBAccountLogger::Log(ClassName, std::string("Selecting next flow for ") + Data::ToString(flowType));
    if (_isOnline) {
        const auto regional = _table.online.find(flowType);
        _currentFlow = RegisterFlow(regional != _table.online.end() ? regional->second : _table.withoutLogin);
        OnConnectedOnline.Invoke();
    } else {
        _currentFlow = RegisterFlow(_table.withoutLogin);
    }
    _currentFlow->Start();
}

void TBAccountNonSkippableFlowManager::Initialize() {
    _isNonSkippableFlowEnabled = Base::TBBase::RuntimeCoreDataIfAny().accountInformationData.nonSkippableFlowEnabled;
}

}  // namespace TB::Account::Core::Flow
