#include "app/hub/MainHubModule.h"

#include <utility>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"

namespace TB::QL::MainHub {

using Base::EventAggregator::TBBaseEventAggregator;

void MainHubModule::StartModule(std::function<void(bool)> callback) {
    TBBaseEventAggregator::GetEvent<MainHubMenuChangeEvent>().Publish(ModuleType(), true);
    DoStartLogic(std::move(callback));
}

void MainHubModule::StopModule(std::function<void()> finishCallback) {
    TBBaseEventAggregator::GetEvent<MainHubMenuChangeEvent>().Publish(ModuleType(), false);
    DoStopLogic(std::move(finishCallback));
}

}  // namespace TB::QL::MainHub
