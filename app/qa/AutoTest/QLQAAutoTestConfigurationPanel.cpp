/*
 * Builds the auto-test form from its template and drives a run from it. Play takes the typed
 * fields to a configuration, hands it to the controller's environment check and starts the run
 * from that check's callback. The controller is kept from then on, so that Stop, SkipLesson and
 * the status line in Update reach the same run. Form, popup and status bar are shown and hidden
 * separately. The tap blocker follows the form, and SetBlocking is the one place that adds or
 * removes it.
 */
#include "app/qa/AutoTest/QLQAAutoTestConfigurationPanel.h"

#include "app/core/InputBlocker.h"
#include "app/qa/AutoTest/FindNamed.h"
#include "app/qa/LessonTestController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::QL::QA {

namespace AutoTest {

void Popup::Show(const std::string& message) {
    // The listener is added on the first call alone; a repeat on later calls would stack one more
    // listener per message. The object's own button is preferred over one below it.
    if (!_initialized) {
        _initialized = true;
        auto* button = GetComponent<engine::ui::Button>();
        if (!button) button = GetComponentInChildren<engine::ui::Button>(true);
        if (button) button->onClick().AddListener([this] { Toggle(false); });
    }
    // Each text below the popup gets the message, and Message() reads back the first of them.
    for (auto* text : GetComponentsInChildren<engine::ui::Text>(true)) text->SetText(message);
    transform()->SetAsLastSibling();
    Toggle(true);
}

void Popup::Toggle(bool shown) { gameObject()->SetActive(shown); }

bool Popup::IsShown() const { return gameObject()->activeSelf(); }

std::string Popup::Message() const {
    auto* text = GetComponentInChildren<engine::ui::Text>(true);
    return text ? text->text() : std::string();
}

void StatusPanel::Toggle(bool shown) { gameObject()->SetActive(shown); }

bool StatusPanel::IsShown() const { return gameObject()->activeSelf(); }

}  // namespace AutoTest

using Quillora::ContentTester::LessonTestController;

