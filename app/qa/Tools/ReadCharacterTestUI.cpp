/*
 * Shows a small window for trying out speech evaluation of one character, writing results and
 * volume to the log. Open builds the window from its template on first use and copies
 * TargetCharacter into the input field; from then on edits flow back into TargetCharacter, which
 * StartRecord hands to the speech manager. While the window is open, Update polls the manager's
 * state and shows the recording controls only when the engine is ready.
 */
#include "app/qa/Tools/ReadCharacterTestUI.h"

#include "app/media/SonelVoiceManager.h"
#include "app/qa/AutoTest/FindNamed.h"
#include "app/qa/Tools/EvaluationText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Button.h"

namespace TB::QL::QA {

using TB::SonelVoice::SonelVoiceManager;

namespace {
bool EngineReady() { return SonelVoiceManager::Instance().CurrentStatus() == SonelVoiceManager::State::Ready; }
}  // namespace

// Searches the scene on each call and keeps no pointer, so a destroyed object is never handed out.
ReadCharacterTestUI* ReadCharacterTestUI::Instance() {
    const auto found = engine::GameObject::FindObjectsOfType<ReadCharacterTestUI>();
    if (!found.empty()) return found.front();
    return engine::GameObject::Create(ObjectName)->AddComponent<ReadCharacterTestUI>();
}

void ReadCharacterTestUI::Start() { SonelVoiceManager::Instance().Initialize(); }

// _open is set even when the window can't be built. Window() then stays null, Update does nothing,
// and the next Open tries the template again.
void ReadCharacterTestUI::Open() {
    _open = true;
    if (EnsureWindow()) {
        // Set without notifying, as the value comes from TargetCharacter and need not be written
        // back to it by the listener.
        _targetField->SetTextWithoutNotify(TargetCharacter);
        _window->SetActive(true);
        Refresh();
    }
    engine::Debug::Log("quillora: ReadCharacterTestUI opened");
}

void ReadCharacterTestUI::Close() {
    _open = false;
    if (_window) _window->SetActive(false);
    engine::Debug::Log("quillora: ReadCharacterTestUI closed");
}

// _window is assigned once all parts are found. A template lacking one is destroyed again, so a
// non-null _window means that the listeners are wired and the parts were there.
bool ReadCharacterTestUI::EnsureWindow() {
    if (_window) return true;
    auto* window = InstantiateTemplate(TemplateName, "ReadCharacterTestUI", transform());
    if (!window) return false;
    auto* root = window->transform();
    auto* close = FindNamedComponent<engine::ui::Button>(root, "CloseTestUI");
    auto* start = FindNamedComponent<engine::ui::Button>(root, "StartRecord");
    auto* stop = FindNamedComponent<engine::ui::Button>(root, "StopRecord");
    auto* cancel = FindNamedComponent<engine::ui::Button>(root, "CancelRecord");
    _engineLine = FindNamedComponent<engine::ui::Text>(root, "EngineLine");
    _targetField = FindNamedComponent<engine::ui::InputField>(root, "TargetCharacter");
    if (!close || !start || !stop || !cancel || !_engineLine || !_targetField) {
        engine::Debug::LogError(std::string("ReadCharacterTestUI: the template ") + TemplateName + " is incomplete.");
        engine::Destroy(window);
        return false;
    }
    _window = window;
    close->onClick().AddListener([this] { Close(); });
    start->onClick().AddListener([this] { StartRecord(); });
    // Stopping and cancelling both end the recording; the answer still comes.
    stop->onClick().AddListener([] { SonelVoiceManager::Instance().StopEvaluation(); });
    cancel->onClick().AddListener([] { SonelVoiceManager::Instance().StopEvaluation(); });
    _targetField->onValueChanged().AddListener([this](const std::string& text) { TargetCharacter = text; });
    // The close button is left out, so the window can be closed while the engine is not ready.
    _readyOnly = {_targetField->gameObject(), start->gameObject(), stop->gameObject(), cancel->gameObject()};
    return true;
}

// Readiness can change while the window is open, so it is polled each frame.
void ReadCharacterTestUI::Update() {
    if (_open && _window) Refresh();
}

void ReadCharacterTestUI::Refresh() {
    const bool ready = EngineReady();
    _engineLine->SetText(std::string("IsEngineInit? ") + (ready ? "True" : "False"));
    for (auto& part : _readyOnly) {
        if (part && part->activeSelf() != ready) part->SetActive(ready);
    }
}

// Tests the whole hierarchy, so a part that is active itself still counts as not shown while the
// window is hidden.
bool ReadCharacterTestUI::Shows(const std::string& name) const {
    auto* part = _window ? FindNamed(_window->transform(), name) : nullptr;
    return part && part->gameObject()->activeInHierarchy();
}

// Both result callbacks use the same logger. None of the callbacks captures this object, so an
// answer arriving after it is destroyed touches nothing of it.
void ReadCharacterTestUI::StartRecord() {
    const auto logResult = [](const IEvaluationResult& result) { engine::Debug::Log("resut is " + EvaluationText(result)); };
    SonelVoiceManager::Instance().StartEvaluation(
        TargetCharacter, logResult, logResult, [](int volume) { engine::Debug::Log("volume is " + std::to_string(volume)); }, nullptr);
}

}  // namespace TB::QL::QA
