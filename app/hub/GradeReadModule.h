#pragma once

#include <functional>

#include "app/hub/MainHubModule.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class UINode;
}
namespace TB::QL::Core {
class UIBackButton;
}

namespace TB::QL::MainHub {

// The graded-reading module. The picture books are not part of this app: starting the module
// shows a page of its own that says so, with a button back to the main module (the hub also
// gives the child its back button). Main thread only.
class GradeReadModule : public MainHubModule {
public:
    static constexpr const char* ClassName = "GradeReadModule";
    static constexpr const char* PageName = "GradeReadPage";
    static constexpr const char* Title = "绘本";
    static constexpr const char* Message = "绘本在另一个应用里，\n这里还看不到哦。";
    static constexpr const char* BackLabel = "回到主页";

    // Scene data, not used.
    Core::UIBackButton* backButton = nullptr;

    // Builds the module's page under the hub's canvas, hidden until the module starts. A module
    // without a page starts and shows nothing.
    void PlacePage(const engine::ui::UINode& canvas);
    engine::GameObject* Page() const { return _page.get(); }

    MainHubMenuType ModuleType() const override { return MainHubMenuType::GradeRead; }
    engine::Routine Setup(std::function<void()> onRequireToClose) override;

protected:
    void DoStartLogic(std::function<void(bool)> callback) override;
    void DoStopLogic(std::function<void()> finishCallback) override;

private:
    void OnPageBack();

    engine::Ref<engine::GameObject> _page;
    std::function<void()> _onRequireToClose;
    bool _running = false;
};

}  // namespace TB::QL::MainHub