QLQAAutoTestConfigurationPanel* QLQAAutoTestConfigurationPanel::Create(engine::Transform* parent) {
    auto* object = InstantiateTemplate(TemplateName, "QLQAAutoTestConfigurationPanel", parent);
    auto* panel = object ? object->AddComponent<QLQAAutoTestConfigurationPanel>() : nullptr;
    // A half-built panel is destroyed here, so a failed Create leaves nothing under the parent.
    if (!panel || !panel->Initialize()) {
        if (panel) engine::Debug::LogError(std::string("QLQAAutoTestConfigurationPanel: the template ") + TemplateName + " is incomplete.");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    return panel;
}

bool QLQAAutoTestConfigurationPanel::Initialize() {
    auto* root = transform();
    const auto button = [&](const char* name) { return FindNamedComponent<engine::ui::Button>(root, name); };
    _startButton = button("StartTestButton");
    _stopButton = button("StopTestButton");
    _closeButton = button("CloseButton");
    _skipButton = button("SkipLessonButton");
    auto* main = FindNamed(root, "MainPanel");
    auto* status = FindNamed(root, "StatusPanel");
    auto* popup = FindNamed(root, "Popup");
    // Checked before any component or listener is added. The status text found further down is not
    // required: Update does without it.
    if (!_startButton || !_stopButton || !_closeButton || !_skipButton || !main || !status || !popup) return false;
    _mainPanel = main->gameObject()->AddComponent<AutoTest::MainPanel>();
    _statusPanel = status->gameObject()->AddComponent<AutoTest::StatusPanel>();
    _popup = popup->gameObject()->AddComponent<AutoTest::Popup>();
    _statusText = FindNamedComponent<engine::ui::Text>(status, "Status");
    // The popup is already attached at this point, because the form's notices are shown through
    // it.
    if (!_mainPanel->Initialize([this](const std::string& text) { _popup->Show(text); })) return false;
    _startButton->onClick().AddListener([this] { Play(); });
    _stopButton->onClick().AddListener([this] { Stop(); });
    _skipButton->onClick().AddListener([this] { SkipLesson(); });
    _closeButton->onClick().AddListener([this] { Toggle(false); });
    _mainPanel->Toggle(false);
    _statusPanel->Toggle(false);
    _popup->Toggle(false);
    return true;
}

// Acts on the form and its blocker. The close button comes here too, so closing the form during a
// run leaves the run and its status bar as they are.
void QLQAAutoTestConfigurationPanel::Toggle(bool shown) {
    if (shown) transform()->SetAsLastSibling();
    _mainPanel->Toggle(shown);
    SetBlocking(shown);
}

// Reads the form's own active flag, which stays true while a parent is hidden; OnEnable depends on
// that. The null test covers a call before Initialize has attached the form.
bool QLQAAutoTestConfigurationPanel::IsShown() const { return _mainPanel && _mainPanel->gameObject()->activeSelf(); }

void QLQAAutoTestConfigurationPanel::SetBlocking(bool blocking) {
    // Keeps adding and removing paired: showing the form twice adds one blocker, and OnDisable
    // followed by OnDestroy removes it once.
    if (_blocking == blocking) return;
    _blocking = blocking;
    blocking ? Core::InputBlocker::AddBlocker(this) : Core::InputBlocker::RemoveBlocker(this);
}

void QLQAAutoTestConfigurationPanel::ShowConfigurationIncorrectPopup(const std::string& message) { _popup->Show(message); }

void QLQAAutoTestConfigurationPanel::Play() {
    std::string message;
    if (!_mainPanel->IsConfigurationCorrect(message)) {
        ShowConfigurationIncorrectPopup(message);
        return;
    }
    // Read once, so the configuration and the message about unreadable fields speak of the same
    // values. The check above finds empty fields, the conversion below finds text that is not a
    // number.
    const auto fields = _mainPanel->Fields();
    const auto config = AutoTest::MainPanel::GenerateConfigurationData(fields);
    if (!config) {
        // Said, so a tester does not wait for a run that never starts.
        ShowConfigurationIncorrectPopup(AutoTest::MainPanel::UnreadableFieldsMessage(fields));
        return;
    }
    auto* controller = LessonTestController::Instance();
    if (!controller) {
        ShowConfigurationIncorrectPopup(NeedsTestModeText);
        return;
    }
    // Set before the check starts, because its callback reads the controller from the panel.
    _controller = controller;
    Toggle(false);
    // The answer may come after the panel is gone, so the callback holds a Ref and tests it
    // instead of using this. The configuration is copied in, since the local one ends with Play.
    const engine::Ref<QLQAAutoTestConfigurationPanel> self(this);
    controller->CheckEnvironment(*config, [self, config = *config](bool pass, const std::string& reason) {
        auto* panel = self.get();
        auto* running = panel ? panel->_controller.get() : nullptr;
        if (!panel || !running) return;
        if (!pass) {
            // The form was hidden for the check; it returns with its fields so the tester can
            // correct them and see the reason.
            panel->Toggle(true);
            panel->ShowConfigurationIncorrectPopup(reason);
            return;
        }
        running->StartTest(config, [self] {
            if (auto* finished = self.get()) finished->OnAutoTestFinish();
        });
        // Makes the next Update write the status line again, even when this run begins with the
        // lesson shown last.
        panel->_shownLessonId = -1;
        panel->_statusPanel->Toggle(true);
    });
}

void QLQAAutoTestConfigurationPanel::Stop() {
    // Empty until a first Play has got as far as the controller; Stop then just hides the bar and
    // the form.
    if (auto* controller = _controller.get()) controller->StopTest(false);
    _statusPanel->Toggle(false);
    Toggle(false);
}

void QLQAAutoTestConfigurationPanel::SkipLesson() {
    if (auto* controller = _controller.get()) controller->SkipBlockLesson();
    // The status bar stays, unlike in Stop, because the run goes on.
    Toggle(false);
}

void QLQAAutoTestConfigurationPanel::OnAutoTestFinish() { _statusPanel->Toggle(false); }

void QLQAAutoTestConfigurationPanel::Update() {
    auto* controller = _controller.get();
    // Runs each frame but writes on a change of lesson: ids 5, 5, 6 set the text twice.
    if (!_statusText || !controller || !_statusPanel->IsShown() || controller->CurrentLessonId() == _shownLessonId) return;
    _shownLessonId = controller->CurrentLessonId();
    _statusText->SetText("自动测试进行中：课程ID " + std::to_string(_shownLessonId));
}

// The QA panel hidden with the form open takes the form off screen: its blocker goes with it and
// comes back when the QA panel shows again.
void QLQAAutoTestConfigurationPanel::OnEnable() { SetBlocking(IsShown()); }

// The form's own flag is left alone, so OnEnable can tell that the blocker has to return.
void QLQAAutoTestConfigurationPanel::OnDisable() { SetBlocking(false); }

void QLQAAutoTestConfigurationPanel::OnDestroy() { SetBlocking(false); }

}  // namespace TB::QL::QA
