#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace TB::QL::QA {

// The testers' speech-evaluation result monitor: a small window whose title follows the speech
// SDK's evaluation and recognition states ("evaluation / recognition") and whose text is the
// latest result. A run whose partial results stop for more than a second of real time without a
// final one is shown as lost. Every state change is a cyan log line. One object per process, kept
// across scene loads; the QA panel makes it hidden. Main thread only.
class SonelVoiceLogcat : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "ContentTester/SonelVoiceLogcat";
    static constexpr double LostCallbackSeconds = 1.0;

    // Made from its template on first use; null, logged, when the template is missing.
    static SonelVoiceLogcat* Instance();
    // Once: listens to the speech SDK's events until destroyed.
    void Initialize();
    void ToggleVisual(bool shown);
    bool Visible() const;

    const std::string& EvalState() const { return _evalState; }
    const std::string& RecogState() const { return _recogState; }
    std::string Title() const;
    std::string Content() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ChangeState(bool eval, bool recog, const std::string& name);
    void OnInitialized(bool ok);
    void OnStopEvaluation();
    void OnEvalAsrInitialLocalEngine();
    void OnEvalAsrPartialResults(std::string result);
    void OnEvalAsrFinalResults(std::string result);
    void OnRecogAsrInitialLocalEngine();
    void OnRecogAsrPartialResults(std::string result);
    void OnRecogAsrFinalResults(std::string result);
    void Subscribe(bool on);
    // A result of the evaluation (eval) or the recognition: a partial opens the run, a final closes it.
    void OnPartial(bool eval, const std::string& result);
    void OnFinal(bool eval, const std::string& result);

    engine::Ref<engine::GameObject> _visualRoot;
    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _contentText;
    bool _initialized = false;
    std::string _evalState, _recogState;
    bool _startEval = false, _startRecog = false;
    double _lastEvalTime = 0, _lastRecogTime = 0;
};

}  // namespace TB::QL::QA
