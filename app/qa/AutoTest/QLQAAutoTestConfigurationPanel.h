#pragma once

#include <string>

#include "app/core/IInputBlocker.h"
#include "app/qa/AutoTest/MainPanel.h"
#include "app/qa/LessonTestController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
class Transform;
}

namespace TB::QL::QA::AutoTest {

// A message over the panel; a tap anywhere on it hides it.
class Popup : public engine::Behaviour {
public:
    void Show(const std::string& message);
    void Toggle(bool shown);
    bool IsShown() const;
    std::string Message() const;

private:
    bool _initialized = false;
};

// The bar on screen while a run lasts, with the stop and skip buttons.
class StatusPanel : public engine::Behaviour {
public:
    void Toggle(bool shown);
    bool IsShown() const;
};

}  // namespace TB::QL::QA::AutoTest

namespace TB::QL::QA {

// The auto-tester's configuration panel inside the QA panel: the form (MainPanel), the message
// popup and the status bar of a running test. Play checks the form, lets the controller check
// the device and starts the run; Stop and SkipLesson act on the running one. Blocks the app's
// taps and swipes while its form shows. Main thread only.
class QLQAAutoTestConfigurationPanel : public engine::Behaviour, public Core::IInputBlocker {
public:
    static constexpr const char* TemplateName = "ContentTester/AutoTestConfigurationPanel";
    static constexpr const char* NeedsTestModeText = "自动测试只能在测试模式下使用。";

    // Made from its template under `parent` (the QA panel) and initialised; null, logged, when
    // the template is missing or incomplete.
    static QLQAAutoTestConfigurationPanel* Create(engine::Transform* parent);

    // Wires the buttons and the form; hides the form and the status bar. False when a part is missing.
    bool Initialize();
    void Open() { Toggle(true); }
    void Toggle(bool shown);
    bool IsShown() const;
    void Play();
    void Stop();
    void SkipLesson();
    void OnAutoTestFinish();
    void ShowConfigurationIncorrectPopup(const std::string& message);

    AutoTest::MainPanel* Main() const { return _mainPanel.get(); }
    AutoTest::Popup* MessagePopup() const { return _popup.get(); }
    AutoTest::StatusPanel* Status() const { return _statusPanel.get(); }

    bool BlockTap() const override { return true; }
    bool BlockSwap() const override { return true; }

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetBlocking(bool blocking);

    engine::Ref<engine::ui::Button> _startButton, _stopButton, _closeButton, _skipButton;
    engine::Ref<AutoTest::MainPanel> _mainPanel;
    engine::Ref<AutoTest::StatusPanel> _statusPanel;
    engine::Ref<AutoTest::Popup> _popup;
    engine::Ref<engine::ui::Text> _statusText;
    engine::Ref<Quillora::ContentTester::LessonTestController> _controller;
    int _shownLessonId = -1;
    bool _blocking = false;
};

}  // namespace TB::QL::QA
