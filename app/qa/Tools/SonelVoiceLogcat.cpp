/*
 * Follows the speech SDK's events and shows the state of evaluation and recognition in a title,
 * with the latest result below. Instance builds the object from its template, and Initialize must
 * be called on it before any event arrives. Partial and final results go through OnPartial and
 * OnFinal, which keep a started flag and a last time for each of the two kinds. Update uses these
 * to report a run whose results have stopped coming, and ChangeState puts each change into the
 * title and the log.
 */
#include "app/qa/Tools/SonelVoiceLogcat.h"

#include <chrono>
#include <cstdio>

#include "app/core/QLDateTime.h"
#include "app/media/SonelVoiceSDK.h"
#include "app/qa/AutoTest/FindNamed.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::QA {

namespace {

// A function-local static, emptied by the registered reset, so that state from before a reset is
// not reused.
engine::Ref<SonelVoiceLogcat>& TheInstance() {
    static engine::Ref<SonelVoiceLogcat> instance;
    static const engine::StaticStateReset reset("TB::QL::QA::SonelVoiceLogcat", [] { instance = nullptr; });
    return instance;
}

// Subtracting the start of the day leaves the time since midnight, written like "09:05:07.042".
// That is 12 characters and the terminator, which fits the 16 of the buffer.
std::string TimeOfDay(LocalDateTime at) {
    const auto day = std::chrono::floor<std::chrono::days>(at);
    const std::chrono::hh_mm_ss<std::chrono::milliseconds> time(at - day);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
                  static_cast<int>(time.subseconds().count()));
    return text;
}

double RealTime() { return engine::Time::realtimeSinceStartupAsDouble(); }

// Adds or removes the method as a handler of the event; the same pair removes what it added.
template <class... Args, class Method>
void Bind(engine::Event<Args...>& event, SonelVoiceLogcat* self, Method method, bool on) {
    auto handler = engine::Event<Args...>::Handler::FromMethod(self, method);
    if (on) {
        event.Add(std::move(handler));
    } else {
        event.Remove(handler);
    }
}

}  // namespace

// When the template can't be made the stored reference stays empty, so a later call tries again.
SonelVoiceLogcat* SonelVoiceLogcat::Instance() {
    auto& instance = TheInstance();
    if (instance) return instance.get();
    auto* object = InstantiateTemplate(TemplateName, "SonelVoiceLogcat");
    if (!object) return nullptr;
    engine::DontDestroyOnLoad(object);
    instance = object->AddComponent<SonelVoiceLogcat>();
    auto* visual = FindNamed(object->transform(), "VisualRoot");
    // A template without a "VisualRoot" has its whole object shown and hidden instead. Missing
    // texts are tolerated too: they are tested wherever they are used.
    instance->_visualRoot = visual ? visual->gameObject() : object;
    instance->_titleText = FindNamedComponent<engine::ui::Text>(object->transform(), "Title");
    instance->_contentText = FindNamedComponent<engine::ui::Text>(object->transform(), "Content");
    return instance.get();
}

void SonelVoiceLogcat::Initialize() {
    if (_initialized) return;
    _initialized = true;
    Subscribe(true);
    // With both flags off this writes the title, " / " while both states are empty, and logs
    // nothing.
    ChangeState(false, false, {});
}

// One list serves both directions, so whatever is added here is also removed in OnDestroy. An
// event bound elsewhere would keep calling a destroyed object unless it is removed there as well.
void SonelVoiceLogcat::Subscribe(bool on) {
    auto& sdk = TB::SonelVoice::SonelVoiceSDK::Instance();
    using Self = SonelVoiceLogcat;
    Bind(sdk.OnInitialized, this, &Self::OnInitialized, on);
    Bind(sdk.OnStopEvaluation, this, &Self::OnStopEvaluation, on);
    Bind(sdk.OnEvalAsrInitialLocalEngine, this, &Self::OnEvalAsrInitialLocalEngine, on);
    Bind(sdk.OnEvalAsrPartialResults, this, &Self::OnEvalAsrPartialResults, on);
    Bind(sdk.OnEvalAsrFinalResults, this, &Self::OnEvalAsrFinalResults, on);
    Bind(sdk.OnRecogAsrInitialLocalEngine, this, &Self::OnRecogAsrInitialLocalEngine, on);
    Bind(sdk.OnRecogAsrPartialResults, this, &Self::OnRecogAsrPartialResults, on);
    Bind(sdk.OnRecogAsrFinalResults, this, &Self::OnRecogAsrFinalResults, on);
}

