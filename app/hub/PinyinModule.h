#pragma once

#include "app/hub/MainHubModule.h"

namespace TB::QL::MainHub {

// The pinyin entry as a module: starting it loads the pinyin lesson selection, which replaces
// the hub, so its stop never reports an end.
class PinyinModule : public MainHubModule {
public:
    static constexpr const char* ClassName = "PinyinModule";

    MainHubMenuType ModuleType() const override { return MainHubMenuType::Pinyin; }
    engine::Routine Setup(std::function<void()> onRequireToClose) override;

protected:
    void DoStartLogic(std::function<void(bool)> callback) override;
    void DoStopLogic(std::function<void()> /*finishCallback*/) override {}
};

}  // namespace TB::QL::MainHub
