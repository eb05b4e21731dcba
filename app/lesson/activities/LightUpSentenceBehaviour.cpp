/*
 * Plays a voice clip and colours its sentence character by character in step with it. LightUp
 * starts the sound and LightUpRoutine; the routine waits out the lead-in, has ComputeIntervals
 * share the rest of the clip among the characters, and then redraws the text with a growing
 * coloured part. The redraws are built from originalText, the plain sentence, which Reset also
 * puts back. currentState tells a running light-up from a finished one.
 */
#include "app/lesson/activities/LightUpSentenceBehaviour.h"

#include <utility>

#include "TBFramework/common/SoundInfo.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/activities/SVGAnimator.h"
#include "app/activities/TapChecker.h"
#include "engine/core/Time.h"
#include "engine/graphics/TextMesh.h"
#include "engine/text/Utf.h"

namespace TB::QL::Lesson {
namespace {

using engine::Utf;

// A character beyond U+FFFF takes two UTF-16 units, the first of them in this range: U+1F600 is
// D83D DE00.
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

void LightUpSentenceBehaviour::DoInitialize() {
    Core::InteractBehaviourTrigger::DoInitialize();
    // Guards against a second subscription, and tells OnDestroy whether there can be one to
    // remove.
    if (_prepared) return;
    _prepared = true;
    if (speaker) speaker->OnTap.Add(engine::Bind(this, &LightUpSentenceBehaviour::HandleSpeakerTap));
    ResetOriginalText();
}

void LightUpSentenceBehaviour::OnDestroy() {
    if (speaker && _prepared) speaker->OnTap.Remove(engine::Bind(this, &LightUpSentenceBehaviour::HandleSpeakerTap));
    Core::InteractBehaviourTrigger::OnDestroy();
}

// Must be called while the mesh shows the plain sentence; during a light-up it would take the
// colour marks in as part of the text.
void LightUpSentenceBehaviour::ResetOriginalText() {
    if (sentenceTexeMesh) originalText = sentenceTexeMesh->text();
}

void LightUpSentenceBehaviour::ShowText(const std::string& text) {
    if (sentenceTexeMesh) sentenceTexeMesh->SetText(text);
}

void LightUpSentenceBehaviour::Reset() { ShowText(originalText); }

float LightUpSentenceBehaviour::VoiceLength() const {
    auto* hub = Core::ActivitySoundManager::Instance();
    if (!hub || vo.empty()) return 0.0f;
    const auto& sounds = hub->SoundsDictionary();
    const auto it = sounds.find(vo);
    if (it == sounds.end() || !it->second || it->second->looping || it->second->audioClips.empty() || !it->second->audioClips.front())
        return 0.0f;
    return it->second->audioClips.front()->length();
}

void LightUpSentenceBehaviour::ComputeIntervals(const std::string& sentence, float lengthWithLeadIn) {
    const std::u16string text = Utf::ToUtf16(sentence);
    characterCount = static_cast<int>(text.size());
    spaceCount = 0;
    for (char16_t c : text)
        if (c == u' ') ++spaceCount;
    const int grid = spaceCountForGrid > 0 ? spaceCountForGrid : 1;
    // A space takes only 1/grid of a letter's time. With 20 letters, 4 spaces, a grid of 2 and 2.2
    // s left after the lead-in, the count is 24 - 4 + 4 / 2 = 22, so a letter gets 0.1 s and a
    // space 0.05 s, together 2.2 s.
    realCharacterCount = characterCount - spaceCount + spaceCount / grid;
    voDuration = lengthWithLeadIn - LeadIn;
    characterInterval = realCharacterCount > 0 ? voDuration / static_cast<float>(realCharacterCount) : 0.0f;
    spaceInterval = characterInterval / static_cast<float>(grid);
}

void LightUpSentenceBehaviour::GetCharInitMessage() { ComputeIntervals(sentenceTexeMesh ? sentenceTexeMesh->text() : originalText, VoiceLength()); }

void LightUpSentenceBehaviour::DoMyInteractLogic() { LightUp(true); }

void LightUpSentenceBehaviour::LightUp(bool report) {
    if (vo.empty()) {
        // Nothing to play counts as done, so whoever waits for the finish is not held up.
        if (report) DoMyInteractFinish();
        return;
    }
    if (currentState == State::PlayingLightUp) Reset();
    currentState = State::PlayingLightUp;
    Core::ActivitySoundManager::PlaySound(vo);
    voDuration = VoiceLength();
    if (speakerAnimator) speakerAnimator->Play(true);
    StopCoroutine(_lightUp);
    engine::Ref<LightUpSentenceBehaviour> self(this);
    _lightUp = StartCoroutine(LightUpRoutine(voDuration, [self, report] {
        if (self && report) self->DoMyInteractFinish();
    }));
}

engine::Routine LightUpSentenceBehaviour::LightUpRoutine(float duration, std::function<void()> callback) {
    // Deadlines rather than waits in a row: the frames' remainders carry on, so the last
    // character lights when the voice ends, whatever the frame rate.
    float elapsed = 0.0f;
    float due = LeadIn;
    while (elapsed < due) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    Reset();
    ComputeIntervals(originalText, duration);
    const std::u16string text = Utf::ToUtf16(originalText);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A space only adds time; it enters the coloured part with the next letter's redraw.
        if (text[i] == u' ') {
            due += spaceInterval;
        } else {
            // A surrogate pair is one character: its low half is lit with it.
            std::size_t end = i + 1;
            if (end < text.size() && IsHighSurrogate(text[i])) ++end;
            ShowText(ColorStart + Utf::FromUtf16(text.substr(0, end)) + ColorEnd + Utf::FromUtf16(text.substr(end)));
            due += characterInterval;
        }
        // Waits only while the deadline is still ahead; after a long frame several characters
        // catch up at once.
        while (elapsed < due) {
            co_await engine::NextFrame();
            elapsed += engine::Time::deltaTime();
        }
    }
    currentState = State::LightUp;
    if (callback) callback();
}

void LightUpSentenceBehaviour::Stop() {
    if (vo.empty()) return;
    StopCoroutine(_lightUp);
    Core::ActivitySoundManager::StopSound(vo);
}

void LightUpSentenceBehaviour::HandleSpeakerTap(const Core::TapInfo& /*info*/) {
    // Taps are ignored until a run has finished, so they cannot restart the voice halfway. The
    // replay passes false, so the finish is not reported a second time.
    if (currentState != State::LightUp) return;
    OnSpeakerTap.Invoke();
    Reset();
    LightUp(false);
}

}  // namespace TB::QL::Lesson