void SonelVoiceLogcat::OnDestroy() {
    // Exists is asked first because Subscribe reaches the SDK through Instance(), which is not
    // wanted when the SDK is already gone.
    if (_initialized && TB::SonelVoice::SonelVoiceSDK::Exists()) Subscribe(false);
    _initialized = false;
}

void SonelVoiceLogcat::ToggleVisual(bool shown) {
    if (_visualRoot) _visualRoot->SetActive(shown);
}

bool SonelVoiceLogcat::Visible() const { return _visualRoot && _visualRoot->activeSelf(); }

std::string SonelVoiceLogcat::Title() const { return _evalState + " / " + _recogState; }

std::string SonelVoiceLogcat::Content() const { return _contentText ? _contentText->text() : std::string(); }

// The name goes to the side or sides flagged and the other keeps its state: after "Initialized" on
// both, a lost evaluation gives "LostEvalCallback / Initialized".
void SonelVoiceLogcat::ChangeState(bool eval, bool recog, const std::string& name) {
    if (eval) _evalState = name;
    if (recog) _recogState = name;
    if (_titleText) _titleText->SetText(Title());
    if (!eval && !recog) return;
    engine::Debug::Log("<color=\"cyan\">SonelVoiceLogcat " + TimeOfDay(QLDateTime::Now()) + " " + name + "</color>");
}

void SonelVoiceLogcat::OnInitialized(bool) { ChangeState(true, true, "Initialized"); }

// Changes the title only. The started flags stay as they are, so an open run still ends by its
// final result or by the timeout in Update.
void SonelVoiceLogcat::OnStopEvaluation() { ChangeState(true, true, "StopEvaluation"); }

void SonelVoiceLogcat::OnEvalAsrInitialLocalEngine() { ChangeState(true, false, "EvalAsrInitialLocalEngine"); }

void SonelVoiceLogcat::OnRecogAsrInitialLocalEngine() { ChangeState(false, true, "RecogAsrInitialLocalEngine"); }

// Each partial renews the text and the time, but only the first of a run changes the state, which
// keeps the log to one line per run instead of one per partial.
void SonelVoiceLogcat::OnPartial(bool eval, const std::string& result) {
    bool& started = eval ? _startEval : _startRecog;
    if (_contentText) _contentText->SetText(result);
    (eval ? _lastEvalTime : _lastRecogTime) = RealTime();
    if (started) return;
    started = true;
    ChangeState(eval, !eval, eval ? "EvalAsrPartialResults" : "RecogAsrPartialResults");
}

// Needs no partial before it: a run that delivers just a final result is shown and logged as well.
void SonelVoiceLogcat::OnFinal(bool eval, const std::string& result) {
    if (_contentText) _contentText->SetText(result);
    (eval ? _startEval : _startRecog) = false;
    ChangeState(eval, !eval, eval ? "EvalAsrFinalResults" : "RecogAsrFinalResults");
}

void SonelVoiceLogcat::OnEvalAsrPartialResults(std::string result) { OnPartial(true, result); }

void SonelVoiceLogcat::OnEvalAsrFinalResults(std::string result) { OnFinal(true, result); }

void SonelVoiceLogcat::OnRecogAsrPartialResults(std::string result) { OnPartial(false, result); }

void SonelVoiceLogcat::OnRecogAsrFinalResults(std::string result) { OnFinal(false, result); }

// The time counts from the last partial: with partials at 10.0 and 10.6, the run is lost on the
// first frame after 11.6. Clearing the flag reports the loss once, and a partial that comes later
// opens a new run. Evaluation and recognition are timed separately.
void SonelVoiceLogcat::Update() {
    const double now = RealTime();
    if (_startEval && now - _lastEvalTime > LostCallbackSeconds) {
        _startEval = false;
        ChangeState(true, false, "LostEvalCallback");
    }
    if (_startRecog && now - _lastRecogTime > LostCallbackSeconds) {
        _startRecog = false;
        ChangeState(false, true, "LostRecogCallback");
    }
}

}  // namespace TB::QL::QA
