#pragma once

#include <functional>
#include <string>

#include "app/activities/InteractBehaviourTrigger.h"
#include "app/activities/SVGAnimator.h"
#include "app/activities/TapChecker.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "engine/text/EnumNames.h"

namespace engine {
class TextMesh;
}

namespace TB::QL::Lesson {

// Reads a sentence aloud and colours its text character by character in time with the voice
// (the first 0.65 s of the voice are lead-in); a speaker tap replays it once it has lit up
// fully. A trigger during a reading starts it again from the beginning. Main thread only.
class LightUpSentenceBehaviour : public Core::InteractBehaviourTrigger {
public:
    enum class State { Ready = 0, PlayingLightUp = 1, LightUp = 2 };
    static constexpr float LeadIn = 0.65f;

    engine::Event<> OnSpeakerTap;

    // The sentence's voice, by sound name.
    std::string vo;
    engine::TextMesh* sentenceTexeMesh = nullptr;
    Core::TapChecker* speaker = nullptr;
    Core::SVGAnimator* speakerAnimator = nullptr;
    std::string ColorStart = "<color=#256E9E>";
    std::string ColorEnd = "</color>";
    int spaceCountForGrid = 7;

    void SetVO(const std::string& sound) { vo = sound; }
    const std::string& VO() const { return vo; }
    State CurrentState() const { return currentState; }
    bool IsPlaying() const { return currentState == State::PlayingLightUp; }
    const std::string& OriginalText() const { return originalText; }
    int CharacterCount() const { return characterCount; }
    int SpaceCount() const { return spaceCount; }
    int RealCharacterCount() const { return realCharacterCount; }
    float VODuration() const { return voDuration; }
    float CharacterInterval() const { return characterInterval; }
    float SpaceInterval() const { return spaceInterval; }

    void DoInitialize() override;
    // Takes the text mesh's current text as the sentence.
    void ResetOriginalText();
    // The counts and intervals for the current text, timed by the voice's length.
    void GetCharInitMessage();
    // Stops the reading; the text and state stay as they are.
    void Stop();
    // Puts the unmarked sentence back.
    void Reset();

protected:
    void DoMyInteractLogic() override;
    void OnDestroy() override;

private:
    void LightUp(bool report);
    void ComputeIntervals(const std::string& sentence, float lengthWithLeadIn);
    float VoiceLength() const;
    void ShowText(const std::string& text);
    void HandleSpeakerTap(const Core::TapInfo& info);
    engine::Routine LightUpRoutine(float duration, std::function<void()> callback);

    State currentState = State::Ready;
    std::string originalText;
    int characterCount = 0;
    int spaceCount = 0;
    int realCharacterCount = 0;
    float voDuration = 0.0f;
    float characterInterval = 0.0f;
    float spaceInterval = 0.0f;
    bool _prepared = false;
    engine::Coroutine _lightUp;

    ENGINE_DERIVED_FIELDS(Core::InteractBehaviourTrigger, vo, sentenceTexeMesh, speaker, speakerAnimator, ColorStart, ColorEnd,
                          spaceCountForGrid)
};

ENGINE_ENUM_NAMES(LightUpSentenceBehaviour::State, Ready, PlayingLightUp, LightUp)

}  // namespace TB::QL::Lesson
