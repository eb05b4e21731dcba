#pragma once

#include "app/hub/MainHubModule.h"

namespace TB::QL::MainHub {

// The feeding entry as a module: starting it loads the scene "NuboFeeding", which replaces the
// hub, so its stop never reports an end.
class FeedNuboLoader : public MainHubModule {
public:
    static constexpr const char* ClassName = "FeedNuboLoader";

    MainHubMenuType ModuleType() const override { return MainHubMenuType::FeedNubo; }
    engine::Routine Setup(std::function<void()> onRequireToClose) override;

protected:
    void DoStartLogic(std::function<void(bool)> callback) override;
    void DoStopLogic(std::function<void()> /*finishCallback*/) override {}
};

}  // namespace TB::QL::MainHub
