/*
 * Registers a console command that scores one text from the microphone. The handler checks its
 * argument, then a function that reschedules itself through DelayInvoker starts the speech manager
 * if needed and waits until it is ready. Only then are the cut-off settings sent and the
 * evaluation started, with its final result logged.
 */
#include "app/media/SpeechConsoleCommands.h"

#include <string>
#include <vector>

#include "TBFramework/testmode/TBConsole.h"
#include "app/media/SonelVoiceManager.h"
#include "app/utils/DelayInvoker.h"
#include "engine/diagnostics/Debug.h"

namespace TB::SonelVoice {
namespace {

void Say(const std::string& text) { engine::Debug::Log(std::string(SpeechConsoleCommands::EvaluateCommand) + ": " + text); }

void StartWhenReady(const std::string& text, int framesLeft) {
    auto& speech = SonelVoiceManager::Instance();
    // Read before Initialize, so a call that finds None looks again later even if the state
    // changes at once.
    const auto state = speech.CurrentStatus();
    if (state == SonelVoiceManager::State::None) speech.Initialize();
    if (state != SonelVoiceManager::State::Ready) {
        // Evaluating also counts as not ready, so a running evaluation is waited for until the
        // looks run out.
        if (state == SonelVoiceManager::State::Failed || framesLeft == 0) {
            Say("the speech evaluation is not available");
            return;
        }
        DelayInvoker::Invoke(nullptr, 0.0f, [text, framesLeft] { StartWhenReady(text, framesLeft - 1); });
        return;
    }
    speech.SetVeeManagerConfig(1, 90, 1, 90);
    speech.StartEvaluation(text, {}, [text](const IEvaluationResult& result) {
        Say(text + " scored " + std::to_string(result.OveralResult()));
    }, {}, [](const std::string& path) { SonelVoiceManager::DeleteRecording(path); });
}

void Evaluate(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].empty()) {
        engine::Debug::LogWarning(std::string(SpeechConsoleCommands::EvaluateCommand) + " needs a text: Speech.Evaluate 马");
        return;
    }
    // Allows 601 looks at the state, counting down from 600 to 0.
    StartWhenReady(args[0], 600);
}

}  // namespace

void SpeechConsoleCommands::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Base::TBConsole::RegisterCommand(EvaluateCommand, "Scores what the microphone hears read for a text: Speech.Evaluate TEXT.",
                                     &Evaluate);
}

}  // namespace TB::SonelVoice
