#pragma once

#include <functional>
#include <string>

#include "app/hub/MainHubModule.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace TB::QL {
class OcrUiController;
}

namespace TB::QL::MainHub {

// The hub's photo recognition module: opened from the hub's OCR button, or by the start action
// OCR when the child comes back from a review lesson it started, which then shows the last
// picture and its marks again. Asks the camera permission first; refused, it reports failure and
// shows nothing. Main thread only.
class OcrModule : public MainHubModule {
public:
    static constexpr const char* OcrUIPath = "OcrUI";

    MainHubMenuType ModuleType() const override { return MainHubMenuType::Ocr; }
    engine::Routine Setup(std::function<void()> onRequireToClose) override;
    void DoProgressUpdateLogic() override {}

    // The review lesson of the character, if the dictionary has it.
    void TryToStartLearn(const std::string& characterName);
    OcrUiController* Controller() const;

protected:
    void DoStartLogic(std::function<void(bool)> callback) override;
    void DoStopLogic(std::function<void()> finishCallback) override;

private:
    void ShowScreen();
    void OnStartLearn(const std::string& characterName);

    engine::Ref<OcrUiController> _controller;
    engine::Task<bool> _jump;
};

}  // namespace TB::QL::MainHub
