#pragma once

namespace TB::SonelVoice {

// The developer-console line "Speech.Evaluate TEXT": the speech evaluation listens to the
// microphone for TEXT and logs its final score ("Speech.Evaluate: 马 scored 81").
class SpeechConsoleCommands {
public:
    static constexpr const char* EvaluateCommand = "Speech.Evaluate";
    static void Register();
};

}  // namespace TB::SonelVoice
