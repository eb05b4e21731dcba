/*
 * Runs a character's strokes one after another. DoStart prepares the strokes and begins writing,
 * either directly or once AutoWrite has drawn a demonstration. A finished stroke reports to
 * OnStrokeDone, which schedules its successor through StartLater or, after the last, calls the
 * finish callback. Restart goes back to stroke 0 and stops both coroutines, so a pending
 * demonstration or next stroke cannot break into a new round.
 */
#include "app/activities/CharacterWriting.h"

#include <algorithm>
#include <array>

#include "app/activities/WritingLinks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace TB::QL::SVGCharacter {
namespace {

constexpr std::array<CharacterEffectType, 5> GeneralSets = {CharacterEffectType::General01, CharacterEffectType::General02,
                                                            CharacterEffectType::General03, CharacterEffectType::General04,
                                                            CharacterEffectType::General05};

// Back to -1, which matches no index, so the first draw after a reset may give any of the sets.
const engine::StaticStateReset effectIndexReset("CharacterWriting.effectIndex", [] { CharacterWriting::effectIndex = -1; });

}  // namespace

CharacterEffectType CharacterWriting::RandomWrittingEffect() {
    // Draws again until the index differs from the last one. This needs at least two sets in the
    // array, since with a single one the loop would not end.
    int index = effectIndex;
    while (index == effectIndex) index = engine::Random::Range(0, static_cast<int>(GeneralSets.size()));
    effectIndex = index;
    return GeneralSets[static_cast<std::size_t>(index)];
}

WritingStroke* CharacterWriting::CurrentStroke() const {
    if (_currentPath < 0 || _currentPath >= static_cast<int>(_strocks.size())) return nullptr;
    return _strocks[static_cast<std::size_t>(_currentPath)].get();
}

void CharacterWriting::DoStart(bool showAutoWrite, std::function<void()> callback) {
    // Tube sizes are read only once because the loop below overwrites them with scaled values. A
    // size of 0.5 at scale 2 becomes 1.0 on each start; reading it again would make it 2.0 the
    // second time.
    if (!_isInited) {
        _isInited = true;
        _strockSizeArr.clear();
        for (const auto& stroke : _strocks) {
            // A missing stroke still gets an entry, so sizes and strokes share their indices.
            _strockSizeArr.push_back(stroke ? stroke->TubeSize() : 0.0f);
            if (stroke) stroke->InitEffect(DecoEffectType);
        }
    }
    finishCallback = std::move(callback);
    const float scale = transform()->lossyScale().x;
    for (std::size_t i = 0; i < _strocks.size(); ++i) {
        WritingStroke* stroke = _strocks[i].get();
        if (!stroke) continue;
        if (i < _strockSizeArr.size()) stroke->SetTubeSize(_strockSizeArr[i] * scale);
        stroke->RebuildComputer();
        stroke->Setup(static_cast<int>(i), this);
        stroke->OnDoneCallback = [this](WritingStroke* done) { OnStrokeDone(done); };
    }
    Restart();
    if (!showAutoWrite) {
        StartWriting();
        return;
    }
    PlayAutoWrite([this] { StartWriting(); });
}

void CharacterWriting::Restart() {
    if (_corPlayAutoWrite) StopCoroutine(_corPlayAutoWrite);
    _corPlayAutoWrite = {};
    if (_corNextStroke) StopCoroutine(_corNextStroke);
    _corNextStroke = {};
    _currentPath = 0;
    _isDone = false;
    for (const auto& stroke : _strocks)
        if (stroke) stroke->Restart();
}

void CharacterWriting::StartWriting() {
    // Needed again after a demonstration, which leaves the strokes fully drawn.
    Restart();
    if (WritingStroke* first = CurrentStroke()) {
        StartStrockDrawing(first);
        return;
    }
    // Nothing to write is written at once, so whoever waits for it goes on.
    _isDone = true;
    if (finishCallback) finishCallback();
}

void CharacterWriting::StartStrockDrawing(WritingStroke* stroke) {
    if (stroke) stroke->StartDrawing();
}

void CharacterWriting::showAllStrock() {
    for (const auto& stroke : _strocks)
        if (stroke) stroke->ShowStrock();
}

void CharacterWriting::PlayAutoWrite(std::function<void()> onDone) {
    if (_corPlayAutoWrite) StopCoroutine(_corPlayAutoWrite);
    _corPlayAutoWrite = StartCoroutine(AutoWrite(std::move(onDone)));
}

engine::Routine CharacterWriting::AutoWrite(std::function<void()> onDone) {
    // Iterates over a copy, so a change to the member list during the waits does not disturb the
    // loop.
    const auto strokes = _strocks;
    for (const auto& stroke : strokes) {
        if (!stroke) continue;
        stroke->gameObject()->SetActive(true);
        float progress = 0.0f;
        stroke->SetProgress(progress);
        while (progress < 100.0f) {
            co_await engine::NextFrame();
            // The stroke may have been destroyed while the frame passed.
            if (!stroke) break;
            // At 200 a second a stroke reaches 100 after half a second.
            progress = std::min(100.0f, progress + AutoWriteSpeed * engine::Time::deltaTime());
            stroke->SetProgress(progress);
        }
        co_await engine::WaitForSeconds(stroke == strokes.back() ? 0.3f : 0.2f);
    }
    // Cleared before the callback, because that leads through StartWriting to Restart, which would
    // otherwise stop the very coroutine it is called from.
    _corPlayAutoWrite = {};
    if (onDone) onDone();
}

void CharacterWriting::OnStrokeDone(WritingStroke* stroke) {
    if (WritingLinks::InLesson()) WritingLinks::PlayGeneralSound("StrockFinish");
    const auto at = std::find_if(_strocks.begin(), _strocks.end(), [stroke](const auto& s) { return s.get() == stroke; });
    // A stroke that is not in the list is treated like the last one and ends the character.
    const auto next = at == _strocks.end() ? _strocks.end() : at + 1;
    if (next != _strocks.end()) {
        // The index moves on at once, so CurrentStroke already names the next stroke during the
        // delay before it starts.
        _currentPath = static_cast<int>(next - _strocks.begin());
        _corNextStroke = StartCoroutine(StartLater(*next));
        return;
    }
    _isDone = true;
    if (finishCallback) finishCallback();
}

engine::Routine CharacterWriting::StartLater(engine::Ref<WritingStroke> stroke) {
    co_await engine::WaitForSeconds(NextStrokeDelay);
    _corNextStroke = {};
    if (stroke) StartStrockDrawing(stroke.get());
}

}  // namespace TB::QL::SVGCharacter
