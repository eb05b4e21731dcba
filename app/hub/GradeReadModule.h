#pragma once

#include "app/hub/MainHubModule.h"

namespace TB::QL::Core {
class UIBackButton;
}

namespace TB::QL::MainHub {

// The graded-reading module. The books are not part of this app: it starts at once and shows
// nothing of its own (the hub gives the child its back button to the main module).
class GradeReadModule : public MainHubModule {
public:
    static constexpr const char* ClassName = "GradeReadModule";

    // Scene data, not used.
    Core::UIBackButton* backButton = nullptr;

    MainHubMenuType ModuleType() const override { return MainHubMenuType::GradeRead; }
    engine::Routine Setup(std::function<void()> onRequireToClose) override;

protected:
    void DoStartLogic(std::function<void(bool)> callback) override;
    void DoStopLogic(std::function<void()> finishCallback) override;
};

}  // namespace TB::QL::MainHub
